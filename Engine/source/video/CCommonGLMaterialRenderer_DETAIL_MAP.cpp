#include "CCommonGLMaterialRenderer_DETAIL_MAP.h"

#include "CommonGLCalls.h"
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
	glActiveTexture(GL_TEXTURE1);
	gl::texEnvMode(GL_COMBINE);
	gl::texEnv(GL_COMBINE_RGB, GL_ADD_SIGNED);
	gl::texEnv(GL_SRC0_RGB, GL_PREVIOUS);
	gl::texEnv(GL_SRC1_RGB, GL_TEXTURE);
	glActiveTexture(GL_TEXTURE0);
}

void CCommonGLMaterialRenderer_DETAIL_MAP::onUnsetMaterial()
{
	if (!hasMultitexture())
		return;
	glActiveTexture(GL_TEXTURE1);
	gl::texEnvMode(GL_MODULATE);
	glActiveTexture(GL_TEXTURE0);
}
} // namespace zov::video
