#include "BankFixture.h"

#include "CelpackManifest.h"
#include "CelpackWriter.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <png.h>

namespace bankfixture
{

std::vector<uint8_t> Pack(const std::string& manifest, int imageW, int imageH)
{
	celpack::Bank bank;
	std::string error;
	std::vector<uint8_t> bytes;
	if (!celpack::CelpackManifest::Parse(manifest, "fixture", bank, error))
	{
		ADD_FAILURE() << error;
		return bytes;
	}
	for (celpack::ImageEntry& i : bank.images)
	{
		i.width = imageW;
		i.height = imageH;
	}
	if (!celpack::CelpackWriter::Write(bank, "fixture", bytes, error))
		ADD_FAILURE() << error;
	return bytes;
}

std::shared_ptr<Celbank> Load(const std::string& manifest, const char* fileName, int imageW, int imageH)
{
	const std::vector<uint8_t> bytes = Pack(manifest, imageW, imageH);
	auto bank = std::make_shared<Celbank>();
	EXPECT_TRUE(bank->LoadFromMemory(fileName, bytes.data(), bytes.size()));
	return bank;
}

void WriteBank(const std::filesystem::path& file, const std::string& manifest, int imageW, int imageH)
{
	const std::vector<uint8_t> bytes = Pack(manifest, imageW, imageH);
	ASSERT_FALSE(bytes.empty());
	if (file.has_parent_path())
		std::filesystem::create_directories(file.parent_path());
	std::ofstream(file, std::ios::binary)
	    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WritePng(const std::filesystem::path& path, int w, int h)
{
	std::filesystem::create_directories(path.parent_path());
	FILE* f = std::fopen(path.string().c_str(), "wb");
	ASSERT_TRUE(f);
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png_create_info_struct(png);
	png_init_io(png, f);
	png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
	             PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	std::vector<png_byte> row(4 * w, 0xFF);
	for (int y = 0; y < h; ++y)
		png_write_row(png, row.data());
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	std::fclose(f);
}

} // namespace bankfixture
