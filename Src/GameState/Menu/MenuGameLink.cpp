#include "GameState/Menu/MenuGameLink.h"

#include "Common/ErrorLog.h"
#include "Common/SignIn.h"
#include "GameState/GSManager.h"

#include "Game/Game.h"

namespace menugame
{
namespace
{
// The level a new game starts in, or -1 (logged) while its files are not made.
int FirstLevelIfReady()
{
	int level = Game::GetLevelIdxByName(L"newScrapton");
	if (level < 0)
		level = 0;
	if (Game::IsLevelReady(level))
		return level;
	LogError("new game: level %d (%ls) is not ready; the main menu stays", level, Game::GetLevelName(level));
	return -1;
}
} // namespace

void SetMaxPlayer(int n)
{
	Game::m_maxPlayer = n;
}

void StartNewGameFromMenu()
{
	// An unready first level starts nothing, and the save stays as it is.
	if (FirstLevelIfReady() < 0)
		return;
	Game::CleanGameData(0);
	Game::FlushSaveGameData();
	Game::SaveGameDifficulty(0);
	new_game(); // changes the state: the menu is gone afterwards
	Game::IncPlayedTimes();
}

namespace
{
void StartLevel(int level, const wchar_t* name)
{
	signin::change_signin_params(static_cast<signin::SI_PARAM>(1));
	Game::m_nextLevelId = level;
	Game::m_maxPlayer = 1;
	Game::CleanLevelData();
	Game::CleanStartPosition();
	Game::m_continueTimes = 1;
	Game::InitPlayers_Achievement(false, -1);
	Game::SetAchievementFirstStartLevel(0, name);
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
}
} // namespace

void new_game()
{
	const int level = FirstLevelIfReady();
	if (level < 0)
		return;
	StartLevel(level, L"newScrapton");
}

void StartNewGameAtLevel(int level, int difficulty)
{
	Game::CleanGameData(0);
	Game::FlushSaveGameData();
	Game::SaveGameDifficulty(difficulty);
	StartLevel(level, Game::GetLevelName(level));
	Game::IncPlayedTimes();
}

void ReleaseAllResource()
{
	Game::ReleaseAllResource();
}

void ReadOptionData()
{
	Game::ReadOptionData();
}

void SetSaveOptionsWhenQuit()
{
	g_saveOptWhenQuit = true;
}
} // namespace menugame
