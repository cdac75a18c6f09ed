/*
 * Creates GL ES textures from images, BTEX files or bare sizes (render targets), and keeps GL's
 * copy and the pixels in memory in step. Set-up code binds on stage 0 between bindForSetUp and
 * restoreDriverStage, because raw GL binds go past the driver's own record of its stages. Uploads
 * from images run through copyTexture and uploadLevel; a lock either uses the kept image or reads
 * the pixels back through a frame buffer, and unlock uploads them again. Filter and wrap settings
 * are only recorded with dirty flags until updateParameters sends them to GL.
 */
#include "video/CCommonGLTexture.h"

#include "GLFramebufferFunctions.h"
#include "io/IReadFile.h"
#include "os/Printer.h"
#include "scene/CBatchBuffer.h"
#include "video/CBTexFile.h"
#include "video/CCommonGLDriver.h"
#include "video/CImage.h"
#include "video/CPVRTCDecoder.h"
#include "video/ProcessBufferHeap.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace zov::video
{
namespace
{
// Indexed by the filter number: 0 and 1 sample level 0 only, 2 to 5 need mip-maps.
// updateParameters relies on this split.
const GLint FilterMap[6] = {GL_NEAREST,
                            GL_LINEAR,
                            GL_NEAREST_MIPMAP_NEAREST,
                            GL_LINEAR_MIPMAP_NEAREST,
                            GL_NEAREST_MIPMAP_LINEAR,
                            GL_LINEAR_MIPMAP_LINEAR};
// Indexed by the wrap mode; modes 1 to 3 all become clamp to edge, and updateParameters limits the
// index to 4.
const GLint WrapModeMap[5] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE,
                              GL_MIRRORED_REPEAT_OES};

// Filter 3 (linear, nearest mip-map) and the linear filter.
constexpr u8 MIPMAP_FILTER = 3;
constexpr u8 LINEAR_FILTER = 1;

// Depth texture format of GL_OES_depth_texture (absent from the ES 1 headers).
constexpr GLenum DEPTH_COMPONENT = 0x1902;

// Doubles from 1 until the value is reached: 100 gives 128, 64 stays 64, and 0 or less gives 1.
// The stop at 1 << 30 keeps the shift from overflowing a signed 32-bit number.
s32 nextPowerOfTwo(s32 value)
{
	s32 p = 1;
	while (p < value && p < (1 << 30))
		p <<= 1;
	return p;
}

// Clears the GL error flags left by earlier calls, so the next check sees only
// the call it follows.
void clearGLErrors()
{
	// The limit of 16 keeps the loop finite should GL go on reporting errors.
	for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i)
	{
	}
}

// Chooses the format to upload in two steps: the options first settle 16 or 32 bits, then
// EDO_TEXTURE_NO_ALPHA swaps the result for its counterpart without alpha. With the 16-bit option
// and no alpha, R8G8B8 becomes A1R5G5B5 and then R5G6B5.
ECOLOR_FORMAT getBestColorFormat(ECOLOR_FORMAT format, const CCommonGLDriver* driver)
{
	ECOLOR_FORMAT best = ECF_A8R8G8B8;
	switch (format)
	{
	case ECF_A1R5G5B5:
	case ECF_R5G6B5:
		best = driver->getOption(EDO_TEXTURE_32_BIT) ? ECF_A8R8G8B8 : ECF_A1R5G5B5;
		break;
	case ECF_R8G8B8:
	case ECF_A8R8G8B8:
		best = (driver->getOption(EDO_TEXTURE_16_BIT) || driver->getOption(EDO_TEXTURE_SMALL)) ? ECF_A1R5G5B5
		                                                                                       : ECF_A8R8G8B8;
		break;
	// Alpha-only images ignore every option, the one against alpha included, since alpha is all
	// they hold.
	case ECF_A8:
		best = ECF_A8;
		break;
	default:
		break;
	}
	if (driver->getOption(EDO_TEXTURE_NO_ALPHA))
	{
		if (best == ECF_A8R8G8B8)
			best = ECF_R8G8B8;
		else if (best == ECF_A1R5G5B5)
			best = ECF_R5G6B5;
	}
	return best;
}

// GL formats of a plain BTEX pixel format (internal = upload format).
bool plainBTexFormat(u32 format, u32& internal, u32& type)
{
	switch (format)
	{
	// Both 1555 layouts share one GL type; loadBTex rotates the ARGB one before it uploads.
	case CBTexFile::EPF_ARGB_1555:
	case CBTexFile::EPF_RGBA_5551:
		internal = GL_RGBA;
		type = GL_UNSIGNED_SHORT_5_5_5_1;
		return true;
	case CBTexFile::EPF_RGBA_4444:
		internal = GL_RGBA;
		type = GL_UNSIGNED_SHORT_4_4_4_4;
		return true;
	case CBTexFile::EPF_RGBA_8888:
		internal = GL_RGBA;
		type = GL_UNSIGNED_BYTE;
		return true;
	case CBTexFile::EPF_RGB_565:
		internal = GL_RGB;
		type = GL_UNSIGNED_SHORT_5_6_5;
		return true;
	case CBTexFile::EPF_RGB_888:
		internal = GL_RGB;
		type = GL_UNSIGNED_BYTE;
		return true;
	case CBTexFile::EPF_I_8:
		internal = GL_LUMINANCE;
		type = GL_UNSIGNED_BYTE;
		return true;
	case CBTexFile::EPF_AI_88:
		internal = GL_LUMINANCE_ALPHA;
		type = GL_UNSIGNED_BYTE;
		return true;
	// Compressed formats end up here too: loadBTex chooses their GL formats itself.
	default:
		return false;
	}
}

