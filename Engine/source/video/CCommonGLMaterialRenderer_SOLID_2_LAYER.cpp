#include "CCommonGLMaterialRenderer_SOLID_2_LAYER.h"

#include "CommonGLCalls.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_SOLID_2_LAYER::onSetMaterial(const SMaterial& material,
                                                            const SMaterial& lastMaterial,
                                                            bool resetAllRenderstates,
                                                            IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 2);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates) || !hasMultitexture())
		return;
	// Unit 1 interpolates between the layers: the vertex alpha blends the two layers.
	glActiveTexture(GL_TEXTURE1);
	gl::texEnvMode(GL_COMBINE);
	gl::texEnv(GL_COMBINE_ALPHA, GL_REPLACE);
	gl::texEnv(GL_SRC0_ALPHA, GL_PRIMARY_COLOR);
	gl::texEnv(GL_COMBINE_RGB, GL_INTERPOLATE);
	gl::texEnv(GL_SRC0_RGB, GL_PREVIOUS);
	gl::texEnv(GL_SRC1_RGB, GL_TEXTURE);
	gl::texEnv(GL_SRC2_RGB, GL_PRIMARY_COLOR);
	gl::texEnv(GL_OPERAND2_RGB, GL_SRC_ALPHA);
}

void CCommonGLMaterialRenderer_SOLID_2_LAYER::onUnsetMaterial()
{
	if (!hasMultitexture())
		return;
	glActiveTexture(GL_TEXTURE1);
	gl::texEnvMode(GL_MODULATE);
	gl::texEnv(GL_OPERAND2_RGB, GL_SRC_COLOR);
	glActiveTexture(GL_TEXTURE0);
}
} // namespace zov::video
