#pragma once
// The tutorial pictures, one per help page, and their captions: the help
// page turns through them, and a level that opens with a tutorial shows its
// page with the same caption. Pages 1 to 8 keep their old numbers; the later
// worlds' levels have pages of their own after them.
#include "core/rect.h"

class Font;

class TutorialPages
{
public:
	static constexpr int PAGE_COUNT = 16;
	static const char* const k_TUTORAL_NAME[PAGE_COUNT];

	// Every caption is drawn at one size, so the letters keep their size from
	// page to page and in every language: the texts are written to fit the
	// band in rows at that size.
	static constexpr float kCaptionScale = 0.7f;
	// Where a caption goes: wrapped to the band's width at the caption size,
	// its rows centred in the band's height.
	struct CaptionLayout
	{
		zov::core::rect<int> band;
		float scale = 1.f;
		int textY = 0;
		int height = 0;
	};
	static const zov::core::rect<int> k_CAPTION_BAND;
	static CaptionLayout LayoutCaption(Font* font, const wchar_t* text);
	// The caption of a page in the current language (empty when the table lacks it).
	static const wchar_t* Caption(int page);
};