// A1R5G5B5 (alpha in the top bit) to the RGBA5551 GL takes (alpha in the low bit).
void swizzle1555(const u8* source, u8* target, u64 count)
{
	for (u64 i = 0; i < count; ++i)
	{
		u16 v;
		std::memcpy(&v, source + i * 2, 2);
		// Rotates left by one bit: 0x8001 (alpha set, blue 1) becomes 0x0003, alpha now in bit 0
		// and blue from bit 1. The cast drops the bit shifted out at the top.
		const u16 out = static_cast<u16>((v << 1) | (v >> 15));
		std::memcpy(target + i * 2, &out, 2);
	}
}

// A8R8G8B8 words (bytes B, G, R, A) to the R, G, B, A bytes GL takes.
void swizzle8888(const u8* source, u8* target, u64 count)
{
	// Source and target must not overlap: in place, the first write would destroy the blue byte
	// before it is copied.
	for (u64 i = 0; i < count; ++i)
	{
		target[i * 4] = source[i * 4 + 2];
		target[i * 4 + 1] = source[i * 4 + 1];
		target[i * 4 + 2] = source[i * 4];
		target[i * 4 + 3] = source[i * 4 + 3];
	}
}

// A scratch copy of `count` pixels in the order GL takes (2 bytes: A1R5G5B5,
// 4 bytes: A8R8G8B8); the caller releases `scratch`.
const u8* swizzledCopy(const u8* data, u64 count, u32 bytesPerPixel, void*& scratch)
{
	// Comes from the process buffer heap, so it goes back through releaseProcessBuffer, not
	// delete. The size is passed as an int, so callers must keep the byte count within that range.
	scratch = allocProcessBuffer(static_cast<int>(count * bytesPerPixel));
	if (bytesPerPixel == 2)
		swizzle1555(data, static_cast<u8*>(scratch), count);
	else
		swizzle8888(data, static_cast<u8*>(scratch), count);
	return static_cast<const u8*>(scratch);
}

// Tightly packed rows for the uploads of its scope; GL's former unpack
// alignment comes back at its end.
class ScopedUnpackAlignment
{
public:
	ScopedUnpackAlignment()
	{
		// GL's initial alignment of 4 expects each row padded to a multiple of 4: a row of three
		// RGB pixels, 9 bytes, would be read as 12 and shift all later rows.
		glGetIntegerv(GL_UNPACK_ALIGNMENT, &Saved);
		if (Saved != 1)
			glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	}
	~ScopedUnpackAlignment()
	{
		if (Saved != 1)
			glPixelStorei(GL_UNPACK_ALIGNMENT, Saved);
	}
	// A copy would restore the alignment a second time, possibly in the middle of another scope.
	ScopedUnpackAlignment(const ScopedUnpackAlignment&) = delete;
	ScopedUnpackAlignment& operator=(const ScopedUnpackAlignment&) = delete;

private:
	GLint Saved = 4;
};

// A copy of `source` in `format`, pixel by pixel, so every pair of formats converts.
IImage* convertImage(IImage* source, ECOLOR_FORMAT format)
{
	// The result is a new image whose reference belongs to the caller, even when the formats are
	// equal.
	const core::dimension2d<s32>& size = source->getDimension();
	CImage* out = new CImage(format, size);
	if (source->getColorFormat() == format)
	{
		std::memcpy(out->lock(), source->lock(), out->getImageDataSizeInBytes());
		source->unlock();
		return out;
	}
	for (s32 y = 0; y < size.Height; ++y)
		for (s32 x = 0; x < size.Width; ++x)
			out->setPixel(static_cast<u32>(x), static_cast<u32>(y),
			              source->getPixel(static_cast<u32>(x), static_cast<u32>(y)));
	return out;
}

// Swaps row i with row height - 1 - i.
void mirrorRows(IImage* image)
{
	const u32 pitch = image->getPitch();
	const s32 height = image->getDimension().Height;
	u8* pixels = static_cast<u8*>(image->lock());
	u8* row = static_cast<u8*>(allocProcessBuffer(static_cast<int>(pitch)));
	// With 5 rows it swaps 0 with 4 and 1 with 3; the middle row stays. Running it twice gives
	// back the first order, which unlock makes use of.
	for (s32 i = 0; i < height / 2; ++i)
	{
		u8* a = pixels + static_cast<u64>(i) * pitch;
		u8* b = pixels + static_cast<u64>(height - 1 - i) * pitch;
		std::memcpy(row, a, pitch);
		std::memcpy(a, b, pitch);
		std::memcpy(b, row, pitch);
	}
	releaseProcessBuffer(row);
	image->unlock();
}
} // namespace

// --- Construction ---

