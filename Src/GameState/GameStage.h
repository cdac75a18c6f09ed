#pragma once
// The game above the services as the application runs it: the game-state
// stack from the logo (or the command line's level), the attach-actor pool,
// the level editor and the promotion catalog.
#include "Game/IGameStage.h"

class CApplication;

class GameStage final : public IGameStage
{
public:
	// Puts the stage into the application and the event front into its
	// receiver; before StartUp.
	static void Install(CApplication& app);

	bool Begin() override;
	int CurrentStateId() override;
	bool IsLevelRunning() override;
	void Update() override;
	void Draw() override;
	void DrawEditor() override;
	bool IsCatalogOpen() override;
	void ShutDown() override;
};
