#include "Game/Save/SaveHistory.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
// The copy's file name for the n-th save written (from 1).
std::string CopyName(int n, const char* path)
{
	char number[16];
	std::snprintf(number, sizeof(number), "%04d-", n);
	return number + fs::path(path).filename().string();
}
} // namespace

void SaveHistory::Keep(const char* path, const unsigned char* bytes, std::size_t length)
{
	const char* folder = std::getenv("QUILLMOTH_SAVE_HISTORY");
	if (!folder || !*folder || !path || !*path)
		return;
	std::error_code error;
	fs::create_directories(folder, error);
	// Numbered by what the folder holds, so the trail needs no state of its own.
	int count = 0;
	for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
		++count;
	const fs::path copyPath = fs::path(folder) / CopyName(count + 1, path);
	std::ofstream copy;
	if (!error)
	{
		copy.open(copyPath, std::ios::binary);
		copy.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(length));
	}
	if (error || !copy)
		std::fprintf(stderr, "%s: cannot keep a copy of %s\n", copyPath.string().c_str(), path);
}
