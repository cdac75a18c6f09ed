// The catalog's GUI fonts as the data build bakes them, read through the
// engine GUI: every text of the catalog prints in both faces at every size,
// sizes grow, the nearest size serves, "shrinks to fit" takes the largest
// that fits and characters a font lacks show as "?".
#include "QPM_Lite/QPMFonts.h"
#include "QPM_Lite/QPMTabBar.h"

#include "../../Src/HeadlessGameTest.h"

#include "CatalogTexts.h"
#include "LinkedCopy.h"

#include "gui/IGUIFont.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zov;
using catalog_texts::kLanguages;
using catalog_texts::Texts;

namespace
{
class CatalogFontsTest : public qm_test::HeadlessGameTest
{
protected:
	void SetUp() override
	{
		HeadlessGameTest::SetUp();
		if (HasFatalFailure())
			return;
		// The game reads its data by relative paths, as here.
		zov::test::LinkedCopy(QM_DATA_DIR, m_dir.path() / "data");
		fonts =
		    std::make_unique<QPMFonts>(m_device->getGUIEnvironment(), m_device->getFileSystem(), "data/gui");
	}
	void TearDown() override
	{
		fonts.reset();
		HeadlessGameTest::TearDown();
	}
	std::unique_ptr<QPMFonts> fonts;
};
} // namespace

TEST(CatalogFontSizes, TheNearestBakedSizeServes)
{
	const struct
	{
		int asked, served;
	} cases[] = {{1, 12}, {12, 12}, {13, 12}, {14, 15}, {16, 15}, {17, 18}, {20, 18}, {21, 22}, {90, 22}};
	for (const auto& c : cases)
		EXPECT_EQ(QPMFonts::NearestSize(c.asked), c.served) << c.asked;
}

TEST_F(CatalogFontsTest, EveryCatalogTextPrintsInBothFacesAtEverySize)
{
	for (const char* language : kLanguages)
	{
		std::wstring all;
		for (const std::wstring& text : Texts(language))
			all += text;
		ASSERT_FALSE(all.empty()) << language;
		for (bool bold : {false, true})
			for (int size : QPMFonts::kSizes)
			{
				ASSERT_NE(fonts->Font(bold, size), nullptr) << bold << " " << size;
				EXPECT_EQ(fonts->Printable(bold, size, all), all) << language << " " << bold << " " << size;
			}
	}
	// A private-use character and a character beyond the texts' scripts show as "?".
	EXPECT_EQ(fonts->Printable(false, 15, L"a\uE000b\u0F00"), L"a?b?");
}

TEST_F(CatalogFontsTest, EveryLanguagesTabTitlesFitTheirTabs)
{
	gui::IGUIFont* font = fonts->Font(QPMTabBar::kTitleBold, QPMTabBar::kTitlePx);
	ASSERT_NE(font, nullptr);
	for (const char* language : kLanguages)
	{
		const std::vector<std::wstring> texts = Texts(language);
		for (int tab = 0; tab < QPMTabBar::kTabs; ++tab)
		{
			const size_t index = size_t(QPMTabBar::TitleTextOf(tab));
			ASSERT_LT(index, texts.size()) << language;
			EXPECT_LE(font->getDimension(texts[index].c_str()).Width, QPMTabBar::kWidth)
			    << language << " tab " << tab;
		}
	}
}

TEST_F(CatalogFontsTest, LargerSizesDrawLargerAndShrinkingTakesTheLargestThatFits)
{
	const std::wstring text = L"Best sellers";
	int previous = 0;
	int widths[QPMFonts::kSizes.size()];
	for (std::size_t i = 0; i < QPMFonts::kSizes.size(); ++i)
	{
		gui::IGUIFont* font = fonts->Font(true, QPMFonts::kSizes[i]);
		ASSERT_NE(font, nullptr);
		widths[i] = font->getDimension(text.c_str()).Width;
		EXPECT_GT(widths[i], previous) << QPMFonts::kSizes[i];
		EXPECT_GE(font->getDimension(L"Ag").Height, QPMFonts::kSizes[i]);
		previous = widths[i];
	}
	EXPECT_EQ(fonts->FittingSize(true, 22, text, widths[3]), 22);
	EXPECT_EQ(fonts->FittingSize(true, 22, text, widths[3] - 1), 18);
	EXPECT_EQ(fonts->FittingSize(true, 22, text, widths[1]), 15);
	// Never beyond the asked size, never below the smallest.
	EXPECT_EQ(fonts->FittingSize(true, 17, text, 10000), 18);
	EXPECT_EQ(fonts->FittingSize(true, 12, text, 10000), 12);
	EXPECT_EQ(fonts->FittingSize(true, 22, text, 1), 12);
}

TEST_F(CatalogFontsTest, AMissingFolderGivesNoFontAndQuestionMarks)
{
	QPMFonts none(m_device->getGUIEnvironment(), m_device->getFileSystem(), "no/such/folder");
	EXPECT_EQ(none.Font(true, 15), nullptr);
	EXPECT_EQ(none.Printable(true, 15, L"ab"), L"??");
	EXPECT_EQ(none.FittingSize(true, 22, L"ab", 100), 12);
}
