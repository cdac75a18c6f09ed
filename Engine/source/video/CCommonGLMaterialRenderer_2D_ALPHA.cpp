#include "CCommonGLMaterialRenderer_2D_ALPHA.h"

#include "CommonGLCalls.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_2D_ALPHA::onSetMaterial(const SMaterial& material,
                                                       const SMaterial& lastMaterial,
                                                       bool resetAllRenderstates, IMaterialRendererServices*)
{
	glEnable(GL_BLEND);
	gl::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	Driver->setTexture(0, material.getTexture(0));
	Driver->setBasicRenderStates(material, lastMaterial, resetAllRenderstates);

	const bool textureAlpha = (material.getFlags() & CCommonGLDriver::EMF2D_ALPHA_CHANNEL) != 0;
	const bool vertexAlpha = (material.getFlags() & CCommonGLDriver::EMF2D_VERTEX_ALPHA) != 0;
	if (textureAlpha == vertexAlpha)
	{
		// Both: texture alpha times vertex alpha; neither: plain modulation.
		gl::texEnvMode(GL_MODULATE);
		return;
	}
	gl::texEnvMode(GL_COMBINE);
	gl::texEnv(GL_COMBINE_ALPHA, GL_REPLACE);
	gl::texEnv(GL_SRC0_ALPHA, textureAlpha ? GL_TEXTURE : GL_PRIMARY_COLOR);
	gl::texEnv(GL_COMBINE_RGB, GL_MODULATE);
	gl::texEnv(GL_SRC0_RGB, GL_TEXTURE);
	gl::texEnv(GL_SRC1_RGB, GL_PRIMARY_COLOR);
}

void CCommonGLMaterialRenderer_2D_ALPHA::onUnsetMaterial()
{
	glDisable(GL_BLEND);
	gl::texEnvMode(GL_MODULATE);
}
} // namespace zov::video
