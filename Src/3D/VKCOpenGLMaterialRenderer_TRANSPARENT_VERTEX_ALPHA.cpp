/*
 * Draws sprites with one texture unit and ordinary alpha blending, choosing between the vertex
 * alpha and a constant one by the material's Param3.
 */
#include "3D/VKCOpenGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA.h"

using namespace zov;

void VKCOpenGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA::onSetMaterial(const video::SMaterial& material,
                                                                       const video::SMaterial& lastMaterial,
                                                                       bool resetAllRenderstates,
                                                                       video::IMaterialRendererServices*)
{
	if (!setBasicStates(material, lastMaterial, resetAllRenderstates, 1))
		return;
	if (hasMultitexture())
		glActiveTexture(GL_TEXTURE0);
	GLint alphaSource = GL_PRIMARY_COLOR;
	if (material.getParam3() < 1.f)
	{
		// Only the constant's alpha is used, since colour still comes from the vertex. With Param3
		// at 0.5, a texel alpha of 0.8 gives 0.4 whatever the vertex alpha.
		const GLfloat constant[4] = {1.f, 1.f, 1.f, material.getParam3()};
		glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, constant);
		alphaSource = GL_CONSTANT;
	}
	setTexEnv(GL_COMBINE, GL_MODULATE, GL_PRIMARY_COLOR, alphaSource);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glEnable(GL_BLEND);
}

void VKCOpenGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA::onUnsetMaterial()
{
	// Returns the unit to plain GL_MODULATE, a mode in which the combine values are ignored.
	setTexEnv(GL_MODULATE, GL_MODULATE, GL_PREVIOUS, GL_PREVIOUS);
	glDisable(GL_BLEND);
}
