#include "video/CImageLoaderPng.h"

#include "ImageLimits.h"
#include "core/zovMemory.h"
#include "os/Printer.h"
#include "video/CImage.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <png.h>

namespace zov::video
{
namespace
{
// Deflate never expands data by more than this factor; a header promising more raw
// bytes than its file could hold is corrupt.
constexpr u64 MaxDeflateRatio = 1032;
// Bounds of the largest chunk libpng may allocate for (the file's size in between),
// and of the ancillary chunks it keeps.
constexpr u64 MinChunkLimit = 64 << 10;
constexpr u64 MaxChunkLimit = 8 << 20;
constexpr png_uint_32 MaxAncillaryChunks = 256;

void pngError(png_structp png, png_const_charp message)
{
	os::Printer::log("PNG FATAL ERROR", message, ELL_ERROR);
	longjmp(png_jmpbuf(png), 1);
}

// Warnings go to the log instead of standard error.
void pngWarning(png_structp, png_const_charp message)
{
	os::Printer::log("PNG warning", message, ELL_WARNING);
}

void pngRead(png_structp png, png_bytep data, png_size_t length)
{
	io::IReadFile* file = static_cast<io::IReadFile*>(png_get_io_ptr(png));
	if (length > INT_MAX || file->read(data, static_cast<unsigned int>(length)) != static_cast<int>(length))
		png_error(png, "Read Error");
}

// The libpng part, kept free of objects with destructors: errors return here by longjmp.
IImage* decodePng(io::IReadFile* file)
{
	const char* name = file->getFileName();
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
	if (!png)
	{
		os::Printer::log("LOAD PNG: Internal PNG create read struct failure\n", name, ELL_ERROR);
		return nullptr;
	}
	png_infop info = png_create_info_struct(png);
	if (!info)
	{
		os::Printer::log("LOAD PNG: Internal PNG create info struct failure\n", name, ELL_ERROR);
		png_destroy_read_struct(&png, nullptr, nullptr);
		return nullptr;
	}

	CImage* volatile image = nullptr;
	png_bytep* volatile rows = nullptr;
	if (setjmp(png_jmpbuf(png)))
	{
		png_destroy_read_struct(&png, &info, nullptr);
		delete[] rows;
		if (image)
			image->drop();
		return nullptr;
	}

	png_set_read_fn(png, file, pngRead);
	png_set_sig_bytes(png, 8);
	// libpng allocates a chunk's claimed length before reading it: no chunk may
	// claim more than the file holds (a little headroom for compressed text),
	// nor may sides or ancillary chunks run past what the reader accepts anyway.
	const u64 fileBytes = file->getSize() > 0 ? static_cast<u64>(file->getSize()) : 0;
	png_set_chunk_malloc_max(
	    png, static_cast<png_alloc_size_t>(std::clamp<u64>(fileBytes, MinChunkLimit, MaxChunkLimit)));
	png_set_user_limits(png, static_cast<png_uint_32>(MaxImageSide), static_cast<png_uint_32>(MaxImageSide));
	png_set_chunk_cache_max(png, MaxAncillaryChunks);
	// The ancillary chunks libpng would allocate their claimed length for are of
	// no use to an image: skip them unread.
	static const png_byte skipped[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0pCAL\0sCAL\0eXIf";
	png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, skipped, static_cast<int>(sizeof skipped / 5));
#if defined(PNG_IGNORE_ADLER32)
	// The chunk checksums already guard the compressed data; the stream's own
	// checksum over the inflated bytes only costs time.
	png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
	png_read_info(png, info);

	png_uint_32 width = 0, height = 0;
	int bitDepth = 0, colorType = 0;
	png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);

	const u64 rawBytes = static_cast<u64>(height) * (png_get_rowbytes(png, info) + 1);
	if (rawBytes > (static_cast<u64>(file->getSize()) + 1) * MaxDeflateRatio)
	{
		os::Printer::log("LOAD PNG: image larger than its file can hold\n", name, ELL_ERROR);
		png_destroy_read_struct(&png, &info, nullptr);
		return nullptr;
	}
	if (!isImageSizeAllowed(width, height, 4))
	{
		os::Printer::log("LOAD PNG: image too large\n", name, ELL_ERROR);
		png_destroy_read_struct(&png, &info, nullptr);
		return nullptr;
	}

