/*
 * Lets one page work in both the main and the pause menu by answering from the two global menu
 * states. A page turns its machine into a Host and passes that to the position, cursor and drawing
 * helpers. The main menu wins wherever no machine is given. BeginPagePass and EndPagePass enclose
 * a page's drawing.
 */
#include "GameState/Menu/MenuHost.h"

#include "3D/Graphics.h"
#include "Common/Input/MenuInput.h"
#include "Game/CCurrentLevel.h"
#include "Game/MenuSound.h"
#include "Game/Root.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSLevel.h"
#include "GameState/GSMainMenu.h"
#include "GameState/Menu/BackButton.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MenuLayout.h"
#include "Utility/AnimObject2D.h"
#include "generated/MainMenuAnim.h"

namespace menu_host
{
Host Of(const CMenuStateMachine* machine)
{
	if (machine)
	{
		// Compares addresses as the base type, the type in which pages hold their machine. A
		// machine that is neither menu's gives HOST_NONE, not the fallback below.
		if (g_gsMainMenu && machine == static_cast<const CMenuStateMachine*>(g_gsMainMenu))
			return HOST_MAIN;
		if (g_gsIGMMenu && machine == static_cast<const CMenuStateMachine*>(g_gsIGMMenu))
			return HOST_PAUSE;
		return HOST_NONE;
	}
	if (g_gsMainMenu)
		return HOST_MAIN;
	if (g_gsIGMMenu)
		return HOST_PAUSE;
	return HOST_NONE;
}

// Gives null for HOST_NONE and also when the named state no longer exists.
CMenuStateMachine* MachineOf(Host host)
{
	if (host == HOST_MAIN && g_gsMainMenu)
		return g_gsMainMenu;
	if (host == HOST_PAUSE && g_gsIGMMenu)
		return g_gsIGMMenu;
	return nullptr;
}

CMenuStateMachine* Machine()
{
	return MachineOf(Of(nullptr));
}

AnimObject2D* Cursor(Host host, bool activating)
{
	if (host == HOST_MAIN && g_gsMainMenu)
		return activating ? g_gsMainMenu->m_pActivationCursor.get() : g_gsMainMenu->m_pCursor.get();
	if (host == HOST_PAUSE && g_gsIGMMenu)
		return activating ? g_gsIGMMenu->GetActivationCursor() : g_gsIGMMenu->GetCursor();
	return nullptr;
}

void BeginPagePass(Host host)
{
	if (host == HOST_PAUSE)
		if (GSLevel* level = CCurrentLevel::m_Curlevel)
			level->Draw();
	// Without graphics no pass is opened, and EndPagePass makes the same test, so the two stay
	// paired.
	Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
	if (!g)
		return;
	g->StartUIRender();
	g->m_batchEnabled = false;
	if (host == HOST_MAIN && g_gsMainMenu)
		g_gsMainMenu->DrawBackGround(true);
	else if (host == HOST_PAUSE)
		GSIGMMenu::DrawBackGround();
}

void EndPagePass()
{
	if (Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr)
		g->EndUIRender();
}

const MenuLayout& Layout()
{
	// Static because a reference to it is returned and must outlive the call.
	static const MenuLayout none;
	if (g_gsMainMenu)
		return g_gsMainMenu->Layout();
	if (g_gsIGMMenu)
		return g_gsIGMMenu->Layout();
	return none;
}

int TitleX(Host host)
{
	// In the pause menu titles and items share one x, and TitleAlign centres titles on it; in the
	// main menu each has its own x and titles run from the left.
	return host == HOST_PAUSE ? Layout().igmMainItemX : Layout().optionTitleX;
}

int ItemX(Host host)
{
	return host == HOST_PAUSE ? Layout().igmMainItemX : Layout().optionItemX;
}

FontAlign TitleAlign(Host host)
{
	return host == HOST_PAUSE ? FONT_ALIGN_CENTER : FONT_ALIGN_LEFT;
}

int QuillRight(const AnimObject2D& corner)
{
	const CelbankPtr bank = corner.GetCelbankPtr();
	if (!bank)
		return 0;
	// The frame's bounds are relative to the animation: at position 20 with a right edge of 150
	// the result is 170.
	return int(corner.m_fPosX) + bank->GetAnimFrameBoundingRect(MainMenuAnim::corner_idle, 0, 0).right;
}

int LabelLeftLimit(Host host)
{
	constexpr int kGap = 16;
	if (host == HOST_MAIN && g_gsMainMenu && g_gsMainMenu->m_pCornerAnim)
		return QuillRight(*g_gsMainMenu->m_pCornerAnim) + kGap;
	if (host == HOST_PAUSE)
		return SCREEN_WIDTH / 2 - GSIGMMenu::kPanelHalfWidth + kGap;
	return 0;
}

// Takes the pointer by reference and does nothing when it is set, so a page may call it on each
// Enter.
void EnsureBackButton(BackButton*& button)
{
	if (button)
		return;
	button = new BackButton();
	button->Initialize();
}

// Clears the caller's pointer, so Exit and a destructor can both call it without deleting twice.
void DeleteBackButton(BackButton*& button)
{
	delete button;
	button = nullptr;
}

void PopPage(CMenuStateMachine* machine)
{
	// The sound plays even when there is no machine to close a page.
	MenuSound::PlayPageChange();
	if (machine)
		machine->PopState();
}

void BackClickTest(BackButton* button, int xMin, int xMax)
{
	if (!button || !menuinput::TouchReleased())
		return;
	const int x = menuinput::RawX();
	const int y = menuinput::RawY();
	if (x >= xMin && x <= xMax && y >= 250 && y <= 319)
		button->OnClick();
}
} // namespace menu_host
