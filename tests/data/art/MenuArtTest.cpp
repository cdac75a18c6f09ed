// The built menu art holds every frame and animation the menus paint by
// number, the slider reaches full volume, and the fixed pictures have the
// screen size the game draws them at. Catches a renumbered or dropped frame.
#include "Common/LangMgr.h"
#include "Game/TutorialPages.h"
#include "GameState/GSLegal.h"
#include "GameState/Menu/MSMainMenu.h"
#include "Utility/Celbank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

std::vector<zov::u8> ReadFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct BankNeeds
{
	const char* bank;
	std::vector<int> paintedFrames; // each must place at least one module
	int anims;                      // animations 0 .. anims-1 must have frames
};

TEST(MenuArt, BanksHoldTheNumberedFramesAndAnimations)
{
	const BankNeeds needs[] = {
	    {"menu_resource",
	     {0, 1, 2, 3, 4, 5, 12, 13, 15, 17, 19, 21, 23, 25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37},
	     4},
	    {"main_menu", {}, 5},
	    {"main_menu2", {0, 1, 11, 12, 18, 24}, 2},
	    {"splash", {1, 2}, 0},
	    {"bax_logo_iphone", {}, 1},
	    {"twitter", {0}, 0},
	    {"new_loading_b", {}, 1},
	};
	for (const BankNeeds& n : needs)
	{
		SCOPED_TRACE(n.bank);
		const std::string path = std::string(QM_DATA_DIR) + "/2d/" + n.bank + ".celpack";
		const std::vector<zov::u8> bytes = ReadFile(path);
		Celbank bank;
		ASSERT_TRUE(bank.LoadFromMemory(path.c_str(), bytes.data(), bytes.size()));
		for (int f : n.paintedFrames)
		{
			ASSERT_LT(f, bank.GetNumberOfFrames());
			EXPECT_GT(bank.GetFrame(f).numFModules, 0) << "frame " << f;
		}
		ASSERT_GE(bank.GetNumberOfAnims(), n.anims);
		for (int a = 0; a < n.anims; ++a)
			EXPECT_GT(bank.GetNumberOfAFrames(a), 0) << "anim " << a;
	}
}

bool LoadBank(const char* name, std::vector<zov::u8>& bytes, Celbank& bank)
{
	const std::string path = std::string(QM_DATA_DIR) + "/2d/" + name + ".celpack";
	bytes = ReadFile(path);
	return bank.LoadFromMemory(path.c_str(), bytes.data(), bytes.size());
}

// The pieces of a background frame whose module is no wider than maxWidth,
// as design-screen rectangles (the background is painted at 0, 0).
std::vector<CelRect> SmallPieces(const Celbank& bank, int frame, int maxWidth)
{
	std::vector<CelRect> rects;
	for (int n = 0; n < bank.GetFrame(frame).numFModules; ++n)
	{
		const CelbankFModule piece = bank.GetFModule(frame, n);
		const CelbankModule module = bank.GetModule(piece.index);
		if (module.sizeX <= maxWidth)
			rects.push_back({piece.x, piece.y, piece.x + module.sizeX, piece.y + module.sizeY});
	}
	return rects;
}

TEST(MenuArt, MenuBackgroundsKeepTheirJunkClearOfTheOtherGamesButton)
{
	std::vector<zov::u8> splashBytes, buttonBytes;
	Celbank splash, buttons;
	ASSERT_TRUE(LoadBank("splash", splashBytes, splash));
	ASSERT_TRUE(LoadBank("menu_resource", buttonBytes, buttons));
	ASSERT_GT(splash.GetNumberOfFrames(), 2);
	ASSERT_GT(buttons.GetNumberOfFrames(), 35);
	// The button is painted at (942, 573), in each language and held.
	for (int buttonFrame : {27, 28, 31, 32, 33, 34, 35})
	{
		CelRect b = buttons.GetFrameBoundingRect(buttonFrame, 0);
		b = {b.left + 942, b.top + 573, b.right + 942, b.bottom + 573};
		for (int frame : {1, 2})
			for (const CelRect& r : SmallPieces(splash, frame, 200))
			{
				SCOPED_TRACE(testing::Message() << "button frame " << buttonFrame << ", background " << frame
				                                << ", piece at " << r.left << "," << r.top);
				EXPECT_TRUE(r.right <= b.left || b.right <= r.left || r.bottom <= b.top || b.bottom <= r.top);
			}
	}
}

