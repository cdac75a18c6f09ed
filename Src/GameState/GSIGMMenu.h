#pragma once
// The pause menu: pushed over the running level, which it draws dimmed under
// its pages and does not update. Its first page offers resume, settings and
// the return to the main menu. Sounds are paused while it is up.
#include "GameState/GameState.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MenuLayout.h"
#include "MediaPlayer/InGameMediaPlayer.h"

class AnimObject2D;

class GSIGMMenu : public GameState, public CMenuStateMachine
{
public:
	GSIGMMenu();
	~GSIGMMenu() override;

	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;

	bool LoadBackGround();
	// Dims the level under the pages and lays a panel behind them, in the current pass.
	static void DrawBackGround();
	// The panel, in design pixels: half its width, and its distance from the top and bottom.
	static constexpr int kPanelHalfWidth = 450;
	static constexpr int kPanelMargin = 40;

	// Pops this state at the end of its update, after the page code that asked
	// for it has returned (popping deletes the state and all its pages).
	void RequestClose() { m_bCloseRequested = true; }
	bool IsCloseRequested() const { return m_bCloseRequested; }

	// The layout values read as the menu was entered.
	const MenuLayout& Layout() const { return m_layout; }
	AnimObject2D* GetCursor() const { return m_pCursor; }
	AnimObject2D* GetActivationCursor() const { return m_pActivationCursor; }
	// The music player's display state chosen by the last Exit.
	int GetExitMusicState() const { return m_exitMusicState; }

private:
	void DeleteSprites();

	AnimObject2D* m_pCursor = nullptr;
	AnimObject2D* m_pActivationCursor = nullptr;
	AnimObject2D* m_pCorner[2] = {};
	bool m_bCloseRequested = false;
	int m_exitMusicState = InGameMediaPlayer::STATE_NONE;
	MenuLayout m_layout;
};
