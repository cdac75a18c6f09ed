// The help pages' captions with the game's own fonts and strings, for every
// page in all six languages: each has a text, and its rows, measured by the
// font's real glyph widths at the scale the page draws it, stay inside the
// band above the picture's panels, at one readable size on every page.
#include "Game/TutorialPages.h"
#include "GameState/Level/LevelTutorial.h"
#include "Utility/Font.h"
#include "generated/MenuText.h"

#include "RealBankDialogFixture.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace
{
TEST_F(RealBankDialogTest, HelpCaptionsStayInsideTheirBandOnEveryPageAndLanguage)
{
	float firstScale = 0.f;
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		ASSERT_TRUE(UseLanguage(lang));
		Font* font = FontManager::GetSingletonPtr()->GetFont(FONT_T);
		ASSERT_NE(font, nullptr);
		const float saved = font->GetScale();
		for (int page = 0; page < TutorialPages::PAGE_COUNT; ++page)
		{
			SCOPED_TRACE(testing::Message() << "language " << lang << ", page " << page + 1);
			const wchar_t* text = TutorialPages::Caption(page);
			const int length = static_cast<int>(std::wcslen(text));
			ASSERT_GT(length, 0) << "the page has a caption";
			const TutorialPages::CaptionLayout l = TutorialPages::LayoutCaption(font, text);
			EXPECT_GE(l.scale, 0.7f) << "readable on the 480 x 320 screen";
			if (firstScale == 0.f)
				firstScale = l.scale;
			EXPECT_EQ(l.scale, firstScale) << "the letters keep their size from page to page";
			EXPECT_GE(l.textY, l.band.UpperLeftCorner.Y);
			EXPECT_LE(l.textY + l.height, l.band.LowerRightCorner.Y) << "the rows end inside the band";

			font->SetScale(l.scale);
			int used = 0, rows = 0, bottom = 0;
			while (used < length)
			{
				int count = 0, rowHeight = 0, width = 0;
				font->GetOneLineInWidth(text + used, length - used, l.band.getWidth(), &count, &rowHeight,
				                        &width);
				ASSERT_GT(count, 0);
				EXPECT_LE(width, l.band.getWidth()) << "row " << rows << " fits the band's width";
				used += count;
				bottom += rowHeight;
				++rows;
			}
			font->SetScale(saved);
			EXPECT_LE(l.textY + bottom, l.band.LowerRightCorner.Y);
			EXPECT_LE(rows, 4) << "a caption, not a page of text";
		}
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
}

// A level's start picture writes the prompt to continue left of the
// picture's Enter key: in every language one row inside that space, at the
// splash's size or near it.
TEST_F(RealBankDialogTest, StartPicturePromptFitsBesideTheEnterKeyInEveryLanguage)
{
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		SCOPED_TRACE(testing::Message() << "language " << lang);
		ASSERT_TRUE(UseLanguage(lang));
		Font* font = FontManager::GetSingletonPtr()->GetFont(FONT_T);
		ASSERT_NE(font, nullptr);
		const wchar_t* prompt = LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::TOUCH_TO_CONTINUE);
		ASSERT_NE(prompt, nullptr);
		const float saved = font->GetScale();
		const float scale = LevelTutorial::PromptScale(*font, prompt);
		EXPECT_GE(scale, 0.9f);
		font->SetScale(scale);
		int width = 0, height = 0;
		ASSERT_TRUE(font->GetLinesWidthHeight(prompt, &width, &height));
		font->SetScale(saved);
		EXPECT_LE(width, LevelTutorial::k_PROMPT_ROW.getWidth());
		EXPECT_LE(height, LevelTutorial::k_PROMPT_ROW.getHeight()) << "one row";
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
}
} // namespace
