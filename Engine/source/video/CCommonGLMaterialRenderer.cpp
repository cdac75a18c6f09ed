/*
 * Binds a material's textures and applies its basic render states for the renderers built on it,
 * and tells them whether multitexturing is available.
 */
#include "video/CCommonGLMaterialRenderer.h"

#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer::setTexturesAndBasicStates(const SMaterial& material,
                                                          const SMaterial& lastMaterial, bool reset,
                                                          u32 layers)
{
	Driver->disableTextures(layers);
	// Testing before the decrement keeps the unsigned counter from wrapping: 2 layers bind 1, then
	// 0; 0 layers bind none.
	for (u32 layer = layers; layer-- > 0;)
		Driver->setTexture(layer, material.getTexture(layer));
	Driver->setBasicRenderStates(material, lastMaterial, reset);
}

bool CCommonGLMaterialRenderer::hasMultitexture() const
{
	return Driver->queryFeature(EVDF_MULTITEXTURE);
}
} // namespace zov::video
