/*
 * Adapts the common GL texture to OpenGL ES 1.1: the constructors forward an image, a file or a
 * render target size to the base class, and getColorFormat translates the stored GL format and
 * pixel type back into an engine colour format.
 */
#include "video/COpenGLESTexture.h"

#include "video/COpenGLESDriver.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

namespace zov::video
{
COpenGLESTexture::COpenGLESTexture(IImage* image, const char* name, COpenGLESDriver* driver)
    : CCommonGLTexture(image, name, driver)
{
}

COpenGLESTexture::COpenGLESTexture(io::IReadFile* file, const char* name, COpenGLESDriver* driver)
    : CCommonGLTexture(file, name, driver)
{
}

COpenGLESTexture::COpenGLESTexture(const core::dimension2d<s32>& size, const char* name,
                                   COpenGLESDriver* driver, bool depthTexture)
    : CCommonGLTexture(size, name, driver, depthTexture, false, false)
{
}

ECOLOR_FORMAT COpenGLESTexture::getColorFormat() const
{
	const u32 format = getGLInternalFormat();
	const u32 type = getGLPixelType();
	if (format == GL_RGB)
		return type == GL_UNSIGNED_SHORT_5_6_5 ? ECF_R5G6B5
		       : type == GL_UNSIGNED_BYTE      ? ECF_R8G8B8
		                                       : ECF_UNKNOWN;
	// Both channel orders give the same answer, so a caller cannot tell BGRA from RGBA by it.
	// Unsigned bytes yield ECF_A8R8G8B8 either way.
	if (format == GL_RGBA || format == GL_BGRA_EXT)
		return type == GL_UNSIGNED_SHORT_5_5_5_1 ? ECF_A1R5G5B5
		       : type == GL_UNSIGNED_BYTE        ? ECF_A8R8G8B8
		                                         : ECF_UNKNOWN;
	if (format == GL_ALPHA)
		return ECF_A8;
	return ECF_UNKNOWN;
}
} // namespace zov::video
