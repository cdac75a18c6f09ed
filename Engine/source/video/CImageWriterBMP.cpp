/*
 * Writes an image as an uncompressed 24-bit Windows bitmap. writeImage picks a row converter from
 * the colour format, writes a 54-byte header, then converts and writes one row at a time, bottom
 * row first. The converters that give red first are followed by swapRedBlue, since the file holds
 * blue first. The image stays locked while header and rows are written, so the exits after a
 * successful lock unlock it.
 */
#include "video/CImageWriterBMP.h"

#include "core/zovMemory.h"
#include "video/CColorConverter.h"

#include <cstring>

namespace zov::video
{
namespace
{
using tRowConverter = void (*)(const void* in, s32 count, void* out);

// Bitmap rows are blue, green, red; these give red, green, blue and are swapped after.
void rowFromA1R5G5B5(const void* in, s32 count, void* out)
{
	CColorConverter::convert_A1R5G5B5toR8G8B8(in, count, out);
}

void rowFromR5G6B5(const void* in, s32 count, void* out)
{
	CColorConverter::convert_R5G6B5toR8G8B8(in, count, out);
}

void rowFromR8G8B8(const void* in, s32 count, void* out)
{
	CColorConverter::convert24BitTo24Bit(static_cast<const u8*>(in), static_cast<u8*>(out), count, 1, 0,
	                                     false, true);
}

void rowFromA8R8G8B8(const void* in, s32 count, void* out)
{
	CColorConverter::convert_A8R8G8B8toB8G8R8(in, count, out);
}

void swapRedBlue(u8* row, s32 count)
{
	for (s32 i = 0; i < count; ++i, row += 3)
	{
		const u8 t = row[0];
		row[0] = row[2];
		row[2] = t;
	}
}

// Stores the low 16 bits with the low byte first, whatever the byte order of the machine: 0x4D42
// becomes the bytes 0x42, 0x4D.
void put16(u8* at, u32 value)
{
	at[0] = static_cast<u8>(value);
	at[1] = static_cast<u8>(value >> 8);
}

void put32(u8* at, u32 value)
{
	put16(at, value);
	put16(at + 2, value >> 16);
}

constexpr u32 HeaderSize = 54;
} // namespace

bool CImageWriterBMP::isAWriteableFileExtension(const char* fileName) const
{
	return fileName && (std::strstr(fileName, ".bmp") || std::strstr(fileName, ".BMP"));
}

bool CImageWriterBMP::writeImage(io::IWriteFile* file, IImage* image, u32) const
{
	if (!file || !image)
		return false;

	tRowConverter convert = nullptr;
	bool swap = false;
	switch (image->getColorFormat())
	{
	case ECF_A1R5G5B5:
		convert = rowFromA1R5G5B5;
		swap = true;
		break;
	case ECF_R5G6B5:
		convert = rowFromR5G6B5;
		swap = true;
		break;
	case ECF_R8G8B8:
		convert = rowFromR8G8B8;
		break;
	case ECF_A8R8G8B8:
		convert = rowFromA8R8G8B8;
		break;
	default:
		return false;
	}

	const core::dimension2d<s32>& size = image->getDimension();
	const u64 width = size.Width > 0 ? static_cast<u64>(size.Width) : 0;
	const u64 height = size.Height > 0 ? static_cast<u64>(size.Height) : 0;
	// Rows are padded to a multiple of four bytes: a width of 5 gives 15 + 3 = 18, rounded down to
	// 16, while a width of 4 stays at 12.
	const u64 rowSize = (width * 3 + 3) & ~3ull;
	const u64 dataSize = rowSize * height;
	// The size fields of the header have 32 bits, so a larger file is refused before the lock is
	// taken.
	if (dataSize + HeaderSize > 0xFFFFFFFFull)
		return false;

	// Nothing is written for an image without pixels.
	const u8* pixels = static_cast<const u8*>(image->lock());
	if (!pixels)
		return false;

	u8 header[HeaderSize] = {};
	put16(header + 0, 0x4D42);
	put32(header + 2, static_cast<u32>(HeaderSize + dataSize));
	put32(header + 10, HeaderSize);
	put32(header + 14, 40);
	put32(header + 18, static_cast<u32>(width));
	put32(header + 22, static_cast<u32>(height));
	put16(header + 26, 1);
	put16(header + 28, 24);
	put32(header + 34, static_cast<u32>(dataSize));
	if (file->write(header, HeaderSize) != static_cast<int>(HeaderSize))
	{
		image->unlock();
		return false;
	}

	// One zeroed row buffer: the padding bytes stay zero.
	u8* row = new (EMH_DEFAULT) u8[rowSize];
	const u32 pitch = image->getPitch();
	const s32 count = static_cast<s32>(width);
	bool written = true;
	// A positive height in the header means bottom row first. Testing y before the decrement lets
	// the unsigned counter reach row 0 and stop there.
	for (u64 y = height; y-- > 0;)
	{
		convert(pixels + y * pitch, count, row);
		if (swap)
			swapRedBlue(row, count);
		if (file->write(row, static_cast<u32>(rowSize)) != static_cast<int>(rowSize))
		{
			written = false;
			break;
		}
	}

	delete[] row;
	image->unlock();
	return written;
}

IImageWriter* createImageWriterBMP()
{
	return new CImageWriterBMP();
}
} // namespace zov::video