CCommonGLTexture::CCommonGLTexture(IImage* image, const char* name, CCommonGLDriver* driver)
    : ITexture(name), Driver(driver), InternalFormat(GL_RGBA), PixelFormat(GL_BGRA_EXT),
      PixelType(GL_UNSIGNED_BYTE)
{
	if (!image)
	{
		os::Printer::log("No image for OpenGL texture.", ELL_ERROR);
		return;
	}
	OriginalSize = image->getDimension();
	if (OriginalSize.Width <= 0 || OriginalSize.Height <= 0)
	{
		os::Printer::log("Invalid size of image for OpenGL Texture.", ELL_ERROR);
		return;
	}
	TextureSize = OriginalSize;
	// Without NPOT support both sides grow to a power of two: 100x60 is stored as 128x64 while
	// OriginalSize stays 100x60.
	if (!Driver->queryFeature(EVDF_TEXTURE_NPOT))
		TextureSize =
		    core::dimension2d<s32>(nextPowerOfTwo(TextureSize.Width), nextPowerOfTwo(TextureSize.Height));

	const ECOLOR_FORMAT format = getBestColorFormat(image->getColorFormat(), Driver);
	// Alpha-only textures cannot be attached to a frame buffer, and without
	// frame buffers nothing can be read back: those keep their pixels.
	KeepsImage = format == ECF_A8 || !Driver->queryFeature(EVDF_RENDER_TARGET_TEXTURE) ||
	             !getGLFramebufferFunctions().complete();
	if (TextureSize != OriginalSize)
	{
		// Scaled in the source's own format, then converted.
		CImage* scaled = new CImage(image->getColorFormat(), TextureSize);
		image->copyToScaling(scaled);
		Image = convertImage(scaled, format);
		scaled->drop();
	}
	else if (image->getColorFormat() == format && !KeepsImage)
	{
		// The source can be shared because it is only read for the upload and then dropped. A
		// texture that keeps its image takes a copy instead, so a later lock cannot write into the
		// caller's pixels.
		Image = image;
		Image->grab();
	}
	else
		Image = convertImage(image, format);

	setHasMipMaps(Driver->getOption(EDO_CREATE_MIPMAPS));
	// Runs before the name exists, so it only saves stage 0 and selects the unit; copyTexture
	// binds the new texture.
	bindForSetUp();
	GLuint textureName = 0;
	glGenTextures(1, &textureName);
	TextureName = textureName;
	const bool uploaded = copyTexture(true);
	// Must come before restoreDriverStage, which looks at TextureName to decide what may be bound
	// again.
	if (!uploaded)
		deleteGLObjects();
	restoreDriverStage();
	// Pixels that a lock can read back from GL need no second copy in memory.
	if (!KeepsImage || !uploaded)
	{
		Image->drop();
		Image = nullptr;
	}
}

CCommonGLTexture::CCommonGLTexture(io::IReadFile* file, const char* name, CCommonGLDriver* driver)
    : ITexture(name), Driver(driver), InternalFormat(GL_RGBA), PixelFormat(GL_BGRA_EXT),
      PixelType(GL_UNSIGNED_BYTE)
{
	// Set ahead of the load, because loadBTex only ever switches the flag off, when the file's
	// levels do not form a full chain.
	setHasMipMaps(Driver->getOption(EDO_CREATE_MIPMAPS));
	if (!loadBTex(file))
	{
		OriginalSize = TextureSize = core::dimension2d<s32>(0, 0);
		setHasMipMaps(false);
	}
}

