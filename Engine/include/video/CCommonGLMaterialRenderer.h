#pragma once

// Base of the fixed-function GL material renderers (the engine's and the
// game's own): a renderer turns a material of its type into texture stages,
// texture-environment combiners, blending and alpha testing through the GL
// driver it works for.
#include "video/IMaterialRenderer.h"

namespace zov::video
{
class CCommonGLDriver;

class CCommonGLMaterialRenderer : public IMaterialRenderer
{
public:
	// The driver is not grabbed: it owns its renderers.
	explicit CCommonGLMaterialRenderer(CCommonGLDriver* driver) : Driver(driver) {}
	~CCommonGLMaterialRenderer() override = default;

	CCommonGLDriver* getDriver() const { return Driver; }

protected:
	// The shared first steps of onSetMaterial: texture stages from `layers`
	// on are switched off, layers `layers` - 1 down to 0 are bound, then the
	// driver's basic render states are applied.
	void setTexturesAndBasicStates(const SMaterial& material, const SMaterial& lastMaterial, bool reset,
	                               u32 layers);
	// Whether the renderer's own GL state must be (re)applied.
	static bool needsSetUp(const SMaterial& material, const SMaterial& lastMaterial, bool reset)
	{
		return reset || material.getMaterialType() != lastMaterial.getMaterialType();
	}
	bool hasMultitexture() const;

	CCommonGLDriver* Driver;
};
} // namespace zov::video
