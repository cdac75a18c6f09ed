#include "Game/TutorialPages.h"

#include "Common/LangMgr.h"
#include "Utility/Font.h"
#include "generated/MenuText.h"

#include <algorithm>

const char* const TutorialPages::k_TUTORAL_NAME[TutorialPages::PAGE_COUNT] = {
    "data/2d/tutorial_01.png", "data/2d/tutorial_02.png", "data/2d/tutorial_03.png",
    "data/2d/tutorial_04.png", "data/2d/tutorial_05.png", "data/2d/tutorial_06.png",
    "data/2d/tutorial_07.png", "data/2d/tutorial_08.png", "data/2d/tutorial_09.png",
    "data/2d/tutorial_10.png", "data/2d/tutorial_11.png", "data/2d/tutorial_12.png",
    "data/2d/tutorial_13.png", "data/2d/tutorial_14.png", "data/2d/tutorial_15.png",
    "data/2d/tutorial_16.png",
};

// The pictures keep the band above their panels free, right of the page
// number: (64, 3)-(468, 57) of the 480 x 320 picture. The design screen is
// scaled by 320 / 720 on both axes and centred, so design x = 640 + (x - 240) * 2.25.
const zov::core::rect<int> TutorialPages::k_CAPTION_BAND(244, 6, 1152, 128);

namespace
{
// The first eight captions stand in one run of the string table; the later
// pages' captions in a second run (the sixteenth after the key names).
constexpr int kCaptionIds[TutorialPages::PAGE_COUNT] = {
    MenuText::HELP_PAGE_1,  MenuText::HELP_PAGE_2,  MenuText::HELP_PAGE_3,  MenuText::HELP_PAGE_4,
    MenuText::HELP_PAGE_5,  MenuText::HELP_PAGE_6,  MenuText::HELP_PAGE_7,  MenuText::HELP_PAGE_8,
    MenuText::HELP_PAGE_9,  MenuText::HELP_PAGE_10, MenuText::HELP_PAGE_11, MenuText::HELP_PAGE_12,
    MenuText::HELP_PAGE_13, MenuText::HELP_PAGE_14, MenuText::HELP_PAGE_15, MenuText::HELP_PAGE_16,
};
} // namespace

TutorialPages::CaptionLayout TutorialPages::LayoutCaption(Font* font, const wchar_t* text)
{
	CaptionLayout out;
	out.band = k_CAPTION_BAND;
	out.textY = out.band.UpperLeftCorner.Y;
	if (!font || !text)
		return out;
	const float saved = font->GetScale();
	font->SetScale(kCaptionScale);
	out.scale = kCaptionScale;
	out.height = font->GetPageHeight(text, out.band.getWidth());
	font->SetScale(saved);
	out.textY = out.band.UpperLeftCorner.Y + std::max(0, out.band.getHeight() - out.height) / 2;
	return out;
}

const wchar_t* TutorialPages::Caption(int page)
{
	if (page < 0 || page >= PAGE_COUNT)
		return L"";
	const wchar_t* text = LangMgr::GetString(LangMgr::TEXT_MENU, kCaptionIds[page]);
	return text ? text : L"";
}
