/*
 * Sets up alpha blending for 2D drawing, with the alpha taken from the texture, the vertex or
 * both. The set-up runs in full on each call, so a change of the flags alone takes effect.
 */
#include "CCommonGLMaterialRenderer_2D_ALPHA.h"

#include "CommonGLCombiners.h"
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
	// Exactly one flag is set here: colour is still texture times vertex colour, but alpha comes
	// from that one source alone.
	gl::modulateColourReplaceAlpha(GL_TEXTURE, GL_PRIMARY_COLOR,
	                               textureAlpha ? GL_TEXTURE : GL_PRIMARY_COLOR);
}

void CCommonGLMaterialRenderer_2D_ALPHA::onUnsetMaterial()
{
	glDisable(GL_BLEND);
	// Undoes the separate colour and alpha rules of the one-flag case, which would otherwise carry
	// over to the next material.
	gl::texEnvMode(GL_MODULATE);
}
} // namespace zov::video
