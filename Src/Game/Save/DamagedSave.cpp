#include "Game/Save/DamagedSave.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool DamagedSave::Keep(const std::string& path, const std::string& what)
{
	const std::string kept = path + ".bad";
	if (std::rename(path.c_str(), kept.c_str()) != 0)
	{
		std::fprintf(stderr, "%s: %s; it could not be kept as %s (%s)\n", path.c_str(), what.c_str(),
		             kept.c_str(), std::strerror(errno));
		return false;
	}
	std::fprintf(stderr, "%s: %s; kept as %s\n", path.c_str(), what.c_str(), kept.c_str());
	return true;
}
