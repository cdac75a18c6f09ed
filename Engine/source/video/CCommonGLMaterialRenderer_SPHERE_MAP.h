#pragma once

// Texture whose coordinates are generated as a sphere map from the normals.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_SPHERE_MAP : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_SPHERE_MAP(CCommonGLDriver* driver) : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	u32 getVertexAttributeMask() const override { return 0x17; }
};
} // namespace zov::video
