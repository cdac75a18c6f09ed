/*
 * Draws one texture with blend factors and a colour scale unpacked from a single float of the
 * material. The number is first made a safe integer, then split into byte fields, and the factor
 * codes are mapped to GL constants. There is no needsSetUp test, so a changed parameter takes
 * effect on each call.
 */
#include "CCommonGLMaterialRenderer_ONETEXTURE_BLEND.h"

#include "CommonGLCalls.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
namespace
{
// The code is an index into the table, so the order of the entries must not change. Codes from 11
// up fall back to GL_ZERO.
GLenum blendFactor(u32 code)
{
	static const GLenum factors[] = {GL_ZERO,
	                                 GL_ONE,
	                                 GL_DST_COLOR,
	                                 GL_ONE_MINUS_DST_COLOR,
	                                 GL_SRC_COLOR,
	                                 GL_ONE_MINUS_SRC_COLOR,
	                                 GL_SRC_ALPHA,
	                                 GL_ONE_MINUS_SRC_ALPHA,
	                                 GL_DST_ALPHA,
	                                 GL_ONE_MINUS_DST_ALPHA,
	                                 GL_SRC_ALPHA_SATURATE};
	return code < sizeof(factors) / sizeof(factors[0]) ? factors[code] : GL_ZERO;
}

bool isAlphaFactor(u32 code)
{
	// These are the table positions from GL_SRC_ALPHA to GL_SRC_ALPHA_SATURATE; keep the range in
	// step with the table.
	return code >= 6 && code <= 10;
}

// The packed parameter as an unsigned integer; values no u32 holds (negative,
// too large, not a number) give 0 instead of an undefined conversion.
u32 packedParameter(f32 value)
{
	// The negated test also catches NaN, for which each comparison is false.
	if (!(value >= 0.f))
		return 0;
	// From 2^32 up all bits are set; the caller then reads 255 in each field, which gives GL_ZERO
	// factors and scale 1.
	if (value >= 4294967296.f)
		return 0xFFFFFFFFu;
	return static_cast<u32>(value);
}
} // namespace

void CCommonGLMaterialRenderer_ONETEXTURE_BLEND::onSetMaterial(const SMaterial& material,
                                                               const SMaterial& lastMaterial,
                                                               bool resetAllRenderstates,
                                                               IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 1);

	// Bits 16-23 colour scale, 8-15 source factor, 0-7 destination factor.
	const u32 p = packedParameter(material.getParam1());
	// For example 132615 is 0x020607: scale 2, source 6 (GL_SRC_ALPHA), destination 7
	// (GL_ONE_MINUS_SRC_ALPHA). The 24 bits used fit a float exactly.
	const u32 source = (p >> 8) & 0xFF;
	const u32 destination = p & 0xFF;
	gl::texEnvMode(GL_COMBINE);
	gl::texEnv(GL_COMBINE_RGB, GL_MODULATE);
	gl::texEnv(GL_SRC0_RGB, GL_TEXTURE);
	// GL takes only the scales 1, 2 and 4; any other is applied as 1.
	const u32 scale = (p >> 16) & 0xFF;
	gl::texEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, (scale == 2 || scale == 4) ? static_cast<f32>(scale) : 1.f);
	gl::blendFunc(blendFactor(source), blendFactor(destination));
	glEnable(GL_BLEND);
	if (isAlphaFactor(source) || isAlphaFactor(destination))
	{
		// A factor that reads alpha gets the texture's own, not multiplied by the vertex alpha.
		gl::texEnv(GL_COMBINE_ALPHA, GL_REPLACE);
		gl::texEnv(GL_SRC0_ALPHA, GL_TEXTURE);
		gl::texEnv(GL_SRC1_RGB, GL_PRIMARY_COLOR);
	}
	else
		gl::texEnv(GL_SRC1_RGB, GL_PREVIOUS);
}

void CCommonGLMaterialRenderer_ONETEXTURE_BLEND::onUnsetMaterial()
{
	gl::texEnvMode(GL_MODULATE);
	// Scale and sources outlive the change of mode, so they are reset for the next combiner user.
	gl::texEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1.f);
	gl::texEnv(GL_SRC1_RGB, GL_PREVIOUS);
	glDisable(GL_BLEND);
}
} // namespace zov::video
