#include "video/CImageLoaderBMP.h"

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
// The 54-byte file and information header, little-endian.
struct SBMPHeader
{
	u16 Id;
	u32 FileSize;
	u32 Reserved;
	u32 BitmapDataOffset;
	u32 BitmapHeaderSize;
	s32 Width;
	s32 Height;
	u16 Planes;
	u16 BPP;
	u32 Compression;
	u32 BitmapDataSize;
	u32 PixelPerMeterX;
	u32 PixelPerMeterY;
	u32 Colors;
	u32 ImportantColors;
} __attribute__((packed, aligned(2)));
static_assert(sizeof(SBMPHeader) == 54);

constexpr u16 BitmapId = 0x4D42;
constexpr u32 FileHeaderSize = 14;
constexpr u64 MaxPixelsPerRun = 255;

// The codes both run-length forms share: encoded runs, end of line, end of bitmap, delta
// and absolute runs. Positions count pixels; `fill(at, count, value)` and
// `copy(at, data, available, count)` write a run and answer how many pixels they wrote;
// an absolute run of n pixels takes `bytesOf(n)` bytes, padded to an even count.
template <typename Fill, typename Copy, typename BytesOf>
void decodeRLE(const u8* in, size_t inSize, size_t outPixels, size_t linePixels, Fill fill, Copy copy,
               BytesOf bytesOf)
{
	size_t ip = 0;
	size_t pos = 0;
	size_t lineStart = 0;
	while (ip + 2 <= inSize && pos < outPixels)
	{
		const u8 count = in[ip++];
		const u8 value = in[ip++];
		if (count > 0)
		{
			pos += fill(pos, count, value);
			continue;
		}
		if (value == 0)
		{
			lineStart += linePixels;
			pos = lineStart;
		}
		else if (value == 1)
		{
			return;
		}
		else if (value == 2)
		{
			if (ip + 2 > inSize)
				return;
			const size_t dx = in[ip++];
			const size_t dy = in[ip++];
			pos += dx + dy * linePixels;
			lineStart += dy * linePixels;
		}
		else
		{
			pos += copy(pos, in + ip, inSize - ip, value);
			const size_t bytes = bytesOf(value);
			ip += bytes + (bytes & 1u);
		}
	}
}

// Run-length coded 8-bit rows into `out` (rows `stride` bytes apart). Stops at the end
// of the input, the end of the output or an end-of-bitmap code; nothing is written
// outside `out` and nothing read outside `in`.
void decodeRLE8(const u8* in, size_t inSize, u8* out, size_t outSize, size_t stride)
{
	decodeRLE(
	    in, inSize, outSize, stride,
	    [&](size_t at, u8 count, u8 value)
	    {
		    const size_t n = std::min<size_t>(count, outSize - at);
		    std::memset(out + at, value, n);
		    return n;
	    },
	    [&](size_t at, const u8* data, size_t available, u8 count)
	    {
		    const size_t n = std::min<size_t>({count, available, outSize - at});
		    std::memcpy(out + at, data, n);
		    return n;
	    },
	    [](u8 count) { return size_t{count}; });
}

// Run-length coded 4-bit rows; positions count pixels (nibbles), the first in the high nibble.
void decodeRLE4(const u8* in, size_t inSize, u8* out, size_t outSize, size_t stride)
{
	const size_t outNibbles = outSize * 2;
	const auto put = [out](size_t at, u8 nibble)
	{
		u8& b = out[at >> 1];
		b = (at & 1) ? static_cast<u8>((b & 0xF0) | nibble) : static_cast<u8>((b & 0x0F) | (nibble << 4));
	};
	decodeRLE(
	    in, inSize, outNibbles, stride * 2,
	    [&](size_t at, u8 count, u8 value)
	    {
		    size_t i = 0;
		    for (; i < count && at + i < outNibbles; ++i)
			    put(at + i, (i & 1) ? (value & 0x0F) : (value >> 4));
		    return i;
	    },
	    [&](size_t at, const u8* data, size_t available, u8 count)
	    {
		    size_t i = 0;
		    for (; i < count && at + i < outNibbles && i / 2 < available; ++i)
			    put(at + i, (i & 1) ? (data[i / 2] & 0x0F) : (data[i / 2] >> 4));
		    return i;
	    },
	    [](u8 count) { return (count + size_t{1}) / 2; });
}

