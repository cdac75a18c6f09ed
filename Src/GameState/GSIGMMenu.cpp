/*
 * Runs a stack of menu pages over a level that stays in place below. The constructor registers the
 * object in two globals, one of which GSLevel::Draw reads to hide its HUD and pad; Enter loads
 * layout and sprites, pushes the first page and pauses the sounds. Update hands the frame to the
 * current page and carries out a requested close only after the page has returned. Exit picks the
 * music player's display state, frees sprites and pages and resumes the sounds.
 */
#include "GameState/GSIGMMenu.h"

#include "AI/Space/CFlyWorm.h"
#include "Game/CCurrentLevel.h"
#include "Game/StateServices.h"
#include "Game/rqDialogBox.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "GameState/Menu/CMenuState.h"
#include "GameState/Menu/MSIGMMenu.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "Utility/AnimObject2D.h"
#include "generated/MainMenu2Anim.h"
#include "generated/MenuResourceAnim.h"

using namespace state_services;

GSIGMMenu::GSIGMMenu() : GameState(GS_IGM_MENU)
{
	g_gsIGMMenu = this;
	g_igmMenuMachine = this;
	rqDialogBox::SetOverPauseMenu(true);
}

GSIGMMenu::~GSIGMMenu()
{
	DeleteSprites();
	// Each global is cleared only if it still names this object, so a menu created in the meantime
	// keeps its registration.
	if (g_gsIGMMenu == this)
	{
		g_gsIGMMenu = nullptr;
		rqDialogBox::SetOverPauseMenu(false);
	}
	if (g_igmMenuMachine == this)
		g_igmMenuMachine = nullptr;
}

void GSIGMMenu::DeleteSprites()
{
	delete m_pCursor;
	m_pCursor = nullptr;
	delete m_pActivationCursor;
	m_pActivationCursor = nullptr;
	for (AnimObject2D*& corner : m_pCorner)
	{
		delete corner;
		corner = nullptr;
	}
}

void GSIGMMenu::Enter()
{
	// Layout and sprites come before the first page, which can ask this object for them. After a
	// failed load no page is pushed, and Update and Draw return at once.
	m_layout.ReadFromScript();
	if (!LoadBackGround())
	{
		SetResourceError();
		return;
	}
	PushState(new MSIGMMenu());
	if (CSoundManager* sound = Sound())
		sound->PauseSoundALl();
}

bool GSIGMMenu::LoadBackGround()
{
	const float cornerX[2] = {float(SCREEN_WIDTH - 96), 96.f};
	const int kCornerAnims[2] = {MainMenu2Anim::corner_right_in, MainMenu2Anim::corner_left_in};
	for (int i = 0; i < 2; ++i)
	{
		// Sprites left from an earlier call are reused; after a failure those already made stay
		// until DeleteSprites.
		if (!m_pCorner[i])
			m_pCorner[i] = new AnimObject2D();
		if (!m_pCorner[i]->Load("data/2d/main_menu2.celpack", true))
			return false;
		m_pCorner[i]->SetAnimation(kCornerAnims[i], 1, true);
		m_pCorner[i]->m_fPosX = cornerX[i];
		m_pCorner[i]->m_fPosY = float(SCREEN_HEIGHT - 54);
		m_pCorner[i]->m_bAnimating = true;
	}
	for (AnimObject2D** cursor : {&m_pCursor, &m_pActivationCursor})
	{
		if (!*cursor)
			*cursor = new AnimObject2D();
		if (!(*cursor)->Load("data/2d/menu_resource.celpack", true))
			return false;
		(*cursor)->SetAnimation(MenuResourceAnim::cursor, -1, true);
		(*cursor)->m_bAnimating = true;
	}
	return true;
}

void GSIGMMenu::Update()
{
	if (IsResourceError())
		return;
	const float dt = float(IntervalMs());
	for (AnimObject2D* sprite : {m_pCorner[0], m_pCorner[1], m_pCursor, m_pActivationCursor})
		if (sprite)
			sprite->Update(dt);
	if (m_pCurrentState)
		m_pCurrentState->Update();
	if (m_bCloseRequested)
	{
		// Deletes this state and its pages: nothing may touch members afterwards.
		GSManager::GetSingletonPtr()->PopGameState();
		return;
	}
}

void GSIGMMenu::Draw() const
{
	if (IsResourceError())
		return;
	if (m_pCurrentState)
		m_pCurrentState->Draw(this);
}

void GSIGMMenu::DrawBackGround()
{
	Graphics* g = Gfx();
	if (!g)
		return;
	g->Fill2DRect(zov::core::rect<float>(0.f, 0.f, float(SCREEN_WIDTH), float(SCREEN_HEIGHT)), 0x80000000,
	              0.f, false);
	// A framed panel down the middle, where the pages centre their titles and
	// items: the level's sprites no longer show through the labels.
	const float left = SCREEN_WIDTH / 2 - kPanelHalfWidth, right = SCREEN_WIDTH / 2 + kPanelHalfWidth;
	// On a screen 960 wide the panel runs from x 30 to 930; above and below it 40 px stay free.
	const float top = kPanelMargin, bottom = SCREEN_HEIGHT - kPanelMargin;
	g->Fill2DRect(zov::core::rect<float>(left, top, right, bottom), 0xC0141A2A, 0.f, false);
	const zov::core::vector2df corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
	// The modulo joins the last corner to the first and so closes the outline.
	for (int i = 0; i < 4; ++i)
		g->DrawLine(corners[i], corners[(i + 1) % 4], 0xFF8FA8C8);
}

void GSIGMMenu::Exit()
{
	InGameMediaPlayer* player = InGameMediaPlayer::msSingleton;
	int state = player ? player->GetState() : InGameMediaPlayer::STATE_ICON;
	// STATE_NONE and STATE_LIST both turn into the icon, which also stands in when there is no
	// player.
	if (state == InGameMediaPlayer::STATE_NONE || state == InGameMediaPlayer::STATE_LIST)
		state = InGameMediaPlayer::STATE_ICON;
	// The race's end and the hint dialog keep the player hidden.
	if (GSLevel* level = CCurrentLevel::m_Curlevel)
	{
		const auto* racer =
		    level->GetMainPlayerCount() > 0 ? dynamic_cast<const CFlyWorm*>(level->GetMainHero(0)) : nullptr;
		if ((racer && racer->IsRaceOver()) || level->IsHintDialogOpen())
			state = InGameMediaPlayer::STATE_HIDDEN;
	}
	m_exitMusicState = state;
	if (player)
		player->SwitchState(state);
	DeleteSprites();
	ClearAllState();
	if (CSoundManager* sound = Sound())
		sound->ResumeSoundAll();
}
