/*
 * Chains two texture units, the second adding its texture to the first one's result, and blends
 * the glyph over the frame.
 */
#include "3D/VKCOpenGLMaterialRenderer_FONT.h"

using namespace zov;

void VKCOpenGLMaterialRenderer_FONT::onSetMaterial(const video::SMaterial& material,
                                                   const video::SMaterial& lastMaterial,
                                                   bool resetAllRenderstates,
                                                   video::IMaterialRendererServices*)
{
	if (!setBasicStates(material, lastMaterial, resetAllRenderstates, 2))
		return;
	if (hasMultitexture())
	{
		glActiveTexture(GL_TEXTURE1);
		setTexEnv(GL_COMBINE, GL_ADD, GL_PREVIOUS, GL_PREVIOUS);
		// Unit 0 must be active again before the next setTexEnv call, which would otherwise
		// overwrite unit 1.
		glActiveTexture(GL_TEXTURE0);
	}
	setTexEnv(GL_COMBINE, GL_MODULATE, GL_PRIMARY_COLOR, GL_PRIMARY_COLOR);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glEnable(GL_BLEND);
}

void VKCOpenGLMaterialRenderer_FONT::onUnsetMaterial()
{
	glDisable(GL_BLEND);
}
