#pragma once
// The catalog's game state: opens the catalog controller, lets it paint each
// frame and, some frames after it closed, returns to the main menu.
#include "GameState/GameState.h"
#include "video/EOrthoOrientation.h"

class GSQPM : public GameState
{
public:
	// The frames between the catalog's close and the main menu (200 ms at 60 a second).
	static constexpr int kCloseFrames = 12;
	static constexpr const char* kGameVersion = "0.2.3";

	GSQPM();
	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;

	// Stops every effect and the music.
	static void ReleaseResForQPM();

private:
	bool m_done = false;
	int m_closeFrames = 0;
	zov::video::E_ORTHO_ORIENTATION m_ortho = zov::video::EOO_270;
	zov::video::E_ORTHO_ORIENTATION m_orientation3D = zov::video::EOO_270;
};
