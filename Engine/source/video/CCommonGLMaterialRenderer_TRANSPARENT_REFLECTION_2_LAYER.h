#pragma once

// Reflection of two layers blended onto what lies behind it.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER(CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	bool isTransparent() const override { return true; }
	u32 getVertexAttributeMask() const override { return 0x37; }
};
} // namespace zov::video
