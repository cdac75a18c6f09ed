/*
 * Declares the reflecting renderer, which also serves as the base of a blended variant; that one
 * calls both of these methods and adds its blending, so changes to them affect it too.
 */
#pragma once

// Texture plus a sphere-mapped reflection (layer 1).
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_REFLECTION_2_LAYER : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_REFLECTION_2_LAYER(CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	u32 getVertexAttributeMask() const override { return 0x37; }
};
} // namespace zov::video
