/*
 * Renders through the shared base class: setting a material and unsetting it are a pair that put
 * GL state up and take it down, while the constant answers tell callers about transparency and
 * vertex data.
 */
#pragma once

// Texture blended by the vertex alpha.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_TRANSPARENT_VERTEX_ALPHA(CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	bool isTransparent() const override { return true; }
	u32 getVertexAttributeMask() const override { return 0x15; }
};
} // namespace zov::video
