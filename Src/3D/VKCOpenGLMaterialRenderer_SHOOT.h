#pragma once

// Additive light for shots and sunlight: texture times vertex colour added to the
// frame, weighted by the alpha already in the frame buffer.
#include "3D/VKCOpenGLBlendedMaterialRenderer.h"

class VKCOpenGLMaterialRenderer_SHOOT : public VKCOpenGLBlendedMaterialRenderer
{
public:
	using VKCOpenGLBlendedMaterialRenderer::VKCOpenGLBlendedMaterialRenderer;

	void onSetMaterial(const zov::video::SMaterial& material, const zov::video::SMaterial& lastMaterial,
	                   bool resetAllRenderstates, zov::video::IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
};
