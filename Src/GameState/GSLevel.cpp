#include "GameState/GSLevel.h"

#include "Common/GameKeys.h"
#include "Game/Game.h"
#include "GameState/GSManager.h"
#include "GameState/StateServices.h"
#include "MediaPlayer/InGameMediaPlayer.h"

using namespace state_services;

GSLevel::~GSLevel()
{
	if (Game::m_Curlevel == this)
		Game::RegisterCurrentLevel(nullptr);
}

void GSLevel::Enter()
{
	m_ended = false;
	m_won = false;
	Game::RegisterCurrentLevel(this);
}

void GSLevel::Exit()
{
	if (Game::m_Curlevel == this)
		Game::RegisterCurrentLevel(nullptr);
}

void GSLevel::EndLevel(int nextLevelId, int, bool won)
{
	if (CSoundManager* sound = Sound())
		sound->StopSound(0, -1);
	Game::FlushAchieveData();
	m_won = won;
	m_ended = true;
	Game::m_nextLevelId = nextLevelId;
}

void GSLevel::Update()
{
	if (m_ended)
	{
		GameStateName next = GS_MAIN_MENU;
		if (m_won)
			next = GS_SUMMARY;
		else if (Game::m_curLevelType != LEVEL_TYPE_NO_PAUSE && Game::m_nextLevelId >= 0 &&
		         Game::m_nextLevelId < Game::m_totalLevelNumber)
			next = GS_LEVEL;
		// Deletes this state: nothing may touch members afterwards.
		GSManager::GetSingletonPtr()->ChangeGameState(next, nullptr, true);
		return;
	}
	Keyboard* keys = FirstKeyboard();
	if (keys && keys->WasKeyReleased(GAME_KEY_PAUSE))
	{
		keys->ReleaseAllKeys();
		keys->ClearAllKeys();
		if (Game::m_curLevelType != LEVEL_TYPE_NO_PAUSE)
		{
			if (InGameMediaPlayer::msSingleton)
				InGameMediaPlayer::msSingleton->SwitchState(0);
			GSManager::GetSingletonPtr()->PushGameState(GS_IGM_MENU);
		}
	}
}

void GSLevel::Draw() const
{
	++m_drawCount;
	Graphics* g = Gfx();
	if (!g)
		return;
	g->StartUIRender();
	g->Fill2DRect(zov::core::rect<float>(0.f, 0.f, float(SCREEN_WIDTH), float(SCREEN_HEIGHT)), 0xFF203040,
	              0.f, false);
	g->EndUIRender();
}
