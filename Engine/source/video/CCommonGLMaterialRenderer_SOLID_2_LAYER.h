#pragma once

// Two textures blended by the vertex alpha.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_SOLID_2_LAYER : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_SOLID_2_LAYER(CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	u32 getVertexAttributeMask() const override { return 0x35; }

protected:
	// With `decal` the second layer's own alpha lays it over the first instead.
	CCommonGLMaterialRenderer_SOLID_2_LAYER(CCommonGLDriver* driver, bool decal)
	    : CCommonGLMaterialRenderer(driver), Decal(decal)
	{
	}

private:
	bool Decal = false;
};
} // namespace zov::video
