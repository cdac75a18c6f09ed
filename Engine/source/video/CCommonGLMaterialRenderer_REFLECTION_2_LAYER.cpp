/*
 * Draws a base texture and adds a reflection from the second unit, whose texture coordinates are
 * generated from the normals. Without multitexturing just the base texture shows. Unsetting must
 * follow, since it ends the generation and makes unit 0 active again.
 */
#include "CCommonGLMaterialRenderer_REFLECTION_2_LAYER.h"

#include "CommonGLCombiners.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_REFLECTION_2_LAYER::onSetMaterial(const SMaterial& material,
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
		// The sum is clamped at 1: base 0.7 plus reflection 0.5 gives 1.0, and black in the
		// reflection leaves the base as it is.
		gl::combineWithPrevious(GL_ADD);
		Driver->setTexGenMode(1, CCommonGLDriver::ETGM_SPHERE_MAP_FROM_NORMALS);
	}
}

void CCommonGLMaterialRenderer_REFLECTION_2_LAYER::onUnsetMaterial()
{
	if (hasMultitexture())
	{
		glActiveTexture(GL_TEXTURE1);
		gl::texEnvMode(GL_MODULATE);
		Driver->setTexGenMode(1, CCommonGLDriver::ETGM_NONE);
		glActiveTexture(GL_TEXTURE0);
	}
}
} // namespace zov::video
