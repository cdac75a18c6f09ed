/*
 * Declares a renderer that changes the environment of the second texture unit when a material is
 * set and puts modulation back when it is unset, so the two calls belong in pairs.
 */
#pragma once

// Texture with a detail map (layer 1) added signed.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_DETAIL_MAP : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_DETAIL_MAP(CCommonGLDriver* driver) : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	u32 getVertexAttributeMask() const override { return 0x35; }
};
} // namespace zov::video
