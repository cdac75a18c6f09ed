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

	E_DRIVER_KIND getDriverType() const override { return EDK_OGLES1_DRIVER; }
	// Uploaded as 32-bit RGBA.
	ECOLOR_FORMAT getColorFormat() const override { return ECF_A8R8G8B8; }
};
} // namespace zov::video
