/*
 * Counts the duel's rounds and times the title shown between them: EndRound moves the number on
 * and starts the title, and UpdateTitle ends it.
 */
#include "GameState/Level/LevelDuelRounds.h"

#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Utility/AnimObject2D.h"

void LevelDuelRounds::EndRound()
{
	++m_roundNumber;
	m_roundEnded = true;
	m_roundEndTime = 0;
}

const wchar_t* LevelDuelRounds::GetRoundTitle(int firstRoundLevel) const
{
	if (firstRoundLevel < 0 || !m_roundEnded)
		return nullptr;
	// EndRound has already raised the number, so with a first level of 40 the end of round 0 shows
	// the title of level 41.
	const wchar_t* title = CLevelTable::GetLevelMenuTitle(firstRoundLevel + m_roundNumber);
	return title && *title ? title : nullptr;
}

void LevelDuelRounds::UpdateTitle(int ms)
{
	if (m_roundEnded && (m_roundEndTime += ms) > 1500)
	{
		m_roundEnded = false;
		m_roundEndTime = 0;
	}
}

void LevelDuelRounds::UpdateSky(AnimObject2D& sky, float ms) const
{
	// Each round has its own weather; a bank without it keeps its one sky.
	if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_BUNGEE)
		sky.SetAnimation(m_roundNumber, -1, false);
	sky.Update(ms);
}