// Ordinary 16- and 32-bit bitmaps leave the alpha bits zero; only a file that sets
// some of them is taken to carry alpha, every other one is made opaque.
template <typename T>
void makeOpaqueWithoutAlpha(T* pixels, size_t count, T alphaMask)
{
	for (size_t i = 0; i < count; ++i)
		if (pixels[i] & alphaMask)
			return;
	for (size_t i = 0; i < count; ++i)
		pixels[i] |= alphaMask;
}
// Uncompressed rows, read one at a time into their place in the image (the first
// file row is the bottom one unless `flip` is off). False when the file ends early.
bool readRows(io::IReadFile* file, CImage* image, u32 bpp, const u32* palette, u64 rowBytes, u64 pad,
              bool flip)
{
	const s32 w = image->getDimension().Width;
	const u32 h = static_cast<u32>(image->getDimension().Height);
	u8* pixels = static_cast<u8*>(image->lock());
	const u32 pitch = image->getPitch();
	// indexed rows are read into a buffer and expanded through the palette
	u8* indices = bpp <= 8 ? new (EMH_DEFAULT) u8[rowBytes] : nullptr;
	bool complete = true;
	for (u32 y = 0; y < h && complete; ++y)
	{
		u8* row = pixels + static_cast<size_t>(flip ? h - 1 - y : y) * pitch;
		u8* target = indices ? indices : row;
		complete = file->read(target, static_cast<unsigned int>(rowBytes)) == static_cast<int>(rowBytes) &&
		           (y + 1 == h || pad == 0 || file->seek(static_cast<long>(pad), true));
		switch (bpp)
		{
		case 1:
			CColorConverter::convert1BitTo16Bit(indices, reinterpret_cast<u16*>(row), w, 1);
			break;
		case 4:
			CColorConverter::convert4BitTo16Bit(indices, reinterpret_cast<u16*>(row), w, 1, palette);
			break;
		case 8:
			CColorConverter::convert8BitTo16Bit(indices, reinterpret_cast<u16*>(row), w, 1, palette);
			break;
		case 24:
			// file pixels are blue, green, red
			CColorConverter::convert24BitTo24Bit(row, row, w, 1, 0, false, true);
			break;
		default:
			break;
		}
	}
	delete[] indices;

	if (bpp == 16)
		makeOpaqueWithoutAlpha<u16>(reinterpret_cast<u16*>(pixels), static_cast<size_t>(w) * h, 0x8000);
	else if (bpp == 32)
		makeOpaqueWithoutAlpha<u32>(reinterpret_cast<u32*>(pixels), static_cast<size_t>(w) * h, 0xFF000000u);
	image->unlock();
	return complete;
}
} // namespace

bool CImageLoaderBMP::isALoadableFileExtension(const char* fileName) const
{
	return fileName && (std::strstr(fileName, ".bmp") || std::strstr(fileName, ".BMP"));
}

bool CImageLoaderBMP::isALoadableFileFormat(io::IReadFile* file) const
{
	u16 id = 0;
	return file && file->read(&id, 2) == 2 && id == BitmapId;
}

