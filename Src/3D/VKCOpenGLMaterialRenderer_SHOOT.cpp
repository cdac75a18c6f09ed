/*
 * Multiplies the texture by the vertex colour on unit 0 and adds the result to the frame.
 */
#include "3D/VKCOpenGLMaterialRenderer_SHOOT.h"

using namespace zov;

void VKCOpenGLMaterialRenderer_SHOOT::onSetMaterial(const video::SMaterial& material,
                                                    const video::SMaterial& lastMaterial,
                                                    bool resetAllRenderstates,
                                                    video::IMaterialRendererServices*)
{
	if (!setBasicStates(material, lastMaterial, resetAllRenderstates, 1))
		return;
	if (hasMultitexture())
		glActiveTexture(GL_TEXTURE0);
	// On unit 0 the previous value is the vertex colour.
	setTexEnv(GL_COMBINE, GL_MODULATE, GL_PREVIOUS, GL_PREVIOUS);
	// A frame buffer alpha of 0 leaves the pixel's colour unchanged, and 1 adds the light in full.
	glBlendFunc(GL_DST_ALPHA, GL_ONE);
	glEnable(GL_BLEND);
}

void VKCOpenGLMaterialRenderer_SHOOT::onUnsetMaterial()
{
	// Restores the usual alpha blend, so the additive function does not linger in the GL state.
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glDisable(GL_BLEND);
}
