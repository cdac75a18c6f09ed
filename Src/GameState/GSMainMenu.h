#pragma once
// The main menu game state: owns the menu's background and decoration
// sprites and the page stack whose first page is the main page.
#include "GameState/GameState.h"
#include "GameState/Menu/CMenuStateMachine.h"

#include <memory>

class AnimObject2D;

class GSMainMenu : public GameState, public CMenuStateMachine
{
public:
	GSMainMenu();
	~GSMainMenu() override;

	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;

	// False at the first sprite bank (or the level sound bank) that fails to load.
	bool LoadBackGround();
	// Background frame, with the sub-pages' frame when withFrame, and the corner animation.
	void DrawBackGround(bool withFrame) const;
	// Reads the menu layout of "user_interface" (as the menus are entered).
	static void RefreshLua();

	int GetLoadingStep() const { return m_nLoadingStep; }

	std::unique_ptr<AnimObject2D> m_pBackground;
	std::unique_ptr<AnimObject2D> m_pTitleAnim;
	std::unique_ptr<AnimObject2D> m_pCornerAnim;
	std::unique_ptr<AnimObject2D> m_pFrameBank;
	std::unique_ptr<AnimObject2D> m_pCursor;
	std::unique_ptr<AnimObject2D> m_pActivationCursor;
	std::unique_ptr<AnimObject2D> m_pSideAnim;
	std::unique_ptr<AnimObject2D> m_pButtonBank;
	std::unique_ptr<AnimObject2D> m_pSocialPicture;

	static inline int m_nLoadingStep = 0;

private:
	void ReleaseSprites();
};

// Set just before the main page changes to the catalog: Exit keeps the game's resources.
extern bool g_lite_switchToGameStateQPM;