IImage* CImageLoaderBMP::loadImage(io::IReadFile* file) const
{
	if (!file)
		return nullptr;
	const char* name = file->getFileName();
	const long start = file->getPos();

	SBMPHeader header{};
	if (file->read(&header, sizeof(header)) != static_cast<int>(sizeof(header)))
	{
		if (header.Id == BitmapId)
			os::Printer::log("BMP file is truncated", name, ELL_ERROR);
		return nullptr;
	}
	if (header.Id != BitmapId)
		return nullptr;

	const u32 compression = header.Compression;
	const u32 bpp = header.BPP;
	if (compression > 2 || (compression == 1 && bpp != 8) || (compression == 2 && bpp != 4))
	{
		os::Printer::log("Compression mode not supported.", name, ELL_ERROR);
		return nullptr;
	}

	// Palette images are expanded to A1R5G5B5.
	const ECOLOR_FORMAT format = (bpp == 1 || bpp == 4 || bpp == 8) ? ECF_A1R5G5B5 : directColorFormat(bpp);
	if (format == ECF_UNKNOWN)
	{
		os::Printer::log("Unsupported BMP bit depth", name, ELL_ERROR);
		return nullptr;
	}

	// A negative height stores the rows top-down; run-length data is always bottom-up.
	const bool topDown = header.Height < 0;
	const u64 width = header.Width > 0 ? static_cast<u64>(header.Width) : 0;
	const u64 height =
	    topDown ? static_cast<u64>(-static_cast<s64>(header.Height)) : static_cast<u64>(header.Height);
	if ((topDown && compression != 0) || !isImageSizeAllowed(width, height, 4))
	{
		os::Printer::log("BMP image size is not supported", name, ELL_ERROR);
		return nullptr;
	}

	const u64 fileSize = file->getSize() > start ? static_cast<u64>(file->getSize() - start) : 0;
	const u64 dataOffset = header.BitmapDataOffset;
	if (dataOffset < sizeof(header) || dataOffset > fileSize)
	{
		os::Printer::log("BMP file is truncated", name, ELL_ERROR);
		return nullptr;
	}

	// Palette: the entries between the information header and the pixel data, blue,
	// green, red, unused each, used as A8R8G8B8 words. Every index finds an entry: those
	// the file leaves out are zero.
	u32 palette[256] = {};
	if (bpp == 4 || bpp == 8)
	{
		u64 paletteStart = sizeof(header);
		if (header.BitmapHeaderSize > 40 && FileHeaderSize + header.BitmapHeaderSize <= dataOffset)
			paletteStart = FileHeaderSize + header.BitmapHeaderSize;
		const u64 entries = std::min<u64>((dataOffset - paletteStart) / 4, 256);
		if (entries > 0 &&
		    (!file->seek(static_cast<long>(start + paletteStart)) ||
		     file->read(palette, static_cast<unsigned int>(entries * 4)) != static_cast<int>(entries * 4)))
		{
			os::Printer::log("BMP file is truncated", name, ELL_ERROR);
			return nullptr;
		}
	}

	// Rows are padded to whole 32-bit words.
	const u64 rowBytes = (width * bpp + 7) / 8;
	const u64 pad = (4 - rowBytes % 4) % 4;
	const u64 stride = rowBytes + pad;
	const u64 available = fileSize - dataOffset;

	const s32 w = static_cast<s32>(width);
	const s32 h = static_cast<s32>(height);
	const bool flip = !topDown;

	if (compression == 0)
	{
		// The rows themselves say how much data there is; the last row may lack its padding.
		if (available < stride * (height - 1) + rowBytes ||
		    !file->seek(static_cast<long>(start + dataOffset)))
		{
			os::Printer::log("BMP file is truncated", name, ELL_ERROR);
			return nullptr;
		}
		CImage* image = new CImage(format, core::dimension2d<s32>(w, h));
		if (!readRows(file, image, bpp, palette, rowBytes, pad, flip))
		{
			os::Printer::log("BMP file is truncated", name, ELL_ERROR);
			image->drop();
			return nullptr;
		}
		return image;
	}

	u64 codedBytes = header.BitmapDataSize ? header.BitmapDataSize : available;
	if (codedBytes > available)
	{
		os::Printer::log("BMP file is truncated", name, ELL_ERROR);
		return nullptr;
	}
	// Each two-byte run fills at most 255 pixels: a header promising more than the
	// runs could fill is refused before the image is allocated.
	if (width * height > MaxPixelsPerRun * (codedBytes / 2))
	{
		os::Printer::log("BMP run-length data is too short for the image size", name, ELL_ERROR);
		return nullptr;
	}
	u8* coded = new (EMH_DEFAULT) u8[(codedBytes + 3) & ~3ull];
	if (!file->seek(static_cast<long>(start + dataOffset)) ||
	    file->read(coded, static_cast<unsigned int>(codedBytes)) != static_cast<int>(codedBytes))
	{
		os::Printer::log("BMP file is truncated", name, ELL_ERROR);
		delete[] coded;
		return nullptr;
	}
	// the data size counts whole 32-bit words
	codedBytes = (codedBytes + 3) & ~3ull;
	const u64 pixelBytes = stride * height;
	u8* data = new (EMH_DEFAULT) u8[pixelBytes];
	if (compression == 1)
		decodeRLE8(coded, codedBytes, data, pixelBytes, stride);
	else
		decodeRLE4(coded, codedBytes, data, pixelBytes, stride);
	delete[] coded;

	CImage* image = new CImage(format, core::dimension2d<s32>(w, h));
	u16* pixels = static_cast<u16*>(image->lock());
	if (bpp == 8)
		CColorConverter::convert8BitTo16Bit(data, pixels, w, h, palette, static_cast<s32>(pad), flip);
	else
		CColorConverter::convert4BitTo16Bit(data, pixels, w, h, palette, static_cast<s32>(pad), flip);
	image->unlock();
	delete[] data;
	return image;
}

IImageLoader* createImageLoaderBMP()
{
	return new CImageLoaderBMP();
}
} // namespace zov::video
