#pragma once

// Base of the game's blended sprite renderers: each is transparent, takes
// position, colour and texture coordinates, re-applies its state whenever the
// material changes, and sets up its texture stages as GL_COMBINE stages.
#include "video/CCommonGLMaterialRenderer.h"

#include <GLES/gl.h>

class VKCOpenGLBlendedMaterialRenderer : public zov::video::CCommonGLMaterialRenderer
{
public:
	using CCommonGLMaterialRenderer::CCommonGLMaterialRenderer;

	bool isTransparent() const override { return true; }
	zov::u32 getVertexAttributeMask() const override { return 21; }

protected:
	// Binds `layers` texture layers and the basic states; true when the
	// renderer's own state must be applied too (a reset or any change).
	bool setBasicStates(const zov::video::SMaterial& material, const zov::video::SMaterial& lastMaterial,
	                    bool resetAllRenderstates, zov::u32 layers);
	// The active unit's environment: `mode`, then colour = texture `rgbOp`
	// `rgbSource1`, alpha = texture times `alphaSource1`.
	static void setTexEnv(GLint mode, GLint rgbOp, GLint rgbSource1, GLint alphaSource1);
};
