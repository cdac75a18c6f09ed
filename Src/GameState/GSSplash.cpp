/*
 * Shows the splash picture of the current language, waits a short delay and then changes to the
 * main menu on a tap or continue key. If Enter finds an unsupported system language and no
 * readable option file, a language page comes first, and Update and Draw serve only that page
 * until a choice is made. The choice loads the menu strings, closes the page and swaps the
 * picture, after which the normal path runs. A resource error stops both updating and drawing.
 */
#include "GameState/GSSplash.h"

#include "Common/ByLanguage.h"
#include "Common/CFileStream.h"
#include "Common/DebugLog.h"
#include "Common/FadeInOut.h"
#include "Common/Input/MenuInput.h"
#include "Common/Input/Mouse.h"
#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/Application.h"
#include "Game/MenuSound.h"
#include "Game/Root.h"
#include "GameState/GSManager.h"
#include "GameState/Menu/MenuGameLink.h"
#include "Utility/AnimObject2D.h"
#include "Utility/FontManager.h"
#include "generated/MenuText.h"
#include "generated/SoundIds.h"
#include "video/IVideoDriver.h"

namespace
{
zov::video::IVideoDriver* VideoDriver()
{
	return Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr;
}

struct LangArea
{
	// All four edges belong to the area, as LanguageAt compares with >= and <=.
	int left, top, right, bottom;
};
// Tested in this order; index = language id.
const LangArea kLangAreas[LangMgr::LANG_COUNT] = {
    {125, 75, 230, 120},  {250, 75, 355, 120},  {155, 145, 260, 190},
    {280, 145, 385, 190}, {185, 215, 290, 260}, {310, 215, 415, 260},
};
} // namespace

GSSplash::GSSplash() : GameState(GS_SPLASH) {}

GSSplash::~GSSplash() = default;

const char* GSSplash::GetSplashFile(int langId)
{
	const char* const freeSplash = "data/TKV_splash_free_480x320.png";
	const char* const gratisSplash = "data/TKV_splash_gratis_480x320.png";
	// The entries stand in language id order; ids 2, 3 and 4 share one picture.
	return ByLanguage(langId, {freeSplash, "data/TKV_splash_gratuit_480x320.png", gratisSplash, gratisSplash,
	                           gratisSplash, "data/TKV_splash_muryou_480x320.png"});
}

int GSSplash::LanguageAt(int x, int y)
{
	// For example (200, 160) lies below areas 0 and 1 and inside area 2, so the result is 2, while
	// (240, 100) falls in the gap between areas 0 and 1 and gives -1.
	for (int i = 0; i < LangMgr::LANG_COUNT; ++i)
	{
		const LangArea& a = kLangAreas[i];
		if (x >= a.left && x <= a.right && y >= a.top && y <= a.bottom)
			return i;
	}
	return -1;
}

void GSSplash::LoadPicture()
{
	// Stored before the load, so GetPictureFile names the wanted file even when no texture came
	// back.
	m_pictureFile = GetSplashFile(LangMgr::GetLangId());
	zov::video::IVideoDriver* driver = VideoDriver();
	m_pPicture = driver ? driver->getTexture(m_pictureFile) : nullptr;
}

void GSSplash::ReleasePicture()
{
	if (m_pPicture)
		if (zov::video::IVideoDriver* driver = VideoDriver())
			driver->removeTexture(m_pPicture);
	m_pPicture = nullptr;
}

void GSSplash::Enter()
{
	MenuSound::LoadBank("ALL_LEVEL");
	menugame::ReadOptionData();
	if (!m_pPicture)
		LoadPicture();
	if (FadeInOut* fade = menuinput::Fade())
		fade->reset();
	FontManager::GetSingletonPtr()->AddFont(FONT_T);

	// Both conditions are needed for the page. With a supported system language the file is not
	// looked for and m_bFirstLaunch stays false.
	if (gSysLangNotSupport)
	{
		CFileStream options;
		m_bFirstLaunch = !options.RequestRead(SAVE_OPTION_FILE_NAME);
		options.Clean();
		if (m_bFirstLaunch)
		{
			debug_printf("This is the first launch.\n");
			auto grid = std::make_unique<AnimObject2D>();
			if (grid->Load("data/2d/menu_resource.celpack"))
				m_pLangGrid = std::move(grid);
			m_bLangPage = true;
		}
	}
	// While the page is up, the music and the request to save the options wait; UpdateLangPage
	// does both once a language is picked.
	if (!m_bLangPage)
	{
		MenuSound::PlayMusic(MusicId::M_MENU);
		menugame::SetSaveOptionsWhenQuit();
	}
}

void GSSplash::Exit()
{
	ReleasePicture();
	m_pLangGrid.reset();
}

