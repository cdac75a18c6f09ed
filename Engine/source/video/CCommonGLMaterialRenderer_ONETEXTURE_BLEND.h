#pragma once

// One texture with the blend factors and colour scale packed into the material's first parameter.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_ONETEXTURE_BLEND : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_ONETEXTURE_BLEND(CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	u32 getVertexAttributeMask() const override { return 0x15; }
};
} // namespace zov::video
