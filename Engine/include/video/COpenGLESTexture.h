#pragma once

// The texture the OpenGL ES 1.1 driver creates.
#include "video/CCommonGLTexture.h"

namespace zov::video
{
class COpenGLESDriver;

class COpenGLESTexture : public CCommonGLTexture
{
public:
	COpenGLESTexture(IImage* image, const char* name, COpenGLESDriver* driver);
	COpenGLESTexture(io::IReadFile* file, const char* name, COpenGLESDriver* driver);
	// A render target; the depth buffer is a texture with `depthTexture`.
	COpenGLESTexture(const core::dimension2d<s32>& size, const char* name, COpenGLESDriver* driver,
	                 bool depthTexture);

	E_DRIVER_KIND getDriverType() const override { return EDK_OGLES1_DRIVER; }
	// The engine format of the GL formats; ECF_UNKNOWN for those without one
	// (4444, luminance, compressed).
	ECOLOR_FORMAT getColorFormat() const override;
};
} // namespace zov::video
