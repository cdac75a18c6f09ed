// The drawing wrappers of Root.h. They forward to Root's Graphics service and
// do nothing while none exists.
#include "Game/Root.h"

// Until the Graphics service is part of the game there is nothing to forward to.
void GFX_Start2DRender(float, float) {}

void GFX_End2DRender() {}

void GFX_StartUIRender() {}

void GFX_EndUIRender() {}