// Builds a frame buffer from a colour texture and a depth part, which is a renderbuffer or, with
// depthTexture, a texture that can be sampled. If the frame buffer cannot be completed but the
// colour texture was allocated, that texture stays, and the target works by copying from the
// screen in unbindRTT.
CCommonGLTexture::CCommonGLTexture(const core::dimension2d<s32>& size, const char* name,
                                   CCommonGLDriver* driver, bool depthTexture, bool, bool)
    : ITexture(name), Driver(driver), InternalFormat(GL_RGBA), PixelFormat(GL_RGBA),
      PixelType(GL_UNSIGNED_BYTE)
{
	OriginalSize = TextureSize = size;
	setIsRenderTarget(true);
	const SGLFramebufferFunctions& fbo = getGLFramebufferFunctions();
	if (size.Width <= 0 || size.Height <= 0 || !fbo.complete())
	{
		os::Printer::log("Could not create render target texture.", ELL_ERROR);
		return;
	}
	// The frame buffer bound now may not be 0, so it is remembered and bound again at the end.
	GLint previousFrameBuffer = 0;
	glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &previousFrameBuffer);
	GLuint name32 = 0;

	bindForSetUp();
	if (!depthTexture)
	{
		fbo.genRenderbuffers(1, &name32);
		DepthName = name32;
		fbo.bindRenderbuffer(GL_RENDERBUFFER_OES, DepthName);
		fbo.renderbufferStorage(GL_RENDERBUFFER_OES, GL_DEPTH_COMPONENT16_OES, size.Width, size.Height);
		fbo.bindRenderbuffer(GL_RENDERBUFFER_OES, 0);
	}
	else
	{
		// A depth texture, packed with stencil where the context can.
		DepthIsTexture = 1;
		glGenTextures(1, &name32);
		DepthName = name32;
		glBindTexture(GL_TEXTURE_2D, DepthName);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
		if (Driver->queryOpenGLFeature(ZOV_EXT_packed_depth_stencil) ||
		    Driver->queryOpenGLFeature(ZOV_OES_packed_depth_stencil))
		{
			glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_STENCIL_OES, size.Width, size.Height, 0,
			             GL_DEPTH_STENCIL_OES, GL_UNSIGNED_INT_24_8_OES, nullptr);
			// Depth and stencil are then one GL object under two names; deletion compares the
			// names so as not to delete it twice.
			StencilName = DepthName;
		}
		else
			glTexImage2D(GL_TEXTURE_2D, 0, DEPTH_COMPONENT, size.Width, size.Height, 0, DEPTH_COMPONENT,
			             GL_UNSIGNED_SHORT, nullptr);
	}

	fbo.genFramebuffers(1, &name32);
	FrameBufferName = name32;
	fbo.bindFramebuffer(GL_FRAMEBUFFER_OES, FrameBufferName);
	setWrap(ETC_CLAMP);

	glGenTextures(1, &name32);
	TextureName = name32;
	glBindTexture(GL_TEXTURE_2D, TextureName);
	// An error left from the depth set-up would otherwise count as a failure of the colour
	// texture.
	clearGLErrors();
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.Width, size.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
	const bool allocated = glGetError() == GL_NO_ERROR;
	setMinFilter(LINEAR_FILTER);
	// Set in GL at once: its initial minifying filter uses mip-maps, and with level 0 alone the
	// texture would be incomplete as an attachment.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

	fbo.framebufferTexture2D(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, TextureName, 0);
	if (DepthIsTexture)
	{
		fbo.framebufferTexture2D(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_TEXTURE_2D, DepthName, 0);
		if (StencilName)
			fbo.framebufferTexture2D(GL_FRAMEBUFFER_OES, GL_STENCIL_ATTACHMENT_OES, GL_TEXTURE_2D,
			                         StencilName, 0);
	}
	else
		fbo.framebufferRenderbuffer(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES,
		                            DepthName);

	// The status check looks at the bound frame buffer, so it must run before the previous one is
	// bound again.
	if (!allocated || !checkFBOStatus())
	{
		std::printf("FBO=%u, Color=%u, Depth=%u, Stencil=%u\n", FrameBufferName, TextureName, DepthName,
		            StencilName);
		name32 = FrameBufferName;
		fbo.deleteFramebuffers(1, &name32);
		name32 = DepthName;
		if (DepthIsTexture)
			glDeleteTextures(1, &name32);
		else
			fbo.deleteRenderbuffers(1, &name32);
		if (StencilName && StencilName != DepthName)
		{
			name32 = StencilName;
			glDeleteTextures(1, &name32);
		}
		// A FrameBufferName of 0 is what makes bindRTT and unbindRTT take the path without a frame
		// buffer.
		FrameBufferName = DepthName = StencilName = 0;
		if (!allocated)
		{
			name32 = TextureName;
			glDeleteTextures(1, &name32);
			TextureName = 0;
		}
	}
	fbo.bindFramebuffer(GL_FRAMEBUFFER_OES, static_cast<GLuint>(previousFrameBuffer));
	restoreDriverStage();
}

CCommonGLTexture::~CCommonGLTexture()
{
	if (Driver)
	{
		// Nothing the driver keeps may point at this texture any more: pending
		// batched geometry that uses it is drawn now, the stages it is bound to
		// are emptied and a render target gives the screen back.
		const scene::CBatchBuffer* batch = Driver->getDynamicBatch();
		if (batch)
			for (u32 i = 0; i < MATERIAL_MAX_TEXTURES; ++i)
				if (batch->getMaterial().getTexture(i) == this)
				{
					Driver->flush();
					// One flush is enough, even when the texture sits in several layers of the
					// batch.
					break;
				}
		if (Driver->getRenderTarget() == this)
			Driver->setRenderTarget(nullptr, 0);
		for (u32 i = 0; i < MATERIAL_MAX_TEXTURES; ++i)
			if (Driver->getCurrentTexture(i) == this)
				Driver->setTexture(i, nullptr);
	}
	// Comes after the flush above, which still draws with these GL objects.
	deleteGLObjects();
	if (Image)
		Image->drop();
}

// Copes with a half-built texture: names that are 0 are skipped, and the frame buffer functions
// are tested because the context may lack them. All names end as 0, so a second call does nothing.
void CCommonGLTexture::deleteGLObjects()
{
	const SGLFramebufferFunctions& fbo = getGLFramebufferFunctions();
	GLuint name = 0;
	if (FrameBufferName && fbo.deleteFramebuffers)
	{
		name = FrameBufferName;
		fbo.deleteFramebuffers(1, &name);
	}
	if (DepthName)
	{
		name = DepthName;
		// Renderbuffers and textures have separate name spaces in GL, so the wrong delete call
		// would free some other object with the same number.
		if (DepthIsTexture)
			glDeleteTextures(1, &name);
		else if (fbo.deleteRenderbuffers)
			fbo.deleteRenderbuffers(1, &name);
	}
	if (StencilName && StencilName != DepthName)
	{
		name = StencilName;
		glDeleteTextures(1, &name);
	}
	if (TextureName)
	{
		name = TextureName;
		glDeleteTextures(1, &name);
	}
	FrameBufferName = DepthName = StencilName = TextureName = 0;
}

// Opens a set-up section that restoreDriverStage must close. There is a single slot for the saved
// texture, so sections cannot be nested. Unit 0 is made active first because glBindTexture works
// on the active unit.
void CCommonGLTexture::bindForSetUp()
{
	SavedStage0 = Driver->getCurrentTexture(0);
	glActiveTexture(GL_TEXTURE0);
	glBindTexture(GL_TEXTURE_2D, TextureName);
}

void CCommonGLTexture::restoreDriverStage()
{
	const ITexture* saved = SavedStage0;
	SavedStage0 = nullptr;
	// Emptying the stage first makes the next call a real change; the driver's record may still
	// name the saved texture although GL has another one bound.
	Driver->setTexture(0, nullptr);
	// If this texture was the one bound and its GL object has since been deleted, the stage stays
	// empty.
	Driver->setTexture(0, saved == this && !TextureName ? nullptr : saved);
}

