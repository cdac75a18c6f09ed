#pragma once
// The main menu game state: owns the menu's background and decoration
// sprites and the page stack whose first page is the main page.
#include "Game/IDialogBackdrop.h"
#include "GameState/GameState.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MenuLayout.h"

#include <memory>

class AnimObject2D;

class GSMainMenu : public GameState, public CMenuStateMachine, public IDialogBackdrop
{
public:
	// Frames of the menu background bank (splash).
	static constexpr int kBackgroundFrame = 1;
	static constexpr int kBackgroundWithoutStarsFrame = 2;

	GSMainMenu();
	~GSMainMenu() override;

	void Enter() override;
	void Exit() override;
	void Update() override;
	void Draw() const override;

	// False at the first sprite bank (or the level sound bank) that fails to load.
	bool LoadBackGround();
	// Background frame, with the sub-pages' frame when withFrame, and the corner animation;
	// the sky without its stars when !withStars (pages of scrolling text).
	void DrawBackGround(bool withFrame, bool withStars = true) const;
	// A dialog over the menu stands on the framed background.
	void DrawUnderDialog() const override { DrawBackGround(true); }
	// The layout values read as the menu was entered.
	const MenuLayout& Layout() const { return m_layout; }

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

private:
	void ReleaseSprites();

	MenuLayout m_layout;
	// 2 from the first update on; until then the menu draws black.
	int m_nLoadingStep = 0;
};

// Set just before the main page changes to the catalog: Exit keeps the game's resources.
extern bool g_lite_switchToGameStateQPM;
