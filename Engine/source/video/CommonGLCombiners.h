#pragma once

// Texture-combiner set-ups the fixed-function material renderers share; each
// works on the active texture unit unless it says otherwise.
#include "CommonGLCalls.h"

namespace zov::video::gl
{
// Runs `setUp` on texture unit 1, then makes unit 0 active again.
template <typename SetUp>
void onSecondUnit(SetUp setUp)
{
	glActiveTexture(GL_TEXTURE1);
	setUp();
	glActiveTexture(GL_TEXTURE0);
}

// Colour: one source times another; alpha: a single source.
inline void modulateColourReplaceAlpha(GLint colourSource0, GLint colourSource1, GLint alphaSource)
{
	texEnvMode(GL_COMBINE);
	texEnv(GL_COMBINE_RGB, GL_MODULATE);
	texEnv(GL_SRC0_RGB, colourSource0);
	texEnv(GL_SRC1_RGB, colourSource1);
	texEnv(GL_COMBINE_ALPHA, GL_REPLACE);
	texEnv(GL_SRC0_ALPHA, alphaSource);
}

// The previous stage's colour and this unit's texture, joined by `operation`.
inline void combineWithPrevious(GLint operation)
{
	texEnvMode(GL_COMBINE);
	texEnv(GL_COMBINE_RGB, operation);
	texEnv(GL_SRC0_RGB, GL_PREVIOUS);
	texEnv(GL_SRC1_RGB, GL_TEXTURE);
}

// Colour from source 0 toward source 1 by the alpha of `weight`; alpha from the vertex colour.
inline void interpolateByAlpha(GLint source0, GLint source1, GLint weight)
{
	texEnvMode(GL_COMBINE);
	texEnv(GL_COMBINE_ALPHA, GL_REPLACE);
	texEnv(GL_SRC0_ALPHA, GL_PRIMARY_COLOR);
	texEnv(GL_COMBINE_RGB, GL_INTERPOLATE);
	texEnv(GL_SRC0_RGB, source0);
	texEnv(GL_SRC1_RGB, source1);
	texEnv(GL_SRC2_RGB, weight);
	texEnv(GL_OPERAND2_RGB, GL_SRC_ALPHA);
}

// Back to modulation, with the operand interpolateByAlpha changed put back.
inline void endInterpolation()
{
	texEnvMode(GL_MODULATE);
	texEnv(GL_OPERAND2_RGB, GL_SRC_COLOR);
}
} // namespace zov::video::gl
