#pragma once

// The video driver of the handheld's OpenGL ES 1.1 context: the common GL
// layer plus its texture class, its material renderer table, presentation
// and stencil shadows.
#include "video/CCommonGLDriver.h"

namespace zov::video
{
class COpenGLESDriver : public CCommonGLDriver
{
public:
	COpenGLESDriver(const SZovCreationParameters& params, io::IFileSystem* fileSystem,
	                CZovDeviceIPhoneOS* device);
	~COpenGLESDriver() override;

	void drawStencilShadowVolume(const core::vector3df* triangles, s32 count, bool zfail = true) override;
	void drawStencilShadow(bool clearStencilBuffer = false, SColor leftUpEdge = SColor(0, 0, 0, 0),
	                       SColor rightUpEdge = SColor(0, 0, 0, 0), SColor leftDownEdge = SColor(0, 0, 0, 0),
	                       SColor rightDownEdge = SColor(0, 0, 0, 0)) override;
	E_DRIVER_KIND getDriverType() const override { return EDK_OGLES1_DRIVER; }

	// A texture of the image (the caller owns it).
	ITexture* createDeviceDependentTexture(IImage* image, const c8* name) override;
	// A texture of a BTEX file, or null when the file gives no valid texture.
	ITexture* createDeviceDependentNativeTextureFromFile(io::IReadFile* file, const c8* name,
	                                                     bool flag) override;
	// A render target with a depth render buffer (the flags are not used).
	ITexture* createDeviceDependentRTTexture(const core::dimension2d<s32>& size, const c8* name, bool flag1,
	                                         bool flag2) override;
	// Renderers for the 27 built-in material types, in type order.
	void createMaterialRenderers() override;
};

// The driver for the current GL context, or null when its start-up fails
// (the caller owns the driver).
IVideoDriver* createOpenGLES1Driver(const SZovCreationParameters& params, io::IFileSystem* fileSystem,
                                    CZovDeviceIPhoneOS* device);
} // namespace zov::video
