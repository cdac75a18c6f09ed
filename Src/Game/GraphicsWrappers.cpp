// The drawing wrappers of Root.h. They forward to Root's Graphics service and
// do nothing while none exists.
#include "3D/Graphics.h"
#include "Game/Root.h"

namespace
{
Graphics* graphics()
{
	return Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
}
} // namespace

void GFX_Start2DRender(float x, float y)
{
	if (Graphics* g = graphics())
		g->Start2DRender(x, y);
}

void GFX_End2DRender()
{
	if (Graphics* g = graphics())
		g->End2DRender();
}

void GFX_StartUIRender()
{
	if (Graphics* g = graphics())
		g->StartUIRender();
}

void GFX_EndUIRender()
{
	if (Graphics* g = graphics())
		g->EndUIRender();
}
