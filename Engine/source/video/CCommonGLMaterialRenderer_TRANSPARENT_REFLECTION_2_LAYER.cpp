/*
 * Extends the two-layer reflection with blending; each method runs the base class first, then
 * handles the blend state.
 */
#include "CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER.h"

#include "CommonGLCalls.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER::onSetMaterial(
    const SMaterial& material, const SMaterial& lastMaterial, bool resetAllRenderstates,
    IMaterialRendererServices* services)
{
	CCommonGLMaterialRenderer_REFLECTION_2_LAYER::onSetMaterial(material, lastMaterial, resetAllRenderstates,
	                                                            services);
	// Tested again because the base's early return is not reported here. Blend state is not per
	// texture unit, so it does not matter which one the base left active.
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates))
		return;
	// Blended onto what lies behind it, also without a second unit.
	gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
	glEnable(GL_BLEND);
}

void CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER::onUnsetMaterial()
{
	CCommonGLMaterialRenderer_REFLECTION_2_LAYER::onUnsetMaterial();
	glDisable(GL_BLEND);
}
} // namespace zov::video
