#pragma once

// Stand-in for material types this driver cannot draw: it sets no state and says so.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_UNSUPPORTED : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_UNSUPPORTED(CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer(driver)
	{
	}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	u32 getVertexAttributeMask() const override { return 0; }
	s32 getRenderCapability() const override { return 1; }
};
} // namespace zov::video
