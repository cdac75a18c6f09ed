#pragma once

// Two-texture glyphs: (layer 0 x vertex colour) + layer 1 in colour, the product
// of the three alphas in alpha, blended by alpha.
#include "3D/VKCOpenGLBlendedMaterialRenderer.h"

class VKCOpenGLMaterialRenderer_FONT : public VKCOpenGLBlendedMaterialRenderer
{
public:
	using VKCOpenGLBlendedMaterialRenderer::VKCOpenGLBlendedMaterialRenderer;

	void onSetMaterial(const zov::video::SMaterial& material, const zov::video::SMaterial& lastMaterial,
	                   bool resetAllRenderstates, zov::video::IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
};
