#pragma once
// Reads the sound names out of the sound configuration script's text: the
// entries of its `banks` table (bank name = { "SFX/NAME", ... }) and of its
// `streamed` list (sounds played by name without a bank), each with its line.
// Only these two tables are read; the rest of the script is skipped.
#include <string>
#include <vector>

namespace soundids
{
struct SoundEntry
{
	std::string name; // "SFX/NAME" or "MUSIC/NAME"
	std::string bank; // empty for a streamed sound
	int line = 0;
};

struct SoundTableResult
{
	bool ok = false;
	std::string error; // "line N: ..." when not ok
	std::vector<SoundEntry> entries;
};

SoundTableResult ReadSoundTable(const std::string& text);
} // namespace soundids
