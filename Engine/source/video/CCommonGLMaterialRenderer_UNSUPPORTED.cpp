/*
 * Logs a warning each time such a material is set, and changes no GL state whatever the arguments.
 */
#include "CCommonGLMaterialRenderer_UNSUPPORTED.h"

#include "os/Printer.h"

namespace zov::video
{
void CCommonGLMaterialRenderer_UNSUPPORTED::onSetMaterial(const SMaterial&, const SMaterial&, bool,
                                                          IMaterialRendererServices*)
{
	os::Printer::log("Unsupported material renderer", ELL_WARNING);
}
} // namespace zov::video