// --- Image upload ---

bool CCommonGLTexture::copyTexture(bool newTexture)
{
	// Uploads Image to level 0 and, where GL does not generate them, the smaller levels. Callers
	// wrap it in bindForSetUp and restoreDriverStage. With newTexture the storage is defined;
	// otherwise the pixels are replaced in storage of the same size and format.
	glBindTexture(GL_TEXTURE_2D, TextureName);
	if (!Image)
	{
		os::Printer::log("No image for OpenGL texture to upload", ELL_ERROR);
		return false;
	}
	const ECOLOR_FORMAT format = Image->getColorFormat();
	switch (format)
	{
	case ECF_A1R5G5B5:
		InternalFormat = PixelFormat = GL_RGBA;
		PixelType = GL_UNSIGNED_SHORT_5_5_5_1;
		break;
	case ECF_R5G6B5:
		InternalFormat = PixelFormat = GL_RGB;
		PixelType = GL_UNSIGNED_SHORT_5_6_5;
		break;
	case ECF_R8G8B8:
		InternalFormat = PixelFormat = GL_RGB;
		PixelType = GL_UNSIGNED_BYTE;
		break;
	case ECF_A8R8G8B8:
		// The memory order B, G, R, A goes up unchanged where the context takes
		// it; elsewhere it is swizzled to R, G, B, A on upload.
		InternalFormat = PixelFormat =
		    Driver->queryOpenGLFeature(ZOV_EXT_texture_format_BGRA8888) ? GL_BGRA_EXT : GL_RGBA;
		PixelType = GL_UNSIGNED_BYTE;
		break;
	case ECF_A8:
		InternalFormat = PixelFormat = GL_ALPHA;
		PixelType = GL_UNSIGNED_BYTE;
		break;
	default:
		os::Printer::log("Unsupported texture format", ELL_ERROR);
		return false;
	}

	const core::dimension2d<s32>& size = Image->getDimension();
	bool ok;
	if (newTexture)
	{
		if (hasMipMaps() && Driver->queryFeature(EVDF_MIPMAP_GENERATION))
		{
			// Must be set before level 0 goes up, since GL builds the other levels when level 0 is
			// specified.
			glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
			HardwareMipMaps = 1;
		}
		else
			HardwareMipMaps = 0;
		setMinFilter(hasMipMaps() ? MIPMAP_FILTER : LINEAR_FILTER);
		setMagFilter(LINEAR_FILTER);
		ok = uploadLevel(0, size.Width, size.Height, Image->lock(), format, false);
	}
	else
		ok = uploadLevel(0, size.Width, size.Height, Image->lock(), format, true);
	// Software levels follow every change of level 0 (GL redoes its own).
	if (ok && hasMipMaps() && !HardwareMipMaps)
		ok = uploadMipMaps();
	Image->unlock();
	return ok;
}

// Uploads one level to the bound texture, converting the pixel order into a scratch copy where GL
// needs it. It uses the formats copyTexture has set, so it cannot run before them. With replace
// the level must already exist in this size.
bool CCommonGLTexture::uploadLevel(s32 level, s32 width, s32 height, const void* pixels, ECOLOR_FORMAT format,
                                   bool replace)
{
	const u64 count = static_cast<u64>(width) * static_cast<u64>(height);
	const u8* data = static_cast<const u8*>(pixels);
	void* scratch = nullptr;
	if (format == ECF_A1R5G5B5)
		data = swizzledCopy(data, count, 2, scratch);
	else if (format == ECF_A8R8G8B8 && PixelFormat == GL_RGBA)
		data = swizzledCopy(data, count, 4, scratch);

	// The inner scope restores the unpack alignment straight after the upload; the error is kept
	// outside it so the scratch buffer is released on failure too.
	GLenum error;
	{
		const ScopedUnpackAlignment packed;
		clearGLErrors();
		if (replace)
			glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, PixelFormat, PixelType, data);
		else
			glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(InternalFormat), width, height, 0,
			             PixelFormat, PixelType, data);
		error = glGetError();
	}
	if (scratch)
		releaseProcessBuffer(scratch);
	if (error != GL_NO_ERROR)
	{
		char text[96];
		std::snprintf(text, sizeof(text), "Could not upload texture level %d (GL error 0x%X).", level, error);
		os::Printer::log(text, getName().c_str(), ELL_ERROR);
		return false;
	}
	return true;
}

// Scales the image down for level 1 onwards until both sides are 1: 8x2 gives 4x1, 2x1 and 1x1.
// Returns true when there is nothing to do, so callers see false only for a failed upload.
bool CCommonGLTexture::uploadMipMaps()
{
	if (HardwareMipMaps || !hasMipMaps() || !Image)
		return true;
	const core::dimension2d<s32> size = Image->getDimension();
	if (size.Width <= 1 && size.Height <= 1)
		return true;
	const ECOLOR_FORMAT format = Image->getColorFormat();
	// Sized for level 0, so every smaller level fits and one buffer serves the whole loop.
	void* buffer = allocProcessBuffer(static_cast<int>(Image->getImageDataSizeInBytes()));
	s32 width = size.Width;
	s32 height = size.Height;
	bool ok = true;
	for (s32 level = 1; ok && (width > 1 || height > 1); ++level)
	{
		// A side that has reached 1 stays there while the other goes on halving.
		width = std::max(width / 2, 1);
		height = std::max(height / 2, 1);
		// Each level is scaled from the full image, not from the level before, so losses do not
		// add up.
		Image->copyToScaling(buffer, width, height, format, 0);
		ok = uploadLevel(level, width, height, buffer, format, false);
	}
	releaseProcessBuffer(buffer);
	Image->unlock();
	return ok;
}

