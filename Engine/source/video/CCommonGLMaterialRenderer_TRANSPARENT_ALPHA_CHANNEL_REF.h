#pragma once

// Texture whose alpha channel cuts it out (alpha test, no blending).
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL_REF : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL_REF(CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	u32 getVertexAttributeMask() const override { return 0x15; }
};
} // namespace zov::video
