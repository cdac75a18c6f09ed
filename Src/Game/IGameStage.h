#pragma once
// The game above the services, as the application drives it: the game-state
// stack, the attach-actor pool, the level editor and the promotion catalog.
// The top of the game installs one into the application (GameStage); an
// application without one runs its services only.
class IGameStage
{
public:
	virtual ~IGameStage() = default;

	// Start-up's game step: the actor pools, then the first state (the logo,
	// or the level the command line asks for). False when it failed (noted why).
	virtual bool Begin() = 0;
	// The id of the state on top; -1 without one.
	virtual int CurrentStateId() = 0;
	// A level runs and no reset is pending.
	virtual bool IsLevelRunning() = 0;
	// The frame of the state on top.
	virtual void Update() = 0;
	virtual void Draw() = 0;
	// The level editor's windows, over the frame.
	virtual void DrawEditor() = 0;
	// The open catalog keeps the driver's material as it drew it.
	virtual bool IsCatalogOpen() = 0;
	// Deletes the state stack, the attach-actor pool and the editor.
	virtual void ShutDown() = 0;
};
