#include "CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL.h"

#include "CommonGLCalls.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL::onSetMaterial(const SMaterial& material,
                                                                        const SMaterial& lastMaterial,
                                                                        bool resetAllRenderstates,
                                                                        IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 1);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates) &&
	    material.getParam1() == lastMaterial.getParam1())
		return;
	// Colour: texture times vertex colour; alpha: the texture's.
	gl::texEnvMode(GL_COMBINE);
	gl::texEnv(GL_COMBINE_RGB, GL_MODULATE);
	gl::texEnv(GL_SRC0_RGB, GL_TEXTURE);
	gl::texEnv(GL_SRC1_RGB, GL_PREVIOUS);
	gl::texEnv(GL_COMBINE_ALPHA, GL_REPLACE);
	gl::texEnv(GL_SRC0_ALPHA, GL_TEXTURE);
	gl::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glEnable(GL_BLEND);
}

void CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL::onUnsetMaterial()
{
	glDisable(GL_BLEND);
}
} // namespace zov::video
