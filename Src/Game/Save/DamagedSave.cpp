/*
 * Moves unreadable save files aside and remembers in s_held those that would not move. A writer
 * asks MayWrite first, which retries the move for a held path.
 */
#include "Game/Save/DamagedSave.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

bool DamagedSave::Keep(const std::string& path, const std::string& what)
{
	const std::string kept = path + ".bad";
	if (std::rename(path.c_str(), kept.c_str()) != 0)
	{
		std::fprintf(stderr, "%s: %s; it could not be kept as %s (%s), so nothing is saved over it\n",
		             path.c_str(), what.c_str(), kept.c_str(), std::strerror(errno));
		s_held.insert(path);
		return false;
	}
	std::fprintf(stderr, "%s: %s; kept as %s\n", path.c_str(), what.c_str(), kept.c_str());
	s_held.erase(path);
	return true;
}

bool DamagedSave::MayWrite(const std::string& path)
{
	if (!s_held.contains(path))
		return true;
	std::error_code error;
	// If the existence check itself fails, the file counts as still there and stays held.
	if (!std::filesystem::exists(path, error) && !error)
	{
		s_held.erase(path);
		return true;
	}
	return Keep(path, "damaged, held since it was read");
}
