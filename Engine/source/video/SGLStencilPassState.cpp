/*
 * Saves the GL state in the constructor and writes it back in restore(). Both talk to GL directly,
 * so the same context must be current for each.
 */
#include "SGLStencilPassState.h"

namespace zov::video
{
SGLStencilPassState::SGLStencilPassState()
    : Lighting(glIsEnabled(GL_LIGHTING)), Fog(glIsEnabled(GL_FOG)), StencilTest(glIsEnabled(GL_STENCIL_TEST))
{
	glGetBooleanv(GL_DEPTH_WRITEMASK, &DepthMask);
	glGetBooleanv(GL_COLOR_WRITEMASK, ColorMask);
	glGetIntegerv(GL_DEPTH_FUNC, &DepthFunc);
	glGetIntegerv(GL_STENCIL_FUNC, &StencilFunc);
	glGetIntegerv(GL_STENCIL_REF, &StencilRef);
	glGetIntegerv(GL_STENCIL_VALUE_MASK, &StencilValueMask);
	glGetIntegerv(GL_STENCIL_FAIL, &StencilFail);
	glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &StencilZFail);
	glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &StencilZPass);
}

void SGLStencilPassState::restore() const
{
	// Lighting and fog are only ever switched back on, and the stencil test only off. This relies
	// on the pass leaving lighting and fog disabled and the stencil test enabled.
	if (Lighting)
		glEnable(GL_LIGHTING);
	if (Fog)
		glEnable(GL_FOG);
	if (!StencilTest)
		glDisable(GL_STENCIL_TEST);
	glDepthMask(DepthMask);
	glColorMask(ColorMask[0], ColorMask[1], ColorMask[2], ColorMask[3]);
	glDepthFunc(static_cast<GLenum>(DepthFunc));
	glStencilFunc(static_cast<GLenum>(StencilFunc), StencilRef, static_cast<GLuint>(StencilValueMask));
	glStencilOp(static_cast<GLenum>(StencilFail), static_cast<GLenum>(StencilZFail),
	            static_cast<GLenum>(StencilZPass));
}
} // namespace zov::video
