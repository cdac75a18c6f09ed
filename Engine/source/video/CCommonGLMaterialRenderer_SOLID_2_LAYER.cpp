#include "CCommonGLMaterialRenderer_SOLID_2_LAYER.h"

#include "CommonGLCombiners.h"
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
	// Unit 1 interpolates between the layers: the vertex alpha blends the two layers, or for
	// decals the second layer's alpha lays it over the first.
	gl::onSecondUnit(
	    [this]
	    {
		    if (Decal)
			    gl::interpolateByAlpha(GL_TEXTURE, GL_PREVIOUS, GL_TEXTURE);
		    else
			    gl::interpolateByAlpha(GL_PREVIOUS, GL_TEXTURE, GL_PRIMARY_COLOR);
	    });
}

void CCommonGLMaterialRenderer_SOLID_2_LAYER::onUnsetMaterial()
{
	if (!hasMultitexture())
		return;
	gl::onSecondUnit(gl::endInterpolation);
}
} // namespace zov::video
