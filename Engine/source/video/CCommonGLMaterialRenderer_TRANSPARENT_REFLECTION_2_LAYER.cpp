#include "CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER.h"

#include "CommonGLCalls.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER::onSetMaterial(const SMaterial& material,
                                                                             const SMaterial& lastMaterial,
                                                                             bool resetAllRenderstates,
                                                                             IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 2);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates))
		return;
	if (hasMultitexture())
	{
		// Unit 1 adds the sphere-mapped reflection; it stays the active unit.
		glActiveTexture(GL_TEXTURE1);
		gl::texEnvMode(GL_COMBINE);
		gl::texEnv(GL_COMBINE_RGB, GL_ADD);
		gl::texEnv(GL_SRC0_RGB, GL_PREVIOUS);
		gl::texEnv(GL_SRC1_RGB, GL_TEXTURE);
		Driver->setTexGenMode(1, CCommonGLDriver::ETGM_SPHERE_MAP_FROM_NORMALS);
	}
	// Blended onto what lies behind it, also without a second unit.
	gl::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
	glEnable(GL_BLEND);
}

void CCommonGLMaterialRenderer_TRANSPARENT_REFLECTION_2_LAYER::onUnsetMaterial()
{
	if (hasMultitexture())
	{
		glActiveTexture(GL_TEXTURE1);
		gl::texEnvMode(GL_MODULATE);
		Driver->setTexGenMode(1, CCommonGLDriver::ETGM_NONE);
		glActiveTexture(GL_TEXTURE0);
	}
	glDisable(GL_BLEND);
}
} // namespace zov::video
