#include "GameState/GSMainMenu.h"

#include "Utility/AnimObject2D.h"

bool g_lite_switchToGameStateQPM = false;

GSMainMenu::GSMainMenu() : GameState(GS_MAIN_MENU)
{
	m_nLoadingStep = 0;
	g_gsMainMenu = this;
	g_mainMenuMachine = this;
}

GSMainMenu::~GSMainMenu()
{
	if (g_gsMainMenu == this)
		g_gsMainMenu = nullptr;
	if (g_mainMenuMachine == this)
		g_mainMenuMachine = nullptr;
}

void GSMainMenu::Enter() {}

void GSMainMenu::Exit()
{
	ReleaseSprites();
	ClearAllState();
	g_lite_switchToGameStateQPM = false;
}

void GSMainMenu::Update() {}

void GSMainMenu::Draw() const {}

void GSMainMenu::ReleaseSprites()
{
	m_pBackground.reset();
	m_pTitleAnim.reset();
	m_pCornerAnim.reset();
	m_pFrameBank.reset();
	m_pCursor.reset();
	m_pActivationCursor.reset();
	m_pSideAnim.reset();
	m_pButtonBank.reset();
	m_pSocialPicture.reset();
}

bool GSMainMenu::LoadBackGround()
{
	return false;
}

void GSMainMenu::DrawBackGround(bool withFrame) const
{
	if (m_pBackground)
		m_pBackground->PaintFrame(1, 0, 0, 0);
	if (withFrame && m_pFrameBank)
		m_pFrameBank->PaintFrame(18, 0, 0, 0);
	if (m_pCornerAnim)
		m_pCornerAnim->Draw();
}

void GSMainMenu::RefreshLua() {}
