#include "video/CCommonGLTexture.h"

#include "os/Printer.h"
#include "video/CCommonGLDriver.h"
#include "video/IImage.h"
#include "video/ProcessBufferHeap.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

namespace zov::video
{
namespace
{
const GLint FilterMap[6] = {GL_NEAREST,
                            GL_LINEAR,
                            GL_NEAREST_MIPMAP_NEAREST,
                            GL_LINEAR_MIPMAP_NEAREST,
                            GL_NEAREST_MIPMAP_LINEAR,
                            GL_LINEAR_MIPMAP_LINEAR};

GLint wrapMode(u8 mode)
{
	switch (mode)
	{
	case ETC_CLAMP:
	case ETC_CLAMP_TO_EDGE:
	case ETC_CLAMP_TO_BORDER:
		return GL_CLAMP_TO_EDGE;
	case ETC_MIRROR:
		return GL_MIRRORED_REPEAT_OES;
	default:
		return GL_REPEAT;
	}
}

s32 nextPowerOfTwo(s32 value)
{
	s32 p = 1;
	while (p < value && p < (1 << 30))
		p <<= 1;
	return p;
}
} // namespace

CCommonGLTexture::CCommonGLTexture(IImage* image, const char* name, CCommonGLDriver* driver)
    : ITexture(name), Driver(driver)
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
	Size = OriginalSize;
	if (!driver || !driver->queryFeature(EVDF_TEXTURE_NPOT))
		Size = core::dimension2d<s32>(nextPowerOfTwo(Size.Width), nextPowerOfTwo(Size.Height));

	// A8R8G8B8 words (bytes B, G, R, A) turned into the R, G, B, A bytes GL takes.
	const u32 pixels = static_cast<u32>(Size.Width) * static_cast<u32>(Size.Height);
	u8* data = static_cast<u8*>(allocProcessBuffer(static_cast<int>(pixels * 4u)));
	image->copyToScaling(data, Size.Width, Size.Height, ECF_A8R8G8B8, static_cast<u32>(Size.Width) * 4u);
	for (u32 i = 0; i < pixels; ++i)
	{
		const u8 blue = data[i * 4];
		data[i * 4] = data[i * 4 + 2];
		data[i * 4 + 2] = blue;
	}

	// Upload without disturbing what the driver has bound on the active unit.
	GLint previous = 0;
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
	GLuint textureName = 0;
	glGenTextures(1, &textureName);
	TextureName = textureName;
	glBindTexture(GL_TEXTURE_2D, textureName);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Size.Width, Size.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
	updateParameters();
	glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
	releaseProcessBuffer(data);
}

CCommonGLTexture::~CCommonGLTexture()
{
	if (TextureName)
	{
		const GLuint name = TextureName;
		glDeleteTextures(1, &name);
	}
}

void* CCommonGLTexture::lock(bool)
{
	return nullptr;
}

void CCommonGLTexture::updateParameters() const
{
	const u32 flags = getStateFlags();
	if (flags & ETSF_MIN_FILTER_DIRTY)
	{
		u8 filter = getMinFilter() < 6 ? getMinFilter() : 1;
		// Without mip-maps a mip-map filter would leave the texture incomplete.
		if (!hasMipMaps() && filter >= 2)
			filter = (filter == 2 || filter == 4) ? 0 : 1;
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, FilterMap[filter]);
	}
	if (flags & ETSF_MAG_FILTER_DIRTY)
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, getMagFilter() == 0 ? GL_NEAREST : GL_LINEAR);
	if (flags & ETSF_WRAP_S_DIRTY)
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode(getWrapS()));
	if (flags & ETSF_WRAP_T_DIRTY)
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode(getWrapT()));
	if ((flags & ETSF_ANISOTROPY_DIRTY) && Driver &&
	    Driver->queryOpenGLFeature(ZOV_EXT_texture_filter_anisotropic))
		glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, getAnisotropy());
	// The sampler state is a cache of what GL holds for this texture.
	const_cast<CCommonGLTexture*>(this)->setStateFlags(flags & ~u32(ETSF_DIRTY_MASK));
}
} // namespace zov::video