// The catalog button lights and answers on what is drawn of it, its top
// included: its touch box is its frames' bounds in touch points (480 x 320 of
// the 1280 x 720 design screen), to the point, in every language and held.
TEST(MenuArt, CatalogButtonTouchBoxIsWhatIsDrawn)
{
	std::vector<zov::u8> bytes;
	Celbank buttons;
	ASSERT_TRUE(LoadBank("menu_resource", bytes, buttons));
	ASSERT_GT(buttons.GetNumberOfFrames(), 35);
	for (int frame : {27, 28, 31, 32, 33, 34, 35})
	{
		SCOPED_TRACE(testing::Message() << "frame " << frame);
		const CelRect b = buttons.GetFrameBoundingRect(frame, 0);
		const float left = (b.left + MSMainMenu::CATALOG_PAINT_X) * 480.f / 1280.f;
		const float right = (b.right + MSMainMenu::CATALOG_PAINT_X) * 480.f / 1280.f;
		const float top = (b.top + MSMainMenu::CATALOG_PAINT_Y) * 320.f / 720.f;
		const float bottom = (b.bottom + MSMainMenu::CATALOG_PAINT_Y) * 320.f / 720.f;
		EXPECT_NEAR(MSMainMenu::CATALOG_LEFT, left, 1.f);
		EXPECT_NEAR(MSMainMenu::CATALOG_RIGHT, right, 1.f);
		EXPECT_NEAR(MSMainMenu::CATALOG_TOP, top, 1.f);
		EXPECT_NEAR(MSMainMenu::CATALOG_BOTTOM, bottom, 1.f);
	}
}

TEST(MenuArt, SliderFillGivesTheFullVolumeRange)
{
	// The slider's range is the fill's width / 2.25 - 20 and volume = value / 265.
	const std::string path = std::string(QM_DATA_DIR) + "/2d/main_menu2.celpack";
	const std::vector<zov::u8> bytes = ReadFile(path);
	Celbank bank;
	ASSERT_TRUE(bank.LoadFromMemory(path.c_str(), bytes.data(), bytes.size()));
	const CelRect fill = bank.GetFrameBoundingRect(12, 0);
	EXPECT_EQ(static_cast<int>((fill.right - fill.left) / 2.25 - 20), 265);
}

TEST(MenuArt, FixedPicturesAreScreenSizedPngs)
{
	std::vector<std::string> pictures = {
	    "vantorix_logo.png",
	    "TKV_splash_free_480x320.png",
	    "TKV_splash_gratuit_480x320.png",
	    "TKV_splash_gratis_480x320.png",
	    "TKV_splash_muryou_480x320.png",
	};
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
		pictures.push_back(std::string(GSLegal::GetPictureFile(lang)).substr(std::string("data/").size()));
	// Every help page's picture (the game names them from its data folder).
	for (const char* page : TutorialPages::k_TUTORAL_NAME)
		pictures.push_back(std::string(page).substr(std::string("data/").size()));
	for (const std::string& name : pictures)
	{
		SCOPED_TRACE(name);
		const std::vector<zov::u8> png = ReadFile(std::string(QM_DATA_DIR) + "/" + name);
		ASSERT_GE(png.size(), 24u);
		ASSERT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
		auto be32 = [&](size_t o) { return png[o] << 24 | png[o + 1] << 16 | png[o + 2] << 8 | png[o + 3]; };
		EXPECT_EQ(be32(16), 480);
		EXPECT_EQ(be32(20), 320);
	}
}

TEST(MenuArt, TheLegalNoticeIsDrawnInEveryLanguage)
{
	// The notice's lines differ by language, so no two languages' pictures match.
	std::vector<std::vector<zov::u8>> seen;
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		SCOPED_TRACE(GSLegal::GetPictureFile(lang));
		const std::vector<zov::u8> png = ReadFile(
		    std::string(QM_DATA_DIR) + "/" + (GSLegal::GetPictureFile(lang) + std::string("data/").size()));
		ASSERT_FALSE(png.empty());
		EXPECT_EQ(std::count(seen.begin(), seen.end(), png), 0);
		seen.push_back(png);
	}
}

} // namespace
