/*
 * Draws a single texture multiplied by the vertex colour. Textures and basic states are applied on
 * each call, the environment mode just when needsSetUp asks for it.
 */
#include "CCommonGLMaterialRenderer_SOLID.h"

#include "CommonGLCalls.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_SOLID::onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial,
                                                    bool resetAllRenderstates, IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 1);
	if (needsSetUp(material, lastMaterial, resetAllRenderstates))
		gl::texEnvMode(GL_MODULATE);
}
} // namespace zov::video
