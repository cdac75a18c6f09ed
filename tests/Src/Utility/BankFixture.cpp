/*
 * Turns manifest text into sprite bank bytes, and those into a loaded bank or a file on disk. Load
 * and WriteBank both start from Pack, which reports its own failures to the running test.
 */
#include "BankFixture.h"

#include "CelpackManifest.h"
#include "CelpackWriter.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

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
	// The given size stands in for reading the images, so a manifest may name files that don't
	// exist.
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
	// ASSERT returns from a void function, so nothing is created on disk when packing gave no
	// bytes.
	ASSERT_FALSE(bytes.empty());
	if (file.has_parent_path())
		std::filesystem::create_directories(file.parent_path());
	std::ofstream(file, std::ios::binary)
	    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace bankfixture
