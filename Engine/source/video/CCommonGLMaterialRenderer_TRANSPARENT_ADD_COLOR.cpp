/*
 * Adds the textured, vertex-coloured surface to what is already drawn, weighted by its alpha.
 */
#include "CCommonGLMaterialRenderer_TRANSPARENT_ADD_COLOR.h"

#include "CommonGLCalls.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_TRANSPARENT_ADD_COLOR::onSetMaterial(const SMaterial& material,
                                                                    const SMaterial& lastMaterial,
                                                                    bool resetAllRenderstates,
                                                                    IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 1);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates))
		return;
	// The background keeps its full weight, so it can get brighter but not darker: colour 0.6 at
	// alpha 0.5 over 0.3 gives 0.6.
	gl::blendFunc(GL_SRC_ALPHA, GL_ONE);
	gl::texEnvMode(GL_MODULATE);
	glEnable(GL_BLEND);
}

void CCommonGLMaterialRenderer_TRANSPARENT_ADD_COLOR::onUnsetMaterial()
{
	// The blend function may stay as set, since it has no effect while blending is off.
	glDisable(GL_BLEND);
}
} // namespace zov::video
