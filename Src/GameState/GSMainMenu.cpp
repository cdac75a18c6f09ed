/*
 * Hosts the menu pages: it loads the shared sprites, advances them each frame and hands Update and
 * Draw to the current page. The constructor registers the object in three global links that the
 * destructor takes back. Enter reads the layout and loads the sprites before it pushes the first
 * page; Exit frees sprites and pages, and also the game's resources unless the flag below is set.
 * The screen stays black until the first Update.
 */
#include "GameState/GSMainMenu.h"

#include "3D/Graphics.h"
#include "Common/FadeInOut.h"
#include "Common/Input/MenuInput.h"
#include "Game/Application.h"
#include "Game/MenuSound.h"
#include "Game/Root.h"
#include "Game/rqDialogBox.h"
#include "GameState/Menu/MSMainMenu.h"
#include "GameState/Menu/MenuGameLink.h"
#include "Utility/AnimObject2D.h"
#include "generated/MainMenu2Anim.h"
#include "generated/MainMenuAnim.h"
#include "generated/MenuResourceAnim.h"
#include "generated/SoundIds.h"

// Good for one exit only: Exit clears it after reading it, so it must be set again before each
// change that is to keep the resources.
bool g_lite_switchToGameStateQPM = false;

namespace
{
// One sprite of the menu: bank, animation (-1 none), play count (-1 endless), position.
std::unique_ptr<AnimObject2D> LoadSprite(const char* bank, int anim, int loops, float x, float y)
{
	auto sprite = std::make_unique<AnimObject2D>();
	if (!sprite->Load(bank))
		return nullptr;
	// With -1 no animation is set; the background, for one, is painted by frame number instead.
	if (anim >= 0)
	{
		sprite->SetAnimation(anim, loops, true);
		sprite->m_bAnimating = true;
	}
	sprite->m_fPosX = x;
	sprite->m_fPosY = y;
	return sprite;
}

// Plays `next` forever once the one-shot animation has ended.
void Chain(AnimObject2D* sprite, int first, int next)
{
	// The check of m_nAnim limits the switch to the first animation, so a sprite already on
	// another one is not restarted every frame.
	if (sprite && sprite->m_nAnim == first && sprite->HasEnded())
		sprite->SetAnimation(next, -1, true);
}

void Advance(AnimObject2D* sprite, float ms)
{
	if (sprite)
		sprite->Update(ms);
}
} // namespace

GSMainMenu::GSMainMenu() : GameState(GS_MAIN_MENU)
{
	m_nLoadingStep = 0;
	g_gsMainMenu = this;
	g_mainMenuMachine = this;
	rqDialogBox::SetMainMenu(this);
}

GSMainMenu::~GSMainMenu()
{
	// Each link is cleared only while it still points here. A change that keeps the old state
	// alive can create a newer menu before this one is deleted, and the newer menu's links must
	// survive.
	if (g_gsMainMenu == this)
		g_gsMainMenu = nullptr;
	if (rqDialogBox::GetMainMenu() == this)
		rqDialogBox::SetMainMenu(nullptr);
	if (g_mainMenuMachine == this)
		g_mainMenuMachine = nullptr;
}

void GSMainMenu::Enter()
{
	m_layout.ReadFromScript();
	m_nLoadingStep = 0;
	menugame::SetMaxPlayer(1);
	if (FadeInOut* fade = menuinput::Fade())
	{
		fade->setColor(0xFF000000, 0);
		fade->fadeIn(500);
	}
	if (!LoadBackGround())
		SetResourceError();
	PushState(new MSMainMenu());
}

void GSMainMenu::Exit()
{
	ReleaseSprites();
	ClearAllState();
	if (!g_lite_switchToGameStateQPM)
		menugame::ReleaseAllResource();
	g_lite_switchToGameStateQPM = false;
}

