/*
 * Blends a texture over the background by the product of texture alpha and vertex alpha.
 */
#include "CCommonGLMaterialRenderer_TRANSPARENT_TEXTURE_VERTEX_ALPHA.h"

#include "CommonGLCalls.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_TRANSPARENT_TEXTURE_VERTEX_ALPHA::onSetMaterial(const SMaterial& material,
                                                                               const SMaterial& lastMaterial,
                                                                               bool resetAllRenderstates,
                                                                               IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 1);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates))
		return;
	// Modulation multiplies alpha as well as colour: texture alpha 0.5 and vertex alpha 0.5 give
	// 0.25, so the background keeps three quarters. A vertex alpha of 0 hides the surface
	// altogether.
	gl::texEnvMode(GL_MODULATE);
	gl::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glEnable(GL_BLEND);
}

void CCommonGLMaterialRenderer_TRANSPARENT_TEXTURE_VERTEX_ALPHA::onUnsetMaterial()
{
	glDisable(GL_BLEND);
}
} // namespace zov::video
