/*
 * Draws one texture as a sphere map, with coordinates generated in unit 0 from the normals.
 */
#include "CCommonGLMaterialRenderer_SPHERE_MAP.h"

#include "CommonGLCalls.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_SPHERE_MAP::onSetMaterial(const SMaterial& material,
                                                         const SMaterial& lastMaterial,
                                                         bool resetAllRenderstates,
                                                         IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 1);
	if (needsSetUp(material, lastMaterial, resetAllRenderstates))
		Driver->setTexGenMode(0, CCommonGLDriver::ETGM_SPHERE_MAP_FROM_NORMALS);
}

void CCommonGLMaterialRenderer_SPHERE_MAP::onUnsetMaterial()
{
	// Generation stays on in the unit until it is switched off; left on, it would replace the next
	// material's own texture coordinates.
	Driver->setTexGenMode(0, CCommonGLDriver::ETGM_NONE);
}
} // namespace zov::video
