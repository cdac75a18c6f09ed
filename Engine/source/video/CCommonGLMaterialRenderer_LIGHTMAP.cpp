/*
 * Combines a base texture in unit 0 with a light map in unit 1. One class serves the whole
 * light-map family: the material type picks whether the vertex colour counts, how the map is
 * combined and how far the result is brightened. Setting leaves unit 1 active; unsetting returns
 * to unit 0.
 */
#include "CCommonGLMaterialRenderer_LIGHTMAP.h"

#include "CommonGLCombiners.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_LIGHTMAP::onSetMaterial(const SMaterial& material,
                                                       const SMaterial& lastMaterial,
                                                       bool resetAllRenderstates, IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 2);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates))
		return;
	const E_MATERIAL_TYPE type = material.getMaterialType();
	// The lit variants keep the vertex colour.
	const bool lit =
	    type == EMT_LIGHTMAP_LIGHT || type == EMT_LIGHTMAP_LIGHT_M2 || type == EMT_LIGHTMAP_LIGHT_M4;
	gl::texEnvMode(lit ? GL_MODULATE : GL_REPLACE);
	if (!hasMultitexture())
		return;
	glActiveTexture(GL_TEXTURE1);
	// With the signed add, a map value of 0.5 is neutral; with modulation, 1.0 is.
	gl::combineWithPrevious(type == EMT_LIGHTMAP_ADD ? GL_ADD_SIGNED : GL_MODULATE);
	gl::texEnv(GL_COMBINE_ALPHA, GL_MODULATE);
	gl::texEnv(GL_SRC0_ALPHA, GL_PREVIOUS);
	gl::texEnv(GL_SRC1_ALPHA, GL_PREVIOUS);
	f32 scale = 1.f;
	if (type == EMT_LIGHTMAP_M2 || type == EMT_LIGHTMAP_LIGHT_M2)
		scale = 2.f;
	else if (type == EMT_LIGHTMAP_M4 || type == EMT_LIGHTMAP_LIGHT_M4)
		scale = 4.f;
	// The scale applies after the combination, then the result is clamped to 1: base 0.8 times map
	// 0.5 gives 0.4, doubled 0.8, quadrupled 1.0.
	gl::texEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, scale);
}

void CCommonGLMaterialRenderer_LIGHTMAP::onUnsetMaterial()
{
	if (!hasMultitexture())
		return;
	glActiveTexture(GL_TEXTURE1);
	// The scale is kept per unit and would brighten the next material that uses a combiner here.
	gl::texEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 1.f);
	gl::texEnvMode(GL_MODULATE);
	glActiveTexture(GL_TEXTURE0);
	gl::texEnvMode(GL_MODULATE);
}
} // namespace zov::video
