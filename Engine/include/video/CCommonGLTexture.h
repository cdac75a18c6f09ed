#pragma once

// A texture on OpenGL ES 1.1: a GL texture object with its sampler state.
// Made from a software image, which is uploaded (rounded up to powers of two
// when the context needs it) as 32-bit RGBA; no pixels are kept in memory.
#include "video/ITexture.h"

namespace zov::video
{
class CCommonGLDriver;
class IImage;

class CCommonGLTexture : public ITexture
{
public:
	// Uploads the image; the texture is invalid (GL name 0) without one.
	CCommonGLTexture(IImage* image, const char* name, CCommonGLDriver* driver);
	~CCommonGLTexture() override;

	CCommonGLTexture(const CCommonGLTexture&) = delete;
	CCommonGLTexture& operator=(const CCommonGLTexture&) = delete;

	// Null: no pixels are kept after the upload.
	void* lock(bool readOnly = false) override;
	void unlock() override {}
	const core::dimension2d<s32>& getOriginalSize() const override { return OriginalSize; }
	// The size in GL.
	const core::dimension2d<s32>& getSize() const override { return Size; }
	E_DRIVER_KIND getDriverType() const override { return EDK_COMMON_GL; }
	u32 getPitch() const override { return 0; }
	void regenerateMipMapLevels() override {}

	bool isValid() const { return TextureName != 0; }
	u32 getOpenGLTextureName() const { return TextureName; }
	// Applies the sampler settings marked dirty to the bound texture.
	void updateParameters() const;

protected:
	core::dimension2d<s32> OriginalSize;
	core::dimension2d<s32> Size;
	CCommonGLDriver* Driver;
	u32 TextureName = 0;
};
} // namespace zov::video
