#pragma once
// A save file that is there but cannot be read back. One line says which file
// and what is wrong with it, and the file is moved aside to "<name>.bad" before
// anything can write over it, so the player's bytes are never lost. A file
// that cannot be moved aside is held: nothing writes over it until a later
// try moves it aside or it is gone.
#include <set>
#include <string>

class DamagedSave
{
public:
	// False when the file could not be moved aside (the line says so too).
	static bool Keep(const std::string& path, const std::string& what);
	// Whether a save may write the file: true unless a damaged file held
	// there still cannot be moved aside.
	static bool MayWrite(const std::string& path);

private:
	static inline std::set<std::string> s_held;
};
