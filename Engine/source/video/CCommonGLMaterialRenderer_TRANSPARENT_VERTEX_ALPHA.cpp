/*
 * Draws a texture whose transparency comes from the vertex alpha alone.
 */
#include "CCommonGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA.h"

#include "CommonGLCombiners.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA::onSetMaterial(const SMaterial& material,
                                                                       const SMaterial& lastMaterial,
                                                                       bool resetAllRenderstates,
                                                                       IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 1);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates))
		return;
	gl::modulateColourReplaceAlpha(GL_PRIMARY_COLOR, GL_TEXTURE, GL_PRIMARY_COLOR);
	// The surface colour is added unweighted and just the background fades: colour 0.2 at alpha
	// 0.5 over 0.4 gives 0.4. At alpha 0 the colour is still added in full.
	gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	glEnable(GL_BLEND);
}

void CCommonGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA::onUnsetMaterial()
{
	gl::texEnvMode(GL_MODULATE);
	// Combiner functions and sources stay in the unit when the mode changes, so the alpha and
	// colour rules are put back to texture times previous for later combiner users.
	gl::texEnv(GL_COMBINE_ALPHA, GL_MODULATE);
	gl::texEnv(GL_SRC0_ALPHA, GL_TEXTURE);
	gl::texEnv(GL_SRC1_ALPHA, GL_PREVIOUS);
	gl::texEnv(GL_COMBINE_RGB, GL_MODULATE);
	gl::texEnv(GL_SRC0_RGB, GL_TEXTURE);
	gl::texEnv(GL_SRC1_RGB, GL_PREVIOUS);
	glDisable(GL_BLEND);
}
} // namespace zov::video
