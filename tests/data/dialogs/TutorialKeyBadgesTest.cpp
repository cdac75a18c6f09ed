// The named key badges of the help pictures with the game's own pictures,
// fonts and strings: the pictures leave each badge blank where the table
// says it stands, and in every language the key's name is the one the
// page's texts use and fits its badge at a readable size.
#include "Game/TutorialKeyBadges.h"
#include "Game/TutorialPages.h"
#include "GameState/Level/LevelTutorial.h"
#include "Utility/Font.h"
#include "generated/MenuText.h"

#include "RealBankDialogFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
bool Near(zov::video::SColor c, zov::u32 rgb, int tolerance)
{
	auto close = [&](zov::u32 a, zov::u32 b)
	{ return int(a) - int(b) <= tolerance && int(b) - int(a) <= tolerance; };
	return close(c.getRed(), rgb >> 16 & 0xFF) && close(c.getGreen(), rgb >> 8 & 0xFF) &&
	       close(c.getBlue(), rgb & 0xFF);
}

TEST_F(RealBankDialogTest, PicturesLeaveTheNamedBadgesBlankWhereTheTableSaysTheyStand)
{
	constexpr zov::u32 kFace = 0xf4efe6, kOutline = 0x1d1a24;
	for (const TutorialKeyBadges::Badge& badge : TutorialKeyBadges::All())
	{
		SCOPED_TRACE(testing::Message()
		             << "page " << badge.page + 1 << ", badge at " << badge.x << ", " << badge.y);
		ASSERT_GE(badge.page, 0);
		ASSERT_LT(badge.page, TutorialPages::PAGE_COUNT);
		const std::string path =
		    std::string(QM_DATA_DIR) + "/" + std::string(TutorialPages::k_TUTORAL_NAME[badge.page]).substr(5);
		zov::video::IImage* picture = m_device->getVideoDriver()->createImageFromFile(path.c_str());
		ASSERT_NE(picture, nullptr) << path;
		const int half = badge.width / 2;
		// The face inside its outline and round corners holds no ink: no
		// name drawn into the picture.
		int inked = 0;
		for (int y = badge.y - 12; y <= badge.y + 10; ++y)
			for (int x = badge.x - half + 4; x <= badge.x + half - 4; ++x)
				if (!Near(picture->getPixel(x, y), kFace, 24))
					++inked;
		EXPECT_EQ(inked, 0) << "the face is blank";
		// Its outline stands on all four sides where the table puts it.
		EXPECT_TRUE(Near(picture->getPixel(badge.x, badge.y - 16), kOutline, 40)) << "top";
		EXPECT_TRUE(Near(picture->getPixel(badge.x, badge.y + 14), kOutline, 40)) << "bottom";
		EXPECT_TRUE(Near(picture->getPixel(badge.x - half, badge.y - 1), kOutline, 40)) << "left";
		EXPECT_TRUE(Near(picture->getPixel(badge.x + half, badge.y - 1), kOutline, 40)) << "right";
		picture->drop();
	}
}

// The name on a badge is the word the screen's own texts use for that key:
// the prompt beside the Enter badge, and a caption of a page that shows the
// space bar. Each fits inside its face in one row without being squeezed
// below a readable size.
TEST_F(RealBankDialogTest, BadgeNamesMatchTheTextsAndFitTheirBadgeInEveryLanguage)
{
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		ASSERT_TRUE(UseLanguage(lang));
		Font* font = TutorialKeyBadges::NameFont();
		ASSERT_NE(font, nullptr);
		const std::wstring prompt = LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::TOUCH_TO_CONTINUE);
		std::wstring spaceCaptions;
		for (const TutorialKeyBadges::Badge& badge : TutorialKeyBadges::All())
			if (badge.nameId == MenuText::KEY_SPACE)
				spaceCaptions += TutorialPages::Caption(badge.page);

		for (const TutorialKeyBadges::Badge& badge : TutorialKeyBadges::All())
		{
			SCOPED_TRACE(testing::Message() << "language " << lang << ", page " << badge.page + 1
			                                << ", string " << badge.nameId);
			const wchar_t* text = LangMgr::GetString(LangMgr::TEXT_MENU, badge.nameId);
			ASSERT_NE(text, nullptr);
			const std::wstring name = text;
			ASSERT_FALSE(name.empty());
			const std::wstring& uses = badge.nameId == MenuText::KEY_ENTER ? prompt : spaceCaptions;
			EXPECT_NE(uses.find(name), std::wstring::npos) << "the texts call the key by the badge's name";

			const zov::core::rect<int> face = TutorialKeyBadges::Face(badge);
			const float scale = TutorialKeyBadges::NameScale(*font, text, face.getWidth());
			EXPECT_GE(scale, 0.8f) << "readable beside the picture's own key letters";
			const float saved = font->GetScale();
			font->SetScale(scale);
			int width = 0, height = 0;
			ASSERT_TRUE(font->GetLinesWidthHeight(text, &width, &height));
			font->SetScale(saved);
			EXPECT_LE(width, face.getWidth());
			EXPECT_LE(height, face.getHeight() + face.getHeight() / 3) << "one row, about the face's height";
		}
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
}
} // namespace
