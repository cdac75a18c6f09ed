#pragma once

// The GL state both stencil-shadow passes change: read when made, written
// back by restore() once the pass is drawn.
#include <GLES/gl.h>

namespace zov::video
{
struct SGLStencilPassState
{
	SGLStencilPassState();
	void restore() const;

	GLboolean Lighting, Fog, StencilTest;
	GLboolean DepthMask = GL_TRUE;
	GLboolean ColorMask[4];
	GLint DepthFunc, StencilFunc, StencilRef, StencilValueMask, StencilFail, StencilZFail, StencilZPass;
};
} // namespace zov::video
