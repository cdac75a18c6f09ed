// soundids: writes the header of named sounds from the sound configuration
// script, after checking that every name it lists has a source.
//   soundids SOUND_CONFIG.lua SOUND_SOURCE_DIR HEADER.h
#include "SoundIdHeader.h"
#include "SoundTable.h"
#include "ToolFiles.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
// Turns "line N: what" into "FILE:N: what".
void ReportAt(const char* file, const std::string& error)
{
	std::fprintf(stderr, "%s:%s\n", file, error.c_str() + 5);
}
} // namespace

int main(int argc, char** argv)
{
	if (argc != 4)
	{
		std::fprintf(stderr, "usage: %s SOUND_CONFIG.lua SOUND_SOURCE_DIR HEADER.h\n", argv[0]);
		return 2;
	}
	const char* config = argv[1];
	const std::filesystem::path sources = argv[2];
	const char* output = argv[3];
	std::string text;
	if (!toolfiles::ReadWholeFile(config, text))
	{
		std::fprintf(stderr, "soundids: cannot read %s\n", config);
		return 1;
	}
	const soundids::SoundTableResult table = soundids::ReadSoundTable(text);
	if (!table.ok)
	{
		ReportAt(config, table.error);
		return 1;
	}
	const soundids::SoundIdsResult ids = soundids::SoundIdHeader(
	    table.entries,
	    [&](const std::string& source) { return std::filesystem::is_regular_file(sources / source); },
	    std::filesystem::path(config).filename().string());
	for (const std::string& error : ids.errors)
		ReportAt(config, error);
	if (!ids.ok)
		return 1;
	// An unchanged header keeps its time, so the code including it is not rebuilt.
	std::string old;
	if (toolfiles::ReadWholeFile(output, old) && old == ids.header)
		return 0;
	if (!toolfiles::ReplaceFile(output, ids.header))
	{
		std::fprintf(stderr, "soundids: cannot write %s\n", output);
		return 1;
	}
	return 0;
}
