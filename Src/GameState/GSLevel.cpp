#include "GameState/GSLevel.h"

#include "Common/GameKeys.h"
#include "Common/IPhonePad.h"
#include "Common/Input/TouchPad.h"
#include "Game/Game.h"
#include "GameState/GSManager.h"
#include "GameState/StateServices.h"
#include "MediaPlayer/InGameMediaPlayer.h"

using namespace state_services;

GSLevel::~GSLevel()
{
	delete m_pad;
	if (Game::m_Curlevel == this)
		Game::RegisterCurrentLevel(nullptr);
}

void GSLevel::Enter()
{
	m_ended = false;
	m_won = false;
	Game::RegisterCurrentLevel(this);
	InGameMediaPlayer* player = InGameMediaPlayer::msSingleton;
	if (player)
		player->StartUp();
	if (!m_pad)
		m_pad = new IPhonePad();
	switch (Game::m_curLevelType)
	{
	case LEVEL_TYPE_SPACE_RACE:
	case LEVEL_TYPE_NO_PAUSE:
		m_pad->SetButtonMode(BUTTON_MODE_TILT);
		break;
	case LEVEL_TYPE_BUNGEE:
		m_pad->SetButtonMode(BUTTON_MODE_RIDE_C);
		break;
	default:
		break;
	}
	ClearKeys();
	m_loadingEnded = false;
}

void GSLevel::StartPlay()
{
	InGameMediaPlayer* player = InGameMediaPlayer::msSingleton;
	// An interruption while loading leaves the level paused.
	if (g_isInterrupted)
	{
		GSManager::GetSingletonPtr()->PushGameState(GS_IGM_MENU);
		if (player)
			player->SwitchState(0);
	}
	else if (player)
		player->SwitchState(1);
	m_loadingEnded = true;
}

void GSLevel::Exit()
{
	if (InGameMediaPlayer* player = InGameMediaPlayer::msSingleton)
	{
		player->SwitchState(0);
		player->ShutDown(false);
	}
	delete m_pad;
	m_pad = nullptr;
	if (Game::m_Curlevel == this)
		Game::RegisterCurrentLevel(nullptr);
}

void GSLevel::ClearKeys()
{
	if (Keyboard* keys = FirstKeyboard())
	{
		keys->ReleaseAllKeys();
		keys->ClearAllKeys();
	}
	if (m_pad)
		m_pad->ClearAllKeys();
	if (InputManager::msSingleton)
		if (auto* touchPad = dynamic_cast<TouchPad*>(InputManager::msSingleton->GetInputDevice("TOUCHPAD_0")))
			touchPad->reset();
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
	if (!m_loadingEnded)
		StartPlay();
	if (m_pad)
		m_pad->Update();
	Keyboard* keys = FirstKeyboard();
	if (keys && keys->WasKeyReleased(GAME_KEY_PAUSE))
	{
		if (Game::m_curLevelType != LEVEL_TYPE_NO_PAUSE)
		{
			if (InGameMediaPlayer::msSingleton)
				InGameMediaPlayer::msSingleton->SwitchState(0);
			GSManager::GetSingletonPtr()->PushGameState(GS_IGM_MENU);
		}
		ClearKeys();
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
	// The pad hides under the pause menu.
	const GameState* top = GSManager::msSingleton ? GSManager::msSingleton->GetCurrentState() : nullptr;
	if (m_pad && !(top && top->GetStateId() == GS_IGM_MENU) && !IsHintDialogOpen())
		m_pad->Draw();
	g->EndUIRender();
}
