#pragma once

// Texture times light map (layer 1), for the seven light-map types: added, doubled, quadrupled, with or
// without the vertex colour.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_LIGHTMAP : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_LIGHTMAP(CCommonGLDriver* driver) : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	void onUnsetMaterial() override;
	u32 getVertexAttributeMask() const override { return 0x35; }
};
} // namespace zov::video