void GSSplash::Update()
{
	if (IsResourceError())
		return;
	if (m_bLangPage)
	{
		UpdateLangPage();
		return;
	}
	// The delay does not run while the language page is shown, because of the return above. At 16
	// ms a frame, 300 ms are used up by the 19th update.
	if (m_remaining > 0)
		m_remaining -= menuinput::FrameInterval();
	// A release that comes during the delay or a running fade is ignored, not remembered.
	if (m_remaining <= 0 && menuinput::FadeIdle() &&
	    (menuinput::TouchReleased() || menuinput::ContinueKeyReleased()))
	{
		MenuSound::PlayPageChange();
		if (FadeInOut* fade = menuinput::Fade())
		{
			fade->setColor(0x00000000, 0xFF000000);
			fade->fadeOut(kFadeOutMs);
		}
		GSManager::GetSingletonPtr()->ChangeGameState(GS_MAIN_MENU, nullptr, true); // deletes this state
		return;
	}
	if (!MenuSound::IsMusicPlaying())
		MenuSound::PlayMusic(MusicId::M_MENU);
}

void GSSplash::UpdateLangPage()
{
	if (!menuinput::TouchReleased())
		return;
	const int lang = LanguageAt(menuinput::RawX(), menuinput::RawY());
	if (lang < 0)
		return;
	LangMgr::SetLangId(static_cast<LangMgr::MULTILANG>(lang));
	// The prompt takes its text from this table, so it is loaded before the page closes.
	if (!LangMgr::LoadStringRes(LangMgr::GetLangResPath(LangMgr::GetLangId()), LangMgr::TEXT_MENU,
	                            LangMgr::kMenuStringCount))
	{
		SetResourceError();
		return;
	}
	m_bLangPage = false;
	menugame::SetSaveOptionsWhenQuit();
	// The release that picked the language must not also count as the tap that leaves the splash.
	if (Mouse* mouse = menuinput::GetMouse())
		mouse->ClearAllButtons();
	MenuSound::PlayPageChange();
	MenuSound::PlayMusic(MusicId::M_MENU);
	// The picture loaded in Enter belongs to the earlier language. It is released first because
	// LoadPicture overwrites the pointer.
	ReleasePicture();
	LoadPicture();
}

bool GSSplash::IsPromptShown() const
{
	// Blinks once a second: hidden at time 1400 (remainder 400), shown at 1700 (remainder 700).
	return !m_bLangPage && m_remaining <= 0 && menuinput::CurrentTime() % 1000 > 500;
}

void GSSplash::Draw() const
{
	if (IsResourceError())
		return;
	if (m_bLangPage)
	{
		DrawLangPage();
		return;
	}
	zov::video::IVideoDriver* driver = VideoDriver();
	if (driver && m_pPicture)
	{
		driver->beginScene2D();
		driver->draw2DImage(m_pPicture, zov::core::position2d<zov::s32>(0, 0));
		driver->endScene2D();
	}
	GFX_StartUIRender();
	if (Font* font = FontManager::GetSingletonPtr()->GetFont(FONT_T))
	{
		font->SetScale(kPromptScale);
		if (IsPromptShown())
			if (const wchar_t* prompt = LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::TOUCH_TO_CONTINUE))
			{
				// A long translation shrinks to the band between the hero's
				// legs and the picture's right edge instead of crossing them.
				int w = 0, h = 0;
				// Measured with the prompt scale already set, so a width of 900 gives 1.2 * 740 /
				// 900, about 0.99, and the text then fits 740. Centred on 780, it spans 410 to
				// 1150 at most.
				font->GetLinesWidthHeight(prompt, &w, &h);
				if (w > kPromptMaxWidth)
					font->SetScale(kPromptScale * float(kPromptMaxWidth) / float(w));
				font->DrawText(prompt, kPromptCentreX, 720 / 2 + 200, FONT_ALIGN_CENTER, -1);
			}
		// The font is shared through the manager, so the scale must not leak into later text.
		font->SetScale(1.0f);
	}
	GFX_EndUIRender();
}

void GSSplash::DrawLangPage() const
{
	if (!m_pLangGrid)
		return;
	GFX_StartUIRender();
	if (Font* font = FontManager::GetSingletonPtr()->GetFont(FONT_M))
	{
		const zov::u32 saved = font->GetFontColor();
		font->SetFontColor(0xFF00FFFF);
		if (const wchar_t* title = LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::LANGUAGE))
			font->DrawText(title, 640, 70, FONT_ALIGN_CENTER, -1);
		font->SetFontColor(saved);
	}
	m_pLangGrid->PaintFrame(26, 0, 0, 0);
	if (menuinput::TouchHeld())
	{
		// The marked frame goes over the grid only while the touch is held, as the choice itself
		// is made on release. Language 2 gives frame 15 + 2 * 2 = 19.
		const int lang = LanguageAt(menuinput::RawX(), menuinput::RawY());
		if (lang >= 0)
			m_pLangGrid->PaintFrame(LanguageFrame(lang), 0, 0, 0);
	}
	GFX_EndUIRender();
}
