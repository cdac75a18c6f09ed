/*
 * Draws the back arrow and turns a click on it into a page pop. A click only plays the sound and
 * sets a mark; a later Update asks whichever menu machines exist for a pop, which they count and
 * carry out once the page's own code has finished.
 */
#include "GameState/Menu/BackButton.h"

#include "Game/Root.h"
#include "Game/MenuSound.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "Common/Input/MenuInput.h"
#include "Utility/AnimObject2D.h"

BackButton::BackButton() : Button(POS_X, POS_Y) {}

BackButton::~BackButton()
{
	Release();
}

bool BackButton::Initialize()
{
	if (m_bLoaded)
		return true;
	auto picture = std::make_unique<AnimObject2D>();
	if (!picture->Load("data/2d/menu_resource.celpack"))
		return false;
	// The member is set only after a successful load, so a failed one leaves the button unloaded
	// and Initialize can be tried again.
	m_pPicture = std::move(picture);
	m_bLoaded = true;
	return true;
}

void BackButton::Release()
{
	m_pPicture.reset();
	m_bLoaded = false;
}

int BackButton::CurrentFrame()
{
	return menuinput::TouchHeld() && menuinput::RawTouchIn(0, 250, 70, 320) ? 1 : 0;
}

void BackButton::Draw(bool ownPass)
{
	if (!m_bVisible || !(g_gsMainMenu || g_gsIGMMenu) || !m_pPicture)
		return;
	if (ownPass)
		GFX_StartUIRender();
	m_pPicture->PaintFrame(CurrentFrame(), static_cast<float>(m_x), static_cast<float>(m_y), 0);
	if (ownPass)
		GFX_EndUIRender();
}

void BackButton::OnClick()
{
	if (!m_bEnabled)
		return;
	MenuSound::PlayPageChange();
	m_bClicked = true;
}

void BackButton::Update()
{
	if (!m_bEnabled || !m_bClicked)
		return;
	if (g_mainMenuMachine)
		g_mainMenuMachine->PopState();
	if (g_igmMenuMachine)
		g_igmMenuMachine->PopState();
}
