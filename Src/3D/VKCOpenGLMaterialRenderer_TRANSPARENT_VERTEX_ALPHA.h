#pragma once

// Sprite quads: texture times vertex colour, blended by alpha; a Param3 below 1.0
// replaces the vertex alpha by a constant (the batch layer's alpha).
#include "video/CCommonGLMaterialRenderer.h"

class VKCOpenGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA : public zov::video::CCommonGLMaterialRenderer
{
public:
	explicit VKCOpenGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA(zov::video::CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const zov::video::SMaterial& material, const zov::video::SMaterial& lastMaterial,
	                   bool resetAllRenderstates, zov::video::IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	bool isTransparent() const override { return true; }
	zov::u32 getVertexAttributeMask() const override { return 21; }
};
