/*
 * Blends a texture over the background by the texture's own alpha, ignoring the vertex alpha. The
 * set-up is skipped just when needsSetUp sees no need and the first parameter is also unchanged.
 */
#include "CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL.h"

#include "CommonGLCombiners.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL::onSetMaterial(const SMaterial& material,
                                                                        const SMaterial& lastMaterial,
                                                                        bool resetAllRenderstates,
                                                                        IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 1);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates) &&
	    material.getParam1() == lastMaterial.getParam1())
		return;
	// Colour: texture times vertex colour; alpha: the texture's.
	gl::modulateColourReplaceAlpha(GL_TEXTURE, GL_PREVIOUS, GL_TEXTURE);
	// The usual mix: at alpha 0.25 a quarter of the surface and three quarters of the background.
	gl::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glEnable(GL_BLEND);
}

void CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL::onUnsetMaterial()
{
	glDisable(GL_BLEND);
}
} // namespace zov::video
