#pragma once

// 2D drawing with blending by the texture's alpha, the vertex alpha or both, as the material's 2D flags say.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_2D_ALPHA : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_2D_ALPHA(CCommonGLDriver* driver) : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	bool isTransparent() const override { return true; }
	u32 getVertexAttributeMask() const override { return 0x15; }
};
} // namespace zov::video
