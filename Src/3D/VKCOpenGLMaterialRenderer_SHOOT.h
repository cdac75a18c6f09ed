#pragma once

// Additive light for shots and sunlight: texture times vertex colour added to the
// frame, weighted by the alpha already in the frame buffer.
#include "video/CCommonGLMaterialRenderer.h"

class VKCOpenGLMaterialRenderer_SHOOT : public zov::video::CCommonGLMaterialRenderer
{
public:
	explicit VKCOpenGLMaterialRenderer_SHOOT(zov::video::CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const zov::video::SMaterial& material, const zov::video::SMaterial& lastMaterial,
	                   bool resetAllRenderstates, zov::video::IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	bool isTransparent() const override { return true; }
	zov::u32 getVertexAttributeMask() const override { return 21; }
};
