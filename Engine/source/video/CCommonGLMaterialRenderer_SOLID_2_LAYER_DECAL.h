#pragma once

// Two textures; the second one's alpha lays it over the first.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_SOLID_2_LAYER_DECAL : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_SOLID_2_LAYER_DECAL(CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	u32 getVertexAttributeMask() const override { return 0x35; }
};
} // namespace zov::video
