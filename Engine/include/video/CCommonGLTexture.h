#pragma once

// A texture on OpenGL ES 1.1: a GL texture object with its sampler state. Made
// from a software image (resized to powers of two when the context needs it,
// converted to a format GL takes, with mip-maps), from a native BTEX file (its
// own levels, PVRTC decoded in software where the context cannot take it) or
// as a render target (colour texture, frame buffer object, depth buffer).
// Textures keep no pixels: lock reads the current pixels back from GL through
// a frame buffer object, unlock uploads them again. Only textures GL cannot
// read back (alpha-only ones, or any without frame buffer objects) keep a copy.
#include "video/ITexture.h"

namespace zov::io
{
class IReadFile;
} // namespace zov::io

namespace zov::video
{
class CCommonGLDriver;
class IImage;

class CCommonGLTexture : public ITexture
{
public:
	// From an image; invalid (logged) without one, for an empty one or when GL
	// refuses the upload.
	CCommonGLTexture(IImage* image, const char* name, CCommonGLDriver* driver);
	// From a BTEX file; invalid (logged) when the file is malformed or GL
	// refuses a level.
	CCommonGLTexture(io::IReadFile* file, const char* name, CCommonGLDriver* driver);
	// A render target of `size`: a colour texture in a frame buffer object with
	// a depth render buffer (a depth texture with `depthTexture`). The last two
	// flags are not used.
	CCommonGLTexture(const core::dimension2d<s32>& size, const char* name, CCommonGLDriver* driver,
	                 bool depthTexture, bool, bool);
	~CCommonGLTexture() override;

	CCommonGLTexture(const CCommonGLTexture&) = delete;
	CCommonGLTexture& operator=(const CCommonGLTexture&) = delete;

	// The texture's current pixels, top row first, at its size in GL, in its
	// colour format; null (logged) when GL cannot give them back.
	void* lock(bool readOnly = false) override;
	// Uploads what was changed unless the lock was read-only.
	void unlock() override;
	const core::dimension2d<s32>& getOriginalSize() const override { return OriginalSize; }
	// The locked image's size while one is held, else the original size.
	const core::dimension2d<s32>& getSize() const override;
	E_DRIVER_KIND getDriverType() const override { return EDK_COMMON_GL; }
	// The locked image's pitch while one is held, else 0.
	u32 getPitch() const override;
	// Mip-map levels from the held image in software (nothing when GL makes them).
	void regenerateMipMapLevels() override;
	// Copies the colour buffer's rectangle into level 0.
	void copyPixelsFromColorBuffer(const core::rect<s32>& area) override;

	bool isValid() const { return TextureName != 0; }
	u32 getOpenGLTextureName() const { return TextureName; }
	// The size the texture has in GL (rounded up to powers of two when needed).
	const core::dimension2d<s32>& getTextureSize() const { return TextureSize; }
	u32 getGLInternalFormat() const { return InternalFormat; }
	u32 getGLPixelFormat() const { return PixelFormat; }
	u32 getGLPixelType() const { return PixelType; }
	u32 getFrameBufferName() const { return FrameBufferName; }
	// Mip-maps are made by GL.
	bool hasHardwareMipMaps() const { return HardwareMipMaps != 0; }

	// Applies the sampler settings marked dirty to the bound texture.
	void updateParameters() const;

	// Drawing goes into this render target: viewport of its size, its frame
	// buffer bound.
	void bindRTT();
	// Drawing goes back to the screen (without a frame buffer the screen is
	// copied into the texture first).
	void unbindRTT();

private:
	// Uploads the held image as level 0 (a new texture, or replaced in place).
	bool copyTexture(bool newTexture);
	// Uploads one level of pixels in the held image's format, converted to what GL takes.
	bool uploadLevel(s32 level, s32 width, s32 height, const void* pixels, ECOLOR_FORMAT format,
	                 bool replace);
	// Software mip-map levels from the held image (the texture is bound).
	bool uploadMipMaps();
	// Reads level 0 back through a frame buffer object into `target`.
	bool readBack(IImage* target);
	bool loadBTex(io::IReadFile* file);
	bool checkFBOStatus();
	void deleteGLObjects();
	// Binds the texture on stage 0 and then gives the driver's record of that
	// stage back to what was bound there.
	void bindForSetUp();
	void restoreDriverStage();

	core::dimension2d<s32> OriginalSize;
	CCommonGLDriver* Driver;
	IImage* Image = nullptr;
	u32 TextureName = 0;
	u32 InternalFormat;
	u32 PixelFormat;
	u32 PixelType;
	u32 FrameBufferName = 0;
	// The frame buffer that was bound when this target was set.
	u32 ScreenFrameBuffer = 0;
	u32 DepthName = 0;
	u32 StencilName = 0;
	u8 HardwareMipMaps = 0;
	u8 DepthIsTexture = 0;
	u8 ReadOnlyLock = 0;
	// The image stays after upload because GL could not give the pixels back.
	u8 KeepsImage = 0;
	// A lock is open (the held image is the lock's).
	u8 Locked = 0;
	core::dimension2d<s32> TextureSize;
	// What the driver had bound on stage 0 before a set-up.
	const ITexture* SavedStage0 = nullptr;
};
} // namespace zov::video