	const bool grey = colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA;
	if (colorType == PNG_COLOR_TYPE_PALETTE)
		png_set_palette_to_rgb(png);
	if (bitDepth < 8)
	{
		if (grey)
			png_set_expand_gray_1_2_4_to_8(png);
		else
			png_set_packing(png);
	}
	const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
	if (transparency)
		png_set_tRNS_to_alpha(png);
	if (bitDepth == 16)
		png_set_strip_16(png);
	if (grey)
		png_set_gray_to_rgb(png);
	// Images with alpha arrive as blue, green, red, alpha: the A8R8G8B8 word in memory.
	const bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) || transparency;
	if (alpha)
		png_set_bgr(png);
	png_set_interlace_handling(png);
	png_read_update_info(png, info);

	png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
	const ECOLOR_FORMAT format = colorType == PNG_COLOR_TYPE_RGB_ALPHA ? ECF_A8R8G8B8 : ECF_R8G8B8;
	const u64 rowBytes = static_cast<u64>(width) * (format == ECF_A8R8G8B8 ? 4 : 3);
	if (bitDepth != 8 || alpha != (format == ECF_A8R8G8B8) ||
	    (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_RGB_ALPHA) ||
	    png_get_rowbytes(png, info) != rowBytes)
	{
		// every transformation above ends in 8-bit RGB or RGBA; anything else would not fit the rows
		os::Printer::log("LOAD PNG: Internal PNG create image struct failure\n", name, ELL_ERROR);
		png_destroy_read_struct(&png, &info, nullptr);
		return nullptr;
	}

	image = new CImage(format, core::dimension2d<s32>(static_cast<s32>(width), static_cast<s32>(height)));
	u8* pixels = static_cast<u8*>(image->lock());
	if (!pixels)
	{
		os::Printer::log("LOAD PNG: Internal PNG create image struct failure\n", name, ELL_ERROR);
		png_destroy_read_struct(&png, &info, nullptr);
		image->drop();
		return nullptr;
	}

	rows = new (EMH_DEFAULT) png_bytep[height];
	const u32 pitch = image->getPitch();
	for (png_uint_32 i = 0; i < height; ++i)
		rows[i] = pixels + static_cast<size_t>(i) * pitch;

	png_read_image(png, rows);
	png_read_end(png, nullptr);

	delete[] rows;
	image->unlock();
	png_destroy_read_struct(&png, &info, nullptr);
	return image;
}
} // namespace

bool CImageLoaderPng::isALoadableFileExtension(const char* fileName) const
{
	if (!fileName)
		return false;
	const char* ext = std::strrchr(fileName, '.');
	return ext && (std::strcmp(ext, ".png") == 0 || std::strcmp(ext, ".PNG") == 0);
}

bool CImageLoaderPng::isALoadableFileFormat(io::IReadFile* file) const
{
	if (!file)
		return false;
	png_byte signature[8];
	if (file->read(signature, 8) != 8)
		return false;
	return png_sig_cmp(signature, 0, 8) == 0;
}

IImage* CImageLoaderPng::loadImage(io::IReadFile* file) const
{
	if (!file)
		return nullptr;
	png_byte signature[8];
	if (file->read(signature, 8) != 8)
	{
		os::Printer::log("LOAD PNG: can't read file\n", file->getFileName(), ELL_ERROR);
		return nullptr;
	}
	if (png_sig_cmp(signature, 0, 8) != 0)
	{
		os::Printer::log("LOAD PNG: not really a png\n", file->getFileName(), ELL_ERROR);
		return nullptr;
	}
	return decodePng(file);
}

IImageLoader* createImageLoaderPNG()
{
	return new CImageLoaderPng();
}
} // namespace zov::video
