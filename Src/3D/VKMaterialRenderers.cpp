/*
 * Creates the game's material renderers, registers each by name and drops its own reference, which
 * leaves them to the driver.
 */
#include "3D/VKMaterialRenderers.h"

#include "3D/VKCOpenGLMaterialRenderer_FONT.h"
#include "3D/VKCOpenGLMaterialRenderer_SHOOT.h"
#include "3D/VKCOpenGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA.h"
#include "video/CCommonGLDriver.h"

using namespace zov;

bool InitVideoDriver(video::IVideoDriver* driver)
{
	if (!driver)
		return false;
	const s32 kind = static_cast<s32>(driver->getDriverType());
	if (kind < 10 || kind > 12)
		return true;
	video::CCommonGLDriver* gl = static_cast<video::CCommonGLDriver*>(driver);
	const auto add = [driver](video::IMaterialRenderer* renderer, const char* name)
	{
		driver->addMaterialRenderer(renderer, name);
		renderer->drop();
	};
	// Registration order sets the type numbers, so these four calls must follow VK_MATERIAL_TYPE,
	// from 27 to 30, with no other renderer added before them.
	add(new VKCOpenGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA(gl), "VK vertex alpha trans");
	add(new VKCOpenGLMaterialRenderer_FONT(gl), "VK Font");
	add(new VKCOpenGLMaterialRenderer_SHOOT(gl), "VK shoot material");
	add(new VKCOpenGLMaterialRenderer_SHOOT(gl), "VK sunlight material");
	return true;
}
