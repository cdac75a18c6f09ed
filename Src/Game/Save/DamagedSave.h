#pragma once
// A save file that is there but cannot be read back. One line says which file
// and what is wrong with it, and the file is moved aside to "<name>.bad" before
// anything can write over it, so the player's bytes are never lost.
#include <string>

class DamagedSave
{
public:
	// False when the file could not be moved aside (the line says so too).
	static bool Keep(const std::string& path, const std::string& what);
};
