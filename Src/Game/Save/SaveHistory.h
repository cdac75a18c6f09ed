#pragma once
// An opt-in trail of the saves a run writes, for checking a long run's
// progress after the fact: when QUILLMOTH_SAVE_HISTORY names a folder, every
// save file written is also copied there as "NNNN-<name>", numbered in the
// order written. Without the variable it does nothing.
#include <cstddef>

class SaveHistory
{
public:
	// Notes a save file just written with these bytes; a copy that cannot be
	// made is said on stderr.
	static void Keep(const char* path, const unsigned char* bytes, std::size_t length);
};
