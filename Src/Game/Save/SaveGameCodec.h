#pragma once
// The bytes of "game.sav": version 1, then the progress fields of a SAVEDATA
// record, little-endian (a file holding the single byte 0: no game in progress).
#include "Game/Save/SaveData.h"

#include <cstddef>
#include <vector>

class SaveGameCodec
{
public:
	// Counts are stored as single bytes: false when an array holds more than 255.
	static bool Encode(const SAVEDATA& record, std::vector<unsigned char>& out);
	// Reads into record, which the caller has prepared with arrays sized for
	// the level table (entries beyond them are dropped) and mainLevelCount
	// main levels. False, leaving record untouched, for another version, a
	// truncated file or counts that do not match the bytes.
	static bool Decode(const unsigned char* data, std::size_t size, int mainLevelCount, SAVEDATA& record);
};
