/*
 * Adds a detail texture to the base texture in the second texture unit. Without multitexturing
 * both methods leave that unit alone, and the base texture is drawn without detail.
 */
#include "CCommonGLMaterialRenderer_DETAIL_MAP.h"

#include "CommonGLCombiners.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_DETAIL_MAP::onSetMaterial(const SMaterial& material,
                                                         const SMaterial& lastMaterial,
                                                         bool resetAllRenderstates,
                                                         IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 2);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates) || !hasMultitexture())
		return;
	// A signed add subtracts 0.5 from the sum, so mid-grey detail changes nothing: base 0.4 with
	// detail 0.5 stays 0.4, with 0.7 it becomes 0.6.
	gl::onSecondUnit([] { gl::combineWithPrevious(GL_ADD_SIGNED); });
}

void CCommonGLMaterialRenderer_DETAIL_MAP::onUnsetMaterial()
{
	if (!hasMultitexture())
		return;
	gl::onSecondUnit([] { gl::texEnvMode(GL_MODULATE); });
}
} // namespace zov::video
