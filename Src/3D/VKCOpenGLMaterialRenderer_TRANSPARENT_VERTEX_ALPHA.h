#pragma once

// Sprite quads: texture times vertex colour, blended by alpha; a Param3 below 1.0
// replaces the vertex alpha by a constant (the batch layer's alpha).
#include "3D/VKCOpenGLBlendedMaterialRenderer.h"

class VKCOpenGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA : public VKCOpenGLBlendedMaterialRenderer
{
public:
	using VKCOpenGLBlendedMaterialRenderer::VKCOpenGLBlendedMaterialRenderer;

	void onSetMaterial(const zov::video::SMaterial& material, const zov::video::SMaterial& lastMaterial,
	                   bool resetAllRenderstates, zov::video::IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
};
