/*
 * Cuts a texture out by its alpha: a fragment is either kept whole or dropped, with no blending.
 */
#include "CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL_REF.h"

#include "CommonGLCombiners.h"
#include "video/CCommonGLDriver.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL_REF::onSetMaterial(const SMaterial& material,
                                                                            const SMaterial& lastMaterial,
                                                                            bool resetAllRenderstates,
                                                                            IMaterialRendererServices*)
{
	setTexturesAndBasicStates(material, lastMaterial, resetAllRenderstates, 1);
	if (!needsSetUp(material, lastMaterial, resetAllRenderstates))
		return;
	// Replacing the alpha keeps the vertex alpha out of the test, so a faded vertex colour does
	// not change the outline.
	gl::modulateColourReplaceAlpha(GL_TEXTURE, GL_PREVIOUS, GL_TEXTURE);
	// The comparison (greater than 0.5) is set once by the driver.
	glEnable(GL_ALPHA_TEST);
}

void CCommonGLMaterialRenderer_TRANSPARENT_ALPHA_CHANNEL_REF::onUnsetMaterial()
{
	// Left on, the test would drop fragments of later materials as well.
	glDisable(GL_ALPHA_TEST);
}
} // namespace zov::video
