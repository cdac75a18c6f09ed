#pragma once

// Two textures; the second one's alpha lays it over the first.
#include "CCommonGLMaterialRenderer_SOLID_2_LAYER.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_SOLID_2_LAYER_DECAL : public CCommonGLMaterialRenderer_SOLID_2_LAYER
{
public:
	explicit CCommonGLMaterialRenderer_SOLID_2_LAYER_DECAL(CCommonGLDriver* driver)
	    : CCommonGLMaterialRenderer_SOLID_2_LAYER(driver, true)
	{
	}
};
} // namespace zov::video