void CCommonGLTexture::regenerateMipMapLevels()
{
	// Without pixels in memory there is nothing to scale from, so a texture that keeps no image is
	// left as it is unless it is locked.
	if (HardwareMipMaps || !hasMipMaps() || !Image || !TextureName)
		return;
	bindForSetUp();
	uploadMipMaps();
	restoreDriverStage();
}

// --- BTEX files ---

bool CCommonGLTexture::loadBTex(io::IReadFile* file)
{
	// Chooses the GL formats from the file's header, uploads the stored levels one by one, then
	// sets sizes and filters. False means no GL object is left behind, and the constructor then
	// sets the size to 0x0.
	CBTexFile btex;
	if (!btex.read(file))
		return false;

	const u32 format = btex.getPixelFormat();
	const bool twoBits = format == CBTexFile::EPF_PVRTC_2;
	// PVRTC goes up compressed where the context decodes it, else as RGBA8
	// decoded here.
	const bool decodePVRTC =
	    btex.isCompressed() && !Driver->queryOpenGLFeature(ZOV_IMG_texture_compression_pvrtc);
	if (btex.isCompressed() && !decodePVRTC)
	{
		if (twoBits)
			InternalFormat =
			    btex.hasAlpha() ? GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG : GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG;
		else
			InternalFormat =
			    btex.hasAlpha() ? GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG : GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG;
		PixelFormat = InternalFormat;
		// Compressed uploads pass no pixel type to GL.
		PixelType = 0;
	}
	else if (decodePVRTC)
	{
		InternalFormat = PixelFormat = GL_RGBA;
		PixelType = GL_UNSIGNED_BYTE;
	}
	else
	{
		plainBTexFormat(format, InternalFormat, PixelType);
		// GL ES 1 wants the internal format and the upload format to be equal.
		PixelFormat = InternalFormat;
	}

	bindForSetUp();
	GLuint textureName = 0;
	glGenTextures(1, &textureName);
	TextureName = textureName;
	glBindTexture(GL_TEXTURE_2D, TextureName);
	bool ok = true;
	{
		const ScopedUnpackAlignment packed;
		for (u32 i = 0; ok && i < btex.getLevelCount(); ++i)
		{
			const CBTexFile::SLevel& level = btex.getLevel(i);
			const u8* data = btex.getLevelData(i);
			void* scratch = nullptr;
			// Scratch sizes are ints: a level too large for one is refused, not wrapped.
			const u64 decodedBytes = static_cast<u64>(level.Width) * level.Height * 4;
			// Counted in 64 bits: a level of 32768x32768 decodes to 4294967296 bytes, which 32
			// bits would wrap to 0.
			if ((decodePVRTC && decodedBytes > static_cast<u64>(std::numeric_limits<int>::max())) ||
			    level.Size > static_cast<u32>(std::numeric_limits<int>::max()))
			{
				os::Printer::log("BTEX level too large to upload", file->getFileName(), ELL_ERROR);
				ok = false;
			}
			else if (decodePVRTC)
			{
				scratch = allocProcessBuffer(static_cast<int>(decodedBytes));
				ok = CPVRTCDecoder::decode(data, level.Size, level.Width, level.Height, twoBits,
				                           btex.hasAlpha(), static_cast<u8*>(scratch));
				data = static_cast<const u8*>(scratch);
			}
			else if (format == CBTexFile::EPF_ARGB_1555)
				data = swizzledCopy(data, level.Size / 2, 2, scratch);
			// A refused level or a failed decode skips the upload, yet still reaches the release
			// of its scratch buffer below.
			if (ok)
			{
				clearGLErrors();
				const GLsizei w = static_cast<GLsizei>(level.Width);
				const GLsizei h = static_cast<GLsizei>(level.Height);
				if (btex.isCompressed() && !decodePVRTC)
					glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), InternalFormat, w, h, 0,
					                       static_cast<GLsizei>(level.Size), data);
				else
					glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), static_cast<GLint>(InternalFormat), w,
					             h, 0, PixelFormat, PixelType, data);
				ok = glGetError() == GL_NO_ERROR;
			}
			if (scratch)
				releaseProcessBuffer(scratch);
		}
	}

	if (!ok)
	{
		os::Printer::log("Could not upload BTEX texture", file->getFileName(), ELL_ERROR);
		// Also sets TextureName to 0, so restoreDriverStage cannot bind the deleted texture again.
		deleteGLObjects();
		glBindTexture(GL_TEXTURE_2D, 0);
		restoreDriverStage();
		return false;
	}

	OriginalSize = TextureSize =
	    core::dimension2d<s32>(static_cast<s32>(btex.getWidth()), static_cast<s32>(btex.getHeight()));
	// Mip-mapped filtering needs every level down to 1x1, else GL leaves the
	// texture incomplete.
	u32 chain = 1;
	// Counts the halvings of the longer side: 256x64 needs 9 levels, from 256 down to 1.
	for (u32 side = std::max(btex.getWidth(), btex.getHeight()); side > 1; side >>= 1)
		++chain;
	// A file with only some of its levels, or just one, is sampled from level 0 alone.
	if (btex.getLevelCount() < 2 || btex.getLevelCount() != chain)
		setHasMipMaps(false);
	setMagFilter(LINEAR_FILTER);
	setMinFilter(hasMipMaps() ? MIPMAP_FILTER : LINEAR_FILTER);
	restoreDriverStage();
	return true;
}

