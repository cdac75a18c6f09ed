/*
 * Copies the current level's type, player count and difficulty factors into a value of the level's
 * own, and picks from that copy the factor for the saved difficulty.
 */
#include "GameState/Level/LevelCourseValues.h"

#include "Game/CCurrentLevel.h"
#include "Game/Save/CSaveState.h"

#include <algorithm>
#include <iterator>

LevelCourseValues LevelCourseValues::FromCurrentLevel()
{
	LevelCourseValues v;
	v.type = CCurrentLevel::m_curLevelType;
	v.maxPlayers = CCurrentLevel::m_maxPlayer;
	std::copy(std::begin(CCurrentLevel::m_curLevelDifficulty), std::end(CCurrentLevel::m_curLevelDifficulty),
	          v.difficulty.begin());
	return v;
}

float LevelCourseValues::DifficultyFactor() const
{
	const int d = CSaveState::m_saveData[0].difficulty;
	// A saved 2 picks difficulty[2]; -1 or 4 would index outside the array and takes the normal
	// entry.
	return d >= 0 && d < 4 ? difficulty[static_cast<std::size_t>(d)] : difficulty[DIFFICULTY_NORMAL];
}
