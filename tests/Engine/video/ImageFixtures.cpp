/*
 * Builds image files in memory for the reader tests. PNG and JPEG pass through the write side of
 * libpng and libjpeg with the output collected in a byte vector, while TGA and BMP headers are
 * laid out field by field with the little-endian writers at the end. The TGA and BMP builders copy
 * header values as given, without checking them against the pixel data, so that tests can produce
 * inconsistent files.
 */
#include "ImageFixtures.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>

namespace zov::test
{
namespace
{
// libpng calls this for each piece of output; the pointer it keeps is the byte vector registered
// in encodePng, so that vector must outlive the writing.
void pngWrite(png_structp png, png_bytep data, png_size_t length)
{
	Bytes* out = static_cast<Bytes*>(png_get_io_ptr(png));
	out->insert(out->end(), data, data + length);
}

// The bytes are already in the vector, so there is nothing to flush.
void pngFlush(png_structp) {}
} // namespace

Bytes encodePng(const PngImage& fixture)
{
	Bytes out;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png_create_info_struct(png);
	// libpng reports an error by jumping back to this point with a nonzero value, which becomes an
	// exception here.
	if (setjmp(png_jmpbuf(png)))
		throw std::runtime_error("png fixture");
	png_set_write_fn(png, &out, pngWrite, pngFlush);
	png_set_IHDR(png, info, fixture.width, fixture.height, fixture.bitDepth, fixture.colorType,
	             fixture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
	             PNG_FILTER_TYPE_DEFAULT);
	std::vector<png_color> palette;
	// Takes whole triples; one or two leftover bytes are ignored, so 7 bytes give 2 entries.
	for (size_t i = 0; i + 2 < fixture.palette.size(); i += 3)
		palette.push_back({fixture.palette[i], fixture.palette[i + 1], fixture.palette[i + 2]});
	if (!palette.empty())
		png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
	if (!fixture.transparency.empty())
	{
		// Palette images pass one alpha byte per entry. Grey images pass a single key value stored
		// high byte first, so {0x00, 0x80} means grey 128.
		png_color_16 grey{};
		if (fixture.colorType == 0 && fixture.transparency.size() >= 2)
			grey.gray = static_cast<png_uint_16>((fixture.transparency[0] << 8) | fixture.transparency[1]);
		png_set_tRNS(png, info, fixture.colorType == 3 ? fixture.transparency.data() : nullptr,
		             static_cast<int>(fixture.transparency.size()), fixture.colorType == 3 ? nullptr : &grey);
	}
	png_write_info(png, info);
	// Derives the row length from the data, so all rows must have the same size and height must
	// not be zero.
	const size_t rowBytes = fixture.rows.size() / fixture.height;
	std::vector<png_bytep> rows;
	for (u32 y = 0; y < fixture.height; ++y)
		rows.push_back(const_cast<png_bytep>(fixture.rows.data() + y * rowBytes));
	png_write_image(png, rows.data());
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	return out;
}

Bytes encodeJpeg(u32 width, u32 height, int components, const Bytes& pixels, int quality, bool progressive,
                 bool jfifHeader)
{
	jpeg_compress_struct cinfo;
	jpeg_error_mgr err;
	cinfo.err = jpeg_std_error(&err);
	jpeg_create_compress(&cinfo);
	// A null buffer of size zero makes libjpeg allocate the output itself, which is why it is
	// released with free below.
	unsigned char* buffer = nullptr;
	unsigned long size = 0;
	jpeg_mem_dest(&cinfo, &buffer, &size);
	cinfo.image_width = width;
	cinfo.image_height = height;
	cinfo.input_components = components;
	cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
	// Needs the input colour space set above and resets the compression settings, so quality, JFIF
	// header and progressive mode must come after it.
	jpeg_set_defaults(&cinfo);
	jpeg_set_quality(&cinfo, quality, TRUE);
	cinfo.write_JFIF_header = jfifHeader ? TRUE : FALSE;
	if (progressive)
		jpeg_simple_progression(&cinfo);
	jpeg_start_compress(&cinfo, TRUE);
	const size_t rowBytes = static_cast<size_t>(width) * components;
	// next_scanline is advanced by jpeg_write_scanlines, so the loop needs no counter of its own.
	while (cinfo.next_scanline < height)
	{
		JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + cinfo.next_scanline * rowBytes);
		jpeg_write_scanlines(&cinfo, &row, 1);
	}
	jpeg_finish_compress(&cinfo);
	// Buffer and size are final only after jpeg_finish_compress.
	Bytes out(buffer, buffer + size);
	jpeg_destroy_compress(&cinfo);
	free(buffer);
	return out;
}

