#include "GameState/Menu/MenuGameLink.h"

#include "Common/SignIn.h"
#include "GameState/GSManager.h"

#include "Game/Game.h"

namespace menugame
{
void SetMaxPlayer(int n)
{
	Game::m_maxPlayer = n;
}

void StartNewGameFromMenu()
{
	Game::CleanGameData(0);
	Game::FlushSaveGameData();
	Game::SaveGameDifficulty(0);
	new_game(); // changes the state: the menu is gone afterwards
	Game::IncPlayedTimes();
}

void new_game()
{
	signin::change_signin_params(static_cast<signin::SI_PARAM>(1));
	const int level = Game::GetLevelIdxByName(L"newScrapton");
	Game::m_nextLevelId = level < 0 ? 0 : level;
	Game::m_maxPlayer = 1;
	Game::CleanLevelData();
	Game::CleanStartPosition();
	Game::m_continueTimes = 1;
	Game::InitPlayers_Achievement(false, -1);
	Game::SetAchievementFirstStartLevel(0, L"newScrapton");
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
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
