/*
 * Passes the application's stage calls on to the game-state manager, the current level, the level
 * editor and the catalog. Install hands the stage over, Begin registers the actor pool and enters
 * the first state, and Update and Draw go to the manager each frame until ShutDown deletes it.
 */
#include "GameState/GameStage.h"

#include "AI/Framework/AttachActorManager.h"
#include "Common/Input/ExampleEventReceiver.h"
#include "Game/Application.h"
#include "Game/CCurrentLevel.h"
#include "Game/Game.h"
#include "GameState/DirectStart.h"
#include "GameState/Editor/IGMEditor.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "GameState/GameState.h"
#include "GameState/StageEventFront.h"
#include "QPM_Lite/QPMEntry.h"

void GameStage::Install(CApplication& app)
{
	// Neither keeps state of its own: one of each serves every application.
	static GameStage stage;
	static StageEventFront front;
	app.SetStage(&stage);
	if (ExampleEventReceiver* receiver = app.GetEventReceiver())
		receiver->SetFront(&front);
}

bool GameStage::Begin()
{
	// The attach-actor pool, emptied with the game's other resources.
	Game::SetActorPools(CAttachActorManager::GetSingletonPtr());
	// The command line's --level skips the logo and the menus.
	if (DirectStart::Requested())
		return DirectStart::Begin();
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LOGO, nullptr, false);
	return true;
}

int GameStage::CurrentStateId()
{
	GameState* state = GSManager::GetSingletonPtr()->GetCurrentState();
	// -1 means no state, as the real ids start at 0 with GS_LOGO.
	return state ? state->GetStateId() : -1;
}

bool GameStage::IsLevelRunning()
{
	// A level waiting for its reset counts as not running.
	return CCurrentLevel::m_Curlevel && !CCurrentLevel::m_Curlevel->IsResetPending();
}

void GameStage::Update()
{
	GSManager::GetSingletonPtr()->Update();
}

void GameStage::Draw()
{
	GSManager::GetSingletonPtr()->Draw();
}

void GameStage::DrawEditor()
{
	if (IGMEditor* editor = FindIGMEditor())
		editor->Render();
}

bool GameStage::IsCatalogOpen()
{
	return isInQPM();
}

void GameStage::ShutDown()
{
	GSManager::DeleteSingleton();
	// Game must drop its pointer to the pool before the pool's singleton is deleted.
	Game::SetActorPools(nullptr);
	CAttachActorManager::DeleteSingleton();
	ReleaseIGMEditor();
}
