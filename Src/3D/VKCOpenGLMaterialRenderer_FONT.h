#pragma once

// Two-texture glyphs: (layer 0 x vertex colour) + layer 1 in colour, the product
// of the three alphas in alpha, blended by alpha.
#include "video/CCommonGLMaterialRenderer.h"

class VKCOpenGLMaterialRenderer_FONT : public zov::video::CCommonGLMaterialRenderer
{
public:
	explicit VKCOpenGLMaterialRenderer_FONT(zov::video::CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const zov::video::SMaterial& material, const zov::video::SMaterial& lastMaterial,
	                   bool resetAllRenderstates, zov::video::IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	bool isTransparent() const override { return true; }
	zov::u32 getVertexAttributeMask() const override { return 21; }
};
