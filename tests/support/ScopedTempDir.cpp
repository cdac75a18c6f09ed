/*
 * Draws random numbers until a folder name is free, creates that folder, and deletes the tree on
 * destruction.
 */
#include "ScopedTempDir.h"

#include <fstream>
#include <random>
#include <string>

namespace zov::test
{
ScopedTempDir::ScopedTempDir()
{
	std::random_device rd;
	const auto base = std::filesystem::temp_directory_path();
	do
		Path = base / ("zov-test-" + std::to_string(rd()));
	while (std::filesystem::exists(Path));
	std::filesystem::create_directories(Path);
}

ScopedTempDir::~ScopedTempDir()
{
	// Removal errors land in ec, unread; the overload without it would throw, and a throwing
	// destructor ends the program.
	std::error_code ec;
	std::filesystem::remove_all(Path, ec);
}

std::filesystem::path ScopedTempDir::write(const std::filesystem::path& relative,
                                           const std::string& bytes) const
{
	const auto full = Path / relative;
	std::filesystem::create_directories(full.parent_path());
	// Text mode on Windows would write each "\n" as "\r\n", changing the bytes.
	std::ofstream out(full, std::ios::binary);
	out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
	return full;
}
} // namespace zov::test