// --- Locking ---

const core::dimension2d<s32>& CCommonGLTexture::getSize() const
{
	return Image ? Image->getDimension() : OriginalSize;
}

// Gives 0 while no pixels are in memory, as for a texture that keeps no image and is not locked.
u32 CCommonGLTexture::getPitch() const
{
	return Image ? Image->getPitch() : 0;
}

// Returns the pixels in memory, reading them back from GL first if no image is kept. Null means
// there is no GL texture, the format cannot be read back or the reading failed; the texture is
// then not locked, and unlock does nothing.
void* CCommonGLTexture::lock(bool readOnly)
{
	if (Image && Locked)
	{
		// A lock on a locked texture gives the same pixels. One lock for writing is enough to make
		// the final unlock upload.
		ReadOnlyLock = ReadOnlyLock && readOnly;
		return Image->lock();
	}
	if (!TextureName)
		return nullptr;
	if (!Image)
	{
		const ECOLOR_FORMAT format = getColorFormat();
		if (format != ECF_A8R8G8B8 && format != ECF_A1R5G5B5 && format != ECF_R5G6B5 && format != ECF_R8G8B8)
		{
			os::Printer::log("The texture's pixels cannot be read back for a lock.", getName().c_str(),
			                 ELL_ERROR);
			return nullptr;
		}
		// Uses the stored size, which may be larger than the original, because the read-back
		// covers the whole GL texture.
		Image = new CImage(format, TextureSize);
		if (!readBack(Image))
		{
			os::Printer::log("Could not read the texture's pixels back for a lock.", getName().c_str(),
			                 ELL_ERROR);
			// A leftover image would be taken for valid pixels by the next lock.
			Image->drop();
			Image = nullptr;
			return nullptr;
		}
		// Render targets hold their picture bottom row first.
		if (isRenderTarget())
			mirrorRows(Image);
	}
	ReadOnlyLock = readOnly;
	Locked = 1;
	return Image->lock();
}

void CCommonGLTexture::unlock()
{
	if (!Image || !Locked)
		return;
	Image->unlock();
	// After a read-only lock nothing is uploaded, so GL keeps its old picture.
	if (!ReadOnlyLock)
	{
		// lock turned the rows top first for the caller; GL needs them bottom first again.
		if (isRenderTarget())
			mirrorRows(Image);
		bindForSetUp();
		copyTexture(false);
		restoreDriverStage();
		// A kept image outlives the unlock, so it goes back to the top-first order the next lock
		// hands out.
		if (isRenderTarget() && KeepsImage)
			mirrorRows(Image);
	}
	ReadOnlyLock = 0;
	Locked = 0;
	// Dropping the image makes the next lock read GL's current pixels, including what was drawn in
	// the meantime.
	if (!KeepsImage)
	{
		Image->drop();
		Image = nullptr;
	}
}

// Reads the texture's pixels into the target, which must have the texture's stored size. GL ES 1
// has no call to read a texture directly, so the texture is attached to a frame buffer: its own if
// it is a render target, else a temporary one.
bool CCommonGLTexture::readBack(IImage* target)
{
	const SGLFramebufferFunctions& fbo = getGLFramebufferFunctions();
	if (!fbo.complete())
		return false;
	// Batched geometry not yet drawn could belong to this picture, so it is drawn before the
	// pixels are read.
	Driver->flush();
	GLint previous = 0;
	glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &previous);
	GLuint frameBuffer = FrameBufferName;
	if (!frameBuffer)
	{
		fbo.genFramebuffers(1, &frameBuffer);
		fbo.bindFramebuffer(GL_FRAMEBUFFER_OES, frameBuffer);
		fbo.framebufferTexture2D(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, TextureName, 0);
	}
	else
		fbo.bindFramebuffer(GL_FRAMEBUFFER_OES, frameBuffer);

	const s32 width = TextureSize.Width;
	const s32 height = TextureSize.Height;
	bool ok = fbo.checkFramebufferStatus(GL_FRAMEBUFFER_OES) == GL_FRAMEBUFFER_COMPLETE_OES;
	u8* rgba = nullptr;
	if (ok)
	{
		rgba = static_cast<u8*>(allocProcessBuffer(static_cast<int>(static_cast<u64>(width) * height * 4)));
		clearGLErrors();
		// RGBA bytes are the combination GL ES accepts for any frame buffer, and pixels of 4 bytes
		// need no row padding at the default pack alignment.
		glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
		ok = glGetError() == GL_NO_ERROR;
	}
	// Bound again on failure as well, and before the temporary frame buffer is deleted, since
	// deleting a bound one would switch GL to frame buffer 0.
	fbo.bindFramebuffer(GL_FRAMEBUFFER_OES, static_cast<GLuint>(previous));
	if (frameBuffer != FrameBufferName)
		fbo.deleteFramebuffers(1, &frameBuffer);
	if (ok)
		for (s32 y = 0; y < height; ++y)
			for (s32 x = 0; x < width; ++x)
			{
				const u8* p = rgba + (static_cast<u64>(y) * width + x) * 4;
				// SColor takes alpha first, while GL delivers it last. setPixel converts to the
				// target's format.
				target->setPixel(static_cast<u32>(x), static_cast<u32>(y), SColor(p[3], p[0], p[1], p[2]));
			}
	if (rgba)
		releaseProcessBuffer(rgba);
	return ok;
}

