/*
 * Starts games on behalf of the menus and passes a few settings on to the save and level code.
 * Both ways into a new game clear and write the progress first, then go through StartLevel, which
 * fills in the state of the coming level before it asks for the change of game state.
 */
#include "GameState/Menu/MenuGameLink.h"

#include "Common/ErrorLog.h"
#include "Common/SignIn.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/Save/CSaveState.h"
#include "Game/StoryLevels.h"
#include "GameState/GSManager.h"

#include "Game/Game.h"

namespace menugame
{
namespace
{
// The level a new game starts in, or -1 (logged) while its files are not made.
int FirstLevelIfReady()
{
	// A name that the table lacks falls back to level 0, which must still pass the readiness test.
	int level = CLevelTable::GetLevelIdxByName(story_level::kFirst);
	if (level < 0)
		level = 0;
	if (CLevelTable::IsLevelReady(level))
		return level;
	LogError("new game: level %d (%ls) is not ready; the main menu stays", level,
	         CLevelTable::GetLevelName(level));
	return -1;
}
} // namespace

void SetMaxPlayer(int n)
{
	CCurrentLevel::m_maxPlayer = n;
}

void StartNewGameFromMenu()
{
	// An unready first level starts nothing, and the save stays as it is.
	if (FirstLevelIfReady() < 0)
		return;
	CSaveState::CleanGameData(0);
	CSaveState::FlushSaveGameData();
	CSaveState::SaveGameDifficulty(0);
	new_game(); // changes the state: the menu is gone afterwards
	CSaveState::IncPlayedTimes();
}

namespace
{
// The level id, player count and cleared start data must be in place before the state change in
// the last line, since they describe the level being entered.
void StartLevel(int level, const wchar_t* name)
{
	signin::change_signin_params(static_cast<signin::SI_PARAM>(1));
	CCurrentLevel::m_nextLevelId = level;
	CCurrentLevel::m_maxPlayer = 1;
	CSaveState::CleanLevelData();
	CCurrentLevel::CleanStartPosition();
	CCurrentLevel::m_continueTimes = 1;
	CCurrentLevel::m_continuing = false;
	CAchievements::InitPlayers_Achievement(false, -1);
	CAchievements::SetAchievementFirstStartLevel(0, name);
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
}
} // namespace

void new_game()
{
	const int level = FirstLevelIfReady();
	if (level < 0)
		return;
	// The name stays that of the first level even when the index fell back to 0.
	StartLevel(level, story_level::kFirst);
}

// Does not test whether the level is ready, so the caller must pass a usable index; the old
// progress is already gone when the level starts.
void StartNewGameAtLevel(int level, int difficulty)
{
	CSaveState::CleanGameData(0);
	CSaveState::FlushSaveGameData();
	CSaveState::SaveGameDifficulty(difficulty);
	StartLevel(level, CLevelTable::GetLevelName(level));
	CSaveState::IncPlayedTimes();
}

void ReleaseAllResource()
{
	Game::ReleaseAllResource();
}

void ReadOptionData()
{
	CSaveState::ReadOptionData();
}

void SetSaveOptionsWhenQuit()
{
	g_saveOptWhenQuit = true;
}
} // namespace menugame
