#pragma once

// Reflection of two layers blended onto what lies behind it.
#include "CCommonGLMaterialRenderer_REFLECTION_2_LAYER.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER
    : public CCommonGLMaterialRenderer_REFLECTION_2_LAYER
{
public:
	using CCommonGLMaterialRenderer_REFLECTION_2_LAYER::CCommonGLMaterialRenderer_REFLECTION_2_LAYER;

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	bool isTransparent() const override { return true; }
};
} // namespace zov::video