// --- Render targets ---

bool CCommonGLTexture::checkFBOStatus()
{
	// Tests whichever frame buffer is bound, so the caller has to bind its own beforehand.
	// Statuses without a text of their own still log the general error and give false.
	const GLenum status = getGLFramebufferFunctions().checkFramebufferStatus(GL_FRAMEBUFFER_OES);
	switch (status)
	{
	case GL_FRAMEBUFFER_COMPLETE_OES:
		return true;
	case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT_OES:
		os::Printer::log("FBO has one or several incomplete image attachments", ELL_ERROR);
		break;
	case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT_OES:
		os::Printer::log("FBO missing an image attachment", ELL_ERROR);
		break;
	case GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS_OES:
		os::Printer::log("FBO has one or several image attachments with different dimensions", ELL_ERROR);
		break;
	case GL_FRAMEBUFFER_INCOMPLETE_FORMATS_OES:
		os::Printer::log("FBO has one or several image attachments with different internal formats",
		                 ELL_ERROR);
		break;
	case GL_FRAMEBUFFER_UNSUPPORTED_OES:
		os::Printer::log("FBO format unsupported", ELL_ERROR);
		break;
	default:
		break;
	}
	os::Printer::log("FBO error", ELL_ERROR);
	return false;
}

// Directs drawing to this texture until unbindRTT. Without a frame buffer only the viewport
// changes: the picture is drawn on the screen's corner and copied from there afterwards.
void CCommonGLTexture::bindRTT()
{
	const core::dimension2d<s32>& size = getSize();
	glViewport(0, 0, size.Width, size.Height);
	if (FrameBufferName)
	{
		// The screen may itself be a frame buffer object (the view's): remember
		// it so that leaving the target draws there again.
		GLint screen = 0;
		glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &screen);
		ScreenFrameBuffer = static_cast<u32>(screen);
		getGLFramebufferFunctions().bindFramebuffer(GL_FRAMEBUFFER_OES, FrameBufferName);
	}
}

void CCommonGLTexture::unbindRTT()
{
	if (FrameBufferName)
	{
		// Uses the name saved by bindRTT, so the two calls must come in pairs.
		getGLFramebufferFunctions().bindFramebuffer(GL_FRAMEBUFFER_OES, ScreenFrameBuffer);
		return;
	}
	// Without a frame buffer the picture was drawn on the screen: take it over.
	bindForSetUp();
	const core::dimension2d<s32>& size = getSize();
	glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.Width, size.Height);
	restoreDriverStage();
}

void CCommonGLTexture::copyPixelsFromColorBuffer(const core::rect<s32>& area)
{
	if (!TextureName)
		return;
	// Level 0 keeps its size and format: the rectangle goes to its corner,
	// cut to the texture.
	const s32 width = std::min(area.getWidth(), TextureSize.Width);
	// A 300x200 area on a 256x256 texture is cut to 256x200. An empty or inverted rectangle ends
	// at the next test.
	const s32 height = std::min(area.getHeight(), TextureSize.Height);
	if (width <= 0 || height <= 0)
		return;
	bindForSetUp();
	glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, area.UpperLeftCorner.X, area.UpperLeftCorner.Y, width,
	                    height);
	restoreDriverStage();
}

// --- Sampler state ---

void CCommonGLTexture::updateParameters() const
{
	// Sends the settings marked dirty to the bound texture, so this texture must be bound on the
	// active unit when it is called.
	const u32 flags = getStateFlags();
	if (flags & ETSF_MIN_FILTER_DIRTY)
	{
		// Numbers beyond the table fall back to linear.
		u8 filter = getMinFilter() < 6 ? getMinFilter() : LINEAR_FILTER;
		// A mip-map filter on a texture without levels would leave it incomplete.
		if (!hasMipMaps() && filter >= 2)
			filter = (filter == 2 || filter == 4) ? 0 : 1;
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, FilterMap[filter]);
	}
	if (flags & ETSF_MAG_FILTER_DIRTY)
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, getMagFilter() == 0 ? GL_NEAREST : GL_LINEAR);
	if (flags & ETSF_WRAP_S_DIRTY)
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapModeMap[std::min<u8>(getWrapS(), 4)]);
	if (flags & ETSF_WRAP_T_DIRTY)
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapModeMap[std::min<u8>(getWrapT(), 4)]);
	if ((flags & ETSF_ANISOTROPY_DIRTY) && Driver->queryOpenGLFeature(ZOV_EXT_texture_filter_anisotropic))
		glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
		                std::min(getAnisotropy(), Driver->getMaxAnisotropy()));
	if ((flags & ETSF_LOD_BIAS_DIRTY) && Driver->queryOpenGLFeature(ZOV_EXT_texture_lod_bias))
		glTexEnvf(GL_TEXTURE_FILTER_CONTROL_EXT, GL_TEXTURE_LOD_BIAS_EXT, getLODBias());
	// The sampler state is a cache of what GL holds for this texture.
	const_cast<CCommonGLTexture*>(this)->setStateFlags(flags & ~u32(ETSF_DIRTY_MASK));
}
} // namespace zov::video
