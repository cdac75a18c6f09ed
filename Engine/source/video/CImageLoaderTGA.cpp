#include "video/CImageLoaderTGA.h"

#include "DirectColorFormat.h"
#include "ImageLimits.h"
#include "core/zovMemory.h"
#include "os/Printer.h"
#include "video/CColorConverter.h"
#include "video/CImage.h"

#include <algorithm>
#include <cstring>

namespace zov::video
{
namespace
{
// The 18-byte file header, little-endian.
struct STGAHeader
{
	u8 IdLength;
	u8 ColorMapType;
	u8 ImageType;
	u16 FirstEntryIndex;
	u16 ColorMapLength;
	u8 ColorMapEntrySize;
	u16 XOrigin;
	u16 YOrigin;
	u16 ImageWidth;
	u16 ImageHeight;
	u8 PixelDepth;
	u8 ImageDescriptor;
} __attribute__((packed));
static_assert(sizeof(STGAHeader) == 18);

constexpr u8 TopOriginBit = 0x20;

// Decodes run-length packets until `out` is full. False when the input ends first.
bool decodeRunLength(const u8* in, size_t inSize, u8* out, size_t outSize, u32 pixelBytes)
{
	size_t ip = 0;
	size_t op = 0;
	while (op < outSize)
	{
		if (ip >= inSize)
			return false;
		const u8 packet = in[ip++];
		if (packet < 128)
		{
			// raw packet: packet + 1 pixels follow, cut at the end of the target
			const size_t bytes = std::min<size_t>((packet + 1u) * pixelBytes, outSize - op);
			if (bytes > inSize - ip)
				return false;
			std::memcpy(out + op, in + ip, bytes);
			ip += (packet + 1u) * pixelBytes;
			op += bytes;
		}
		else
		{
			// run: one pixel repeated packet - 127 times
			if (pixelBytes > inSize - ip)
				return false;
			const u8* pixel = in + ip;
			ip += pixelBytes;
			for (u32 i = packet - 127u; i > 0 && op < outSize; --i, op += pixelBytes)
				std::memcpy(out + op, pixel, pixelBytes);
		}
	}
	return true;
}
} // namespace

bool CImageLoaderTGA::isALoadableFileExtension(const char* fileName) const
{
	return fileName && (std::strstr(fileName, ".tga") || std::strstr(fileName, ".TGA"));
}

bool CImageLoaderTGA::isALoadableFileFormat(io::IReadFile* file) const
{
	if (!file || file->getSize() <= 25)
		return false;
	char footer[26];
	if (!file->seek(file->getSize() - 26) || file->read(footer, 26) != 26)
		return false;
	return std::memcmp(footer + 8, "TRUEVISION-XFILE.", 18) == 0;
}

IImage* CImageLoaderTGA::loadImage(io::IReadFile* file) const
{
	if (!file)
		return nullptr;
	const char* name = file->getFileName();

	STGAHeader header;
	if (file->read(&header, sizeof(header)) != static_cast<int>(sizeof(header)))
	{
		os::Printer::log("TGA file is truncated", name, ELL_ERROR);
		return nullptr;
	}

	// The id text and the colour map are not used; skip them.
	u64 skip = header.IdLength;
	if (header.ColorMapType != 0)
		skip += static_cast<u64>(header.ColorMapLength) * (header.ColorMapEntrySize / 8);
	if (skip > remainingBytes(file) || !file->seek(static_cast<long>(skip), true))
	{
		os::Printer::log("TGA file is truncated", name, ELL_ERROR);
		return nullptr;
	}

	if (header.ImageType != 2 && header.ImageType != 10)
	{
		os::Printer::log("Unsupported TGA file type", name, ELL_ERROR);
		return nullptr;
	}

	const ECOLOR_FORMAT format = directColorFormat(header.PixelDepth);
	if (format == ECF_UNKNOWN)
	{
		os::Printer::log("Unsupported TGA format", name, ELL_ERROR);
		return nullptr;
	}

	const u32 width = header.ImageWidth;
	const u32 height = header.ImageHeight;
	const u32 pixelBytes = header.PixelDepth / 8;
	if (!isImageSizeAllowed(width, height, pixelBytes))
	{
		os::Printer::log("TGA image size is not supported", name, ELL_ERROR);
		return nullptr;
	}

	const size_t imageBytes = static_cast<size_t>(width) * height * pixelBytes;
	const u64 available = remainingBytes(file);
	const s32 w = static_cast<s32>(width);
	const s32 h = static_cast<s32>(height);
	// The first file row is the bottom image row unless the descriptor says otherwise.
	const bool flip = (header.ImageDescriptor & TopOriginBit) == 0;

	if (header.ImageType == 2)
	{
		if (available < imageBytes)
		{
			os::Printer::log("TGA file is truncated", name, ELL_ERROR);
			return nullptr;
		}
		// Uncompressed rows go straight to their place in the image.
		CImage* image = new CImage(format, core::dimension2d<s32>(w, h));
		u8* pixels = static_cast<u8*>(image->lock());
		const u32 pitch = image->getPitch();
		const u32 rowBytes = width * pixelBytes;
		for (u32 y = 0; y < height; ++y)
		{
			u8* row = pixels + static_cast<size_t>(flip ? height - 1 - y : y) * pitch;
			if (file->read(row, rowBytes) != static_cast<int>(rowBytes))
			{
				os::Printer::log("TGA file is truncated", name, ELL_ERROR);
				image->unlock();
				image->drop();
				return nullptr;
			}
			// file pixels are blue, green, red
			if (format == ECF_R8G8B8)
				CColorConverter::convert24BitTo24Bit(row, row, w, 1, 0, false, true);
		}
		image->unlock();
		return image;
	}

	// A packet of 1 + pixelBytes bytes covers at most 128 pixels; the coded data never
	// needs more than one packet byte a pixel on top of the pixels.
	const u64 pixelCount = static_cast<u64>(width) * height;
	if (pixelCount > available * 128)
	{
		os::Printer::log("TGA file is truncated", name, ELL_ERROR);
		return nullptr;
	}
	const size_t codedBytes = static_cast<size_t>(std::min<u64>(available, pixelCount * (pixelBytes + 1)));
	u8* coded = new (EMH_DEFAULT) u8[codedBytes];
	const bool read =
	    file->read(coded, static_cast<unsigned int>(codedBytes)) == static_cast<int>(codedBytes);
	u8* data = new (EMH_DEFAULT) u8[imageBytes];
	const bool decoded = read && decodeRunLength(coded, codedBytes, data, imageBytes, pixelBytes);
	delete[] coded;
	if (!decoded)
	{
		os::Printer::log("TGA file is truncated", name, ELL_ERROR);
		delete[] data;
		return nullptr;
	}

	CImage* image = new CImage(format, core::dimension2d<s32>(w, h));
	void* pixels = image->lock();
	switch (format)
	{
	case ECF_R8G8B8:
		// file pixels are blue, green, red
		CColorConverter::convert24BitTo24Bit(data, static_cast<u8*>(pixels), w, h, 0, flip, true);
		break;
	case ECF_A8R8G8B8:
		CColorConverter::convert32BitTo32Bit(reinterpret_cast<const u32*>(data), static_cast<u32*>(pixels), w,
		                                     h, 0, flip);
		break;
	default:
		CColorConverter::convert16BitTo16Bit(reinterpret_cast<const u16*>(data), static_cast<u16*>(pixels), w,
		                                     h, 0, flip);
		break;
	}
	image->unlock();
	delete[] data;
	return image;
}

IImageLoader* createImageLoaderTGA()
{
	return new CImageLoaderTGA();
}
} // namespace zov::video