Bytes buildTga(const TgaImage& fixture)
{
	// The TGA header is 18 bytes; fields not written below, such as the image origin, stay zero.
	Bytes out(18, 0);
	out[0] = static_cast<u8>(fixture.id.size());
	out[1] = fixture.colorMapType;
	out[2] = fixture.imageType;
	writeLE16(out, 5, fixture.colorMapLength);
	out[7] = fixture.colorMapEntrySize;
	writeLE16(out, 12, fixture.width);
	writeLE16(out, 14, fixture.height);
	out[16] = fixture.pixelDepth;
	out[17] = fixture.descriptor;
	out.insert(out.end(), fixture.id.begin(), fixture.id.end());
	// The map is filler of the right length: 256 entries of 24 bits take 768 bytes.
	if (fixture.colorMapType)
		out.resize(out.size() + fixture.colorMapLength * (fixture.colorMapEntrySize / 8), 0x55);
	out.insert(out.end(), fixture.data.begin(), fixture.data.end());
	if (fixture.footer)
	{
		// sizeof counts the terminating zero, which belongs to the signature: 8 zeroed offset
		// bytes and 18 signature bytes make the 26-byte footer.
		const char footer[] = "TRUEVISION-XFILE.";
		out.resize(out.size() + 8, 0);
		out.insert(out.end(), footer, footer + sizeof(footer));
	}
	return out;
}

Bytes buildBmp(const BmpImage& fixture)
{
	// Pixels follow the 14-byte file header, the info header and 4 bytes per palette entry: 14 +
	// 40 + 8 * 4 = 86.
	const u32 offset = 14 + fixture.headerSize + static_cast<u32>(fixture.palette.size()) * 4;
	Bytes out(offset, 0);
	out[0] = 'B';
	out[1] = 'M';
	writeLE32(out, 2, offset + static_cast<u32>(fixture.data.size()));
	writeLE32(out, 10, fixture.keepDataOffset ? fixture.dataOffset : offset);
	writeLE32(out, 14, fixture.headerSize);
	writeLE32(out, 18, static_cast<u32>(fixture.width));
	// A negative height, meaning top-down rows, is stored in two's complement: -2 becomes
	// 0xFFFFFFFE.
	writeLE32(out, 22, static_cast<u32>(fixture.height));
	writeLE16(out, 26, 1);
	writeLE16(out, 28, fixture.bpp);
	writeLE32(out, 30, fixture.compression);
	writeLE32(out, 34, fixture.keepDataSize ? fixture.dataSize : static_cast<u32>(fixture.data.size()));
	for (size_t i = 0; i < fixture.palette.size(); ++i)
		writeLE32(out, 14 + fixture.headerSize + i * 4, fixture.palette[i]);
	out.insert(out.end(), fixture.data.begin(), fixture.data.end());
	return out;
}

u32 readLE32(const Bytes& b, size_t at)
{
	// The top byte is widened to unsigned before the shift, since a value of 0x80 or more would
	// reach the sign bit of an int.
	return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<u32>(b[at + 3]) << 24);
}

// Writes the low half first: 0x12345678 is stored as 78 56 34 12. The four bytes must already
// exist in the vector.
void writeLE32(Bytes& b, size_t at, u32 value)
{
	writeLE16(b, at, static_cast<u16>(value));
	writeLE16(b, at + 2, static_cast<u16>(value >> 16));
}

void writeLE16(Bytes& b, size_t at, u16 value)
{
	b[at] = static_cast<u8>(value);
	b[at + 1] = static_cast<u8>(value >> 8);
}
} // namespace zov::test
