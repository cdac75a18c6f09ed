/*
 * Pages through the tutorial pictures. m_nPage decides the picture, the caption, the key badges
 * and which arrows are painted, and TurnTo changes it together with the texture so that they stay
 * in step. Update looks at the back button first, then the continue key, then a released touch on
 * an arrow. Touches are tested in raw coordinates, while Draw places the arrows in larger ones.
 */
#include "GameState/Menu/MSHelpMenu.h"

#include "Common/Input/MenuInput.h"
#include "Game/MenuSound.h"
#include "Game/StateServices.h"
#include "Game/TutorialKeyBadges.h"
#include "Game/TutorialPages.h"
#include "GameState/Menu/BackButton.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MenuHost.h"
#include "Utility/AnimObject2D.h"
#include "Utility/Font.h"
#include "Utility/FontManager.h"
#include "core/zovAssert.h"
#include "generated/SoundIds.h"
#include "video/IVideoDriver.h"

using namespace state_services;

const char* MSHelpMenu::m_szClassName = "MSHelpMenu";

namespace
{
zov::video::IVideoDriver* driver()
{
	// Without a Root there is no driver; callers test for null and then skip loading, removing or
	// drawing the picture.
	return Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr;
}
} // namespace

MSHelpMenu::MSHelpMenu()
{
	m_nWindowSize = 0;
	m_nCurrentItem = 0;
	m_nFirstVisible = 0;
	m_nLastVisible = -1;
	m_pArrows = new AnimObject2D();
	m_pArrows->Load("data/2d/menu_resource.celpack", true);
}

MSHelpMenu::~MSHelpMenu()
{
	delete m_pArrows;
	menu_host::DeleteBackButton(m_pBackButton);
	if (m_pPicture)
		if (zov::video::IVideoDriver* d = driver())
			d->removeTexture(m_pPicture);
}

void MSHelpMenu::Enter(bool)
{
	m_nCurrentItem = 0;
	m_nFirstVisible = 0;
	m_nLastVisible = -1;
	// Neither the picture nor m_nPage is reset here, so entering the same object again shows the
	// page it was left on.
	if (!m_pPicture)
		if (zov::video::IVideoDriver* d = driver())
			m_pPicture = d->getTexture(TutorialPages::k_TUTORAL_NAME[m_nPage]);
	m_pCurrentMenuStateMachine = menu_host::MachineOf(menu_host::HOST_MAIN);
	ZOV_ASSERT(m_pCurrentMenuStateMachine);
	menu_host::EnsureBackButton(m_pBackButton);
	m_nRememberedItem = 0;
	m_nCurrentItem = -1;
}

// Swaps the picture for that of another page. The page is used as an index without a check, so
// callers must keep it from 0 to PAGE_COUNT - 1, as Update does.
void MSHelpMenu::TurnTo(int page)
{
	zov::video::IVideoDriver* d = driver();
	if (m_pPicture && d)
		d->removeTexture(m_pPicture);
	// Cleared even without a driver, so that Draw can't show the old picture under the new page
	// number.
	m_pPicture = nullptr;
	m_nPage = page;
	if (d)
		m_pPicture = d->getTexture(TutorialPages::k_TUTORAL_NAME[m_nPage]);
	MenuSound::Play(SoundId::BROWSE);
}

void MSHelpMenu::Update()
{
	if (m_pBackButton)
	{
		menu_host::BackClickTest(m_pBackButton, 12, 62);
		m_pBackButton->Update();
	}
	// The pictures' "Enter" badge: Enter (or jump) turns to the next page,
	// and on the last one leaves as the back button does.
	if (menuinput::ContinueKeyReleased())
	{
		if (m_nPage < TutorialPages::PAGE_COUNT - 1)
			TurnTo(m_nPage + 1);
		else
			menu_host::PopPage(m_pCurrentMenuStateMachine);
		// Returning here keeps a touch released in the same frame from turning a second page.
		return;
	}
	const int x = menuinput::RawX();
	const int y = menuinput::RawY();
	// Both arrows lie in the band y 250 to 319. A release at (200, 300) turns forward and one at
	// (100, 300) back; x 143 to 171 between them does nothing.
	if (y < 250 || !menuinput::TouchReleased())
		return;
	if (x >= 172 && x <= 222 && y <= 319)
	{
		if (m_nPage < TutorialPages::PAGE_COUNT - 1)
			TurnTo(m_nPage + 1);
	}
	else if (x >= 92 && x <= 142 && y <= 319)
	{
		if (m_nPage > 0)
			TurnTo(m_nPage - 1);
	}
}

void MSHelpMenu::Draw(const CMenuStateMachine*)
{
	Graphics* g = Gfx();
	if (!g)
		return;
	g->StartUIRender();
	zov::video::IVideoDriver* d = driver();
	if (m_pPicture && d)
	{
		d->beginScene2D();
		d->draw2DImage(m_pPicture, zov::core::position2d<zov::s32>(0, 0));
		d->endScene2D();
	}
	if (Font* font = FontManager::GetSingletonPtr()->GetFont(FONT_T))
	{
		const wchar_t* text = TutorialPages::Caption(m_nPage);
		const TutorialPages::CaptionLayout caption = TutorialPages::LayoutCaption(font, text);
		// The font object is used by other pages too, so the caption's scale is undone after
		// drawing.
		const float saved = font->GetScale();
		font->SetScale(caption.scale);
		font->DrawPage(text, caption.band.UpperLeftCorner.X, caption.textY, FONT_ALIGN_LEFT,
		               caption.band.getWidth(), 0, nullptr);
		font->SetScale(saved);
		TutorialKeyBadges::Draw(m_nPage, 255);
	}
	if (m_pBackButton)
		m_pBackButton->Draw(false);
	const bool held = menuinput::TouchHeld();
	if (m_pArrows)
	{
		// The first page has no previous arrow and the last no next one, matching the limits in
		// Update. Both arrows show frame 1 while held.
		if (m_nPage != 0)
			m_pArrows->PaintFrame(held && menuinput::RawTouchIn(92, 250, 142, 320) ? 1 : 37, 300.f, 580.f, 0);
		if (m_nPage < TutorialPages::PAGE_COUNT - 1)
			m_pArrows->PaintFrame(held && menuinput::RawTouchIn(172, 250, 222, 320) ? 1 : 36, 480.f, 580.f,
			                      0);
	}
	g->EndUIRender();
}
