/*
 * Declares the plain one-texture renderer. It has no unset method of its own, as the sole
 * environment mode it sets is GL_MODULATE, the one other renderers restore.
 */
#pragma once

// Opaque single texture modulated by the vertex colour.
#include "video/CCommonGLMaterialRenderer.h"

namespace zov::video
{
class CCommonGLMaterialRenderer_SOLID : public CCommonGLMaterialRenderer
{
public:
	explicit CCommonGLMaterialRenderer_SOLID(CCommonGLDriver* driver) : CCommonGLMaterialRenderer(driver) {}

	void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
	                   IMaterialRendererServices* services) override;
	u32 getVertexAttributeMask() const override { return 0x15; }
};
} // namespace zov::video
