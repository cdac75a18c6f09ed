/*
 * Holds one start request in file-level state, where an empty level name means no request. Begin
 * leaves the request in place, so Requested stays true until Clear.
 */
#include "GameState/DirectStart.h"

#include "Common/ResourceFailure.h"
#include "Game/CLevelTable.h"
#include "GameState/Menu/MenuGameLink.h"

namespace
{
std::string s_level;
int s_difficulty = 1;
} // namespace

void DirectStart::Request(const std::string& level, int difficulty)
{
	s_level = level;
	s_difficulty = difficulty;
}

bool DirectStart::Requested()
{
	return !s_level.empty();
}

bool DirectStart::Begin()
{
	// Widens byte by byte, which keeps only plain ASCII names intact.
	const std::wstring name(s_level.begin(), s_level.end());
	const int level = CLevelTable::GetLevelIdxByName(name.c_str());
	if (level < 0)
	{
		ResourceFailure::Note("data/level_config.lua", "no level \"" + s_level + "\" in the level table");
		return false;
	}
	menugame::StartNewGameAtLevel(level, s_difficulty);
	return true;
}

void DirectStart::Clear()
{
	s_level.clear();
	s_difficulty = 1;
}
