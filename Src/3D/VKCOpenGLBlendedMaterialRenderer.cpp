/*
 * Holds the two steps the blended renderers share: binding textures with the basic states, and
 * programming a texture unit's combiner.
 */
#include "3D/VKCOpenGLBlendedMaterialRenderer.h"

using namespace zov;

bool VKCOpenGLBlendedMaterialRenderer::setBasicStates(const video::SMaterial& material,
                                                      const video::SMaterial& lastMaterial,
                                                      bool resetAllRenderstates, u32 layers)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, layers);
	// Binding happens on every call, but an unchanged material without a reset lets the renderer
	// keep its blend and combiner state.
	return resetAllRenderstates || material != lastMaterial;
}

// Writes to the active texture unit, so callers select it first. The combine values count only
// when mode is GL_COMBINE.
void VKCOpenGLBlendedMaterialRenderer::setTexEnv(GLint mode, GLint rgbOp, GLint rgbSource1,
                                                 GLint alphaSource1)
{
	glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
	glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, rgbOp);
	glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_RGB, GL_TEXTURE);
	glTexEnvi(GL_TEXTURE_ENV, GL_SRC1_RGB, rgbSource1);
	glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
	glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_ALPHA, GL_TEXTURE);
	glTexEnvi(GL_TEXTURE_ENV, GL_SRC1_ALPHA, alphaSource1);
}
