/*
 * Lays a second texture over the first by the second one's alpha, in texture unit 1. At alpha 0.25
 * the result is a quarter of the second layer and three quarters of the first; at 0 the first
 * shows unchanged. Without multitexturing the first layer is drawn alone.
 */
#include "CCommonGLMaterialRenderer_SOLID_2_LAYER_DECAL.h"

#include "CommonGLCombiners.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_SOLID_2_LAYER_DECAL::onSetMaterial(const SMaterial& material,
                                                                  const SMaterial& lastMaterial,
                                                                  bool resetAllRenderstates,
                                                                  IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 2);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates) || !hasMultitexture())
		return;
	// Unit 1 interpolates between the layers: the second layer's alpha lays it over the first.
	gl::onSecondUnit([] { gl::interpolateByAlpha(GL_TEXTURE, GL_PREVIOUS, GL_TEXTURE); });
}

void CCommonGLMaterialRenderer_SOLID_2_LAYER_DECAL::onUnsetMaterial()
{
	if (!hasMultitexture())
		return;
	gl::onSecondUnit(gl::endInterpolation);
}
} // namespace zov::video