void GSMainMenu::Update()
{
	// Only the first update after Enter passes the step test, so the music is started here once,
	// and not over music that already plays.
	if (m_nLoadingStep < 2 && !MenuSound::IsMusicPlaying())
		MenuSound::PlayMusic(MusicId::M_MENU);
	m_nLoadingStep = 2;
	const float ms = static_cast<float>(menuinput::FrameInterval());
	Advance(m_pTitleAnim.get(), ms);
	Chain(m_pTitleAnim.get(), MainMenuAnim::title_in, MainMenuAnim::title_idle);
	Advance(m_pCornerAnim.get(), ms);
	Chain(m_pCornerAnim.get(), MainMenuAnim::corner_in, MainMenuAnim::corner_idle);
	Advance(m_pFrameBank.get(), ms);
	Advance(m_pCursor.get(), ms);
	Advance(m_pActivationCursor.get(), ms);
	Advance(m_pSideAnim.get(), ms);
	Advance(m_pButtonBank.get(), ms);
	// Must stay the last step: no member may be read after the page has changed the game state.
	if (m_pCurrentState)
		m_pCurrentState->Update(); // may change the game state and delete this one
}

void GSMainMenu::Draw() const
{
	if (m_nLoadingStep < 2)
	{
		GFX_StartUIRender();
		if (Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr)
			g->Fill2DRect(zov::core::rect<float>(0, 0, 1280, 720), 0xFF000000, 0.f, false);
		GFX_EndUIRender();
		return;
	}
	// The page gets this menu so it can reach the public sprites; the title, side and cursor
	// sprites are advanced above but not drawn by the menu itself.
	if (m_pCurrentState)
		m_pCurrentState->Draw(this);
}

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
	// The four decorations stand inset from the corners of a 1280 by 720 screen: title at (116,
	// 54), lamp at (1184, 54), corner at (96, 666) and frame bank at (1184, 666). A failed load
	// returns at once and leaves the later sprites null, which is why the update and draw code
	// tests each pointer.
	constexpr float W = 1280, H = 720;
	if (!(m_pBackground = LoadSprite("data/2d/splash.celpack", -1, 0, 0, 0)))
		return false;
	if (!(m_pTitleAnim = LoadSprite("data/2d/main_menu.celpack", MainMenuAnim::title_in, 1, 116, 54)))
		return false;
	if (!(m_pCornerAnim = LoadSprite("data/2d/main_menu.celpack", MainMenuAnim::corner_in, 1, 96, H - 54)))
		return false;
	if (!(m_pSideAnim = LoadSprite("data/2d/main_menu.celpack", MainMenuAnim::lamp_in, 1, W - 96, 54)))
		return false;
	if (!(m_pFrameBank =
	          LoadSprite("data/2d/main_menu2.celpack", MainMenu2Anim::corner_right_in, 1, W - 96, H - 54)))
		return false;
	if (!(m_pCursor = LoadSprite("data/2d/menu_resource.celpack", MenuResourceAnim::cursor, -1, 0, 0)))
		return false;
	if (!(m_pActivationCursor =
	          LoadSprite("data/2d/menu_resource.celpack", MenuResourceAnim::cursor, -1, 0, 0)))
		return false;
	if (!(m_pButtonBank = LoadSprite("data/2d/menu_resource.celpack", MenuResourceAnim::buttons, -1, 0, 0)))
		return false;
	if (!(m_pSocialPicture = LoadSprite("data/2d/twitter.celpack", -1, 0, 0, 0)))
		return false;
	return MenuSound::LoadBank("ALL_LEVEL");
}

void GSMainMenu::DrawBackGround(bool withFrame, bool withStars) const
{
	// Painted from back to front: the background covers the screen, so the frame and the corner
	// must follow it.
	if (m_pBackground)
		m_pBackground->PaintFrame(withStars ? kBackgroundFrame : kBackgroundWithoutStarsFrame, 0, 0, 0);
	if (withFrame && m_pFrameBank)
		m_pFrameBank->PaintFrame(18, 0, 0, 0);
	if (m_pCornerAnim)
		m_pCornerAnim->Draw();
}
