#pragma once
// The header of named sounds the game's code plays: one string constant per
// sound name of the sound table, SoundId::NAME for "SFX/NAME" and
// MusicId::NAME for "MUSIC/NAME", NAME in capitals. Every name must have its
// source file, so a name typed wrong in the table fails the build, and a
// name typed wrong in the code finds no constant.
#include "SoundTable.h"

#include <functional>
#include <string>
#include <vector>

namespace soundids
{
// The readable source of a sound name: "SFX/X" is SFX/X.sfx, "MUSIC/X" MUSIC/X.song.
std::string SourceOf(const std::string& name);

struct SoundIdsResult
{
	bool ok = false;
	std::vector<std::string> errors; // "line N: ..." each
	std::string header;
};

// Checks the entries and writes the header's text; hasSource answers whether
// a source (as SourceOf names it) exists. origin names the table in the header.
SoundIdsResult SoundIdHeader(const std::vector<SoundEntry>& entries,
                             const std::function<bool(const std::string&)>& hasSource,
                             const std::string& origin);
} // namespace soundids
