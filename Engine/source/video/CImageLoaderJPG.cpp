#include "video/CImageLoaderJPG.h"

#include "ImageLimits.h"
#include "core/zovMemory.h"
#include "os/Printer.h"
#include "video/CImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>

namespace zov::video
{
namespace
{
// In a Huffman-coded JPEG every 8x8 block of the full-resolution component costs at
// least one bit, so no such file holds more than 512 pixels a byte.
constexpr u64 MaxPixelsPerHuffmanByte = 1024;

// libjpeg's error manager with the point that errors return to.
struct SJpegErrorManager
{
	jpeg_error_mgr pub;
	jmp_buf setjmpBuffer;
};

void outputMessage(j_common_ptr cinfo)
{
	char message[JMSG_LENGTH_MAX];
	(*cinfo->err->format_message)(cinfo, message);
	os::Printer::log("JPEG FATAL ERROR", message, ELL_ERROR);
}

void errorExit(j_common_ptr cinfo)
{
	(*cinfo->err->output_message)(cinfo);
	longjmp(reinterpret_cast<SJpegErrorManager*>(cinfo->err)->setjmpBuffer, 1);
}

void initSource(j_decompress_ptr) {}

// The whole file is in the buffer from the start: asking for more means it ended
// too early. Failing here, instead of reporting no data, keeps the reader from
// waiting forever for bytes that never come.
boolean fillInputBuffer(j_decompress_ptr cinfo)
{
	ERREXIT(cinfo, JERR_INPUT_EMPTY);
	return FALSE;
}

void skipInputData(j_decompress_ptr cinfo, long count)
{
	if (count <= 0)
		return;
	jpeg_source_mgr* src = cinfo->src;
	if (static_cast<unsigned long>(count) > src->bytes_in_buffer)
	{
		// the next read asks for more and fails
		src->next_input_byte += src->bytes_in_buffer;
		src->bytes_in_buffer = 0;
		return;
	}
	src->next_input_byte += count;
	src->bytes_in_buffer -= static_cast<size_t>(count);
}

void termSource(j_decompress_ptr) {}

// The libjpeg part, kept free of objects with destructors: errors return here by longjmp.
IImage* decodeJpeg(const u8* data, size_t size, const char* name)
{
	jpeg_decompress_struct cinfo;
	SJpegErrorManager errorManager;
	jpeg_source_mgr source;
	std::memset(&cinfo, 0, sizeof(cinfo));
	std::memset(&source, 0, sizeof(source));

	u8* volatile output = nullptr;
	JSAMPROW* volatile rows = nullptr;

	cinfo.err = jpeg_std_error(&errorManager.pub);
	errorManager.pub.error_exit = errorExit;
	errorManager.pub.output_message = outputMessage;
	if (setjmp(errorManager.setjmpBuffer))
	{
		jpeg_destroy_decompress(&cinfo);
		delete[] rows;
		delete[] output;
		return nullptr;
	}

	jpeg_create_decompress(&cinfo);
	source.next_input_byte = data;
	source.bytes_in_buffer = size;
	source.init_source = initSource;
	source.fill_input_buffer = fillInputBuffer;
	source.skip_input_data = skipInputData;
	source.resync_to_restart = jpeg_resync_to_restart;
	source.term_source = termSource;
	cinfo.src = &source;

	jpeg_read_header(&cinfo, TRUE);

	const u64 pixelCount = static_cast<u64>(cinfo.image_width) * cinfo.image_height;
	if (!isImageSizeAllowed(cinfo.image_width, cinfo.image_height, 3) ||
	    (!cinfo.arith_code && pixelCount > static_cast<u64>(size) * MaxPixelsPerHuffmanByte))
	{
		os::Printer::log("LOAD JPEG: image too large\n", name, ELL_ERROR);
		jpeg_destroy_decompress(&cinfo);
		return nullptr;
	}

	cinfo.out_color_space = JCS_RGB;
	cinfo.out_color_components = 3;
	cinfo.do_fancy_upsampling = FALSE;
	jpeg_start_decompress(&cinfo);

	const u32 width = cinfo.output_width;
	const u32 height = cinfo.output_height;
	if (cinfo.output_components != 3 || !isImageSizeAllowed(width, height, 3))
	{
		os::Printer::log("LOAD JPEG: image too large\n", name, ELL_ERROR);
		jpeg_destroy_decompress(&cinfo);
		return nullptr;
	}

	// Rows of wide images exceed 16 bits, so the row size is a full-width number.
	const size_t rowSize = static_cast<size_t>(width) * 3;
	output = new (EMH_DEFAULT) u8[rowSize * height];
	rows = new (EMH_DEFAULT) JSAMPROW[height];
	for (u32 i = 0; i < height; ++i)
		rows[i] = output + rowSize * i;

	while (cinfo.output_scanline < cinfo.output_height)
	{
		const JDIMENSION done = jpeg_read_scanlines(&cinfo, rows + cinfo.output_scanline,
		                                            cinfo.output_height - cinfo.output_scanline);
		if (done == 0)
		{
			os::Printer::log("LOAD JPEG: no more image rows\n", name, ELL_ERROR);
			jpeg_destroy_decompress(&cinfo);
			delete[] rows;
			delete[] output;
			return nullptr;
		}
	}

	delete[] rows;
	rows = nullptr;
	jpeg_finish_decompress(&cinfo);
	jpeg_destroy_decompress(&cinfo);

	u8* imageData = output;
	output = nullptr;
	return new CImage(ECF_R8G8B8, core::dimension2d<s32>(static_cast<s32>(width), static_cast<s32>(height)),
	                  imageData, true, true);
}
} // namespace

bool CImageLoaderJPG::isALoadableFileExtension(const char* fileName) const
{
	return fileName && (std::strstr(fileName, ".jpg") || std::strstr(fileName, ".JPG"));
}

bool CImageLoaderJPG::isALoadableFileFormat(io::IReadFile* file) const
{
	if (!file || file->getSize() <= 5)
		return false;
	char letters[4];
	if (!file->seek(6) || file->read(letters, 4) != 4)
		return false;
	return std::memcmp(letters, "JFIF", 4) == 0 || std::memcmp(letters, "FIFJ", 4) == 0;
}

IImage* CImageLoaderJPG::loadImage(io::IReadFile* file) const
{
	if (!file)
		return nullptr;
	const char* name = file->getFileName();
	const u64 size = remainingBytes(file);
	if (size == 0 || size > MaxImageBytes)
	{
		os::Printer::log("LOAD JPEG: can't read file\n", name, ELL_ERROR);
		return nullptr;
	}

	u8* data = new (EMH_DEFAULT) u8[size];
	if (file->read(data, static_cast<unsigned int>(size)) != static_cast<int>(size))
	{
		os::Printer::log("LOAD JPEG: can't read file\n", name, ELL_ERROR);
		delete[] data;
		return nullptr;
	}

	IImage* image = decodeJpeg(data, static_cast<size_t>(size), name);
	delete[] data;
	return image;
}

IImageLoader* createImageLoaderJPG()
{
	return new CImageLoaderJPG();
}
} // namespace zov::video
