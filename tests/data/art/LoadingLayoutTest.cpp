// The loading screen's spinner, level title and running hero stand apart:
// the title's two lines (waving 10 up and down) between the spinner above
// and the hero below, whatever the title's width.
#include "GameState/Hud/UInterface.h"
#include "UiConfig.h"
#include "Utility/Celbank.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
CelRect FrameBounds(const char* bank, int frame)
{
	const std::string path = std::string(QM_DATA_DIR) + "/2d/" + bank + ".celpack";
	std::ifstream in(path, std::ios::binary);
	const std::vector<zov::u8> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
	Celbank celbank;
	EXPECT_TRUE(celbank.LoadFromMemory(path.c_str(), bytes.data(), bytes.size())) << bank;
	return celbank.IsLoaded() ? celbank.GetFrameBoundingRect(frame, 0) : CelRect{};
}

TEST(LoadingLayout, TheTitleStandsBetweenTheSpinnerAndTheHero)
{
	const quill::test::UiConfig value;
	ASSERT_TRUE(value.Ok());
	const CelRect spinner = FrameBounds("new_loading_b", 0);
	const float spinnerBottom =
	    UInterface::kLoadingCircleY + spinner.bottom * UInterface::kLoadingCircleScale;
	// The hero is placed by its frame's size, centred on the Lua point.
	const CelRect hero = FrameBounds("loading_screen", 0);
	const float heroTop = value("BAX_POS_Y") - (hero.bottom - hero.top) / 2.f;
	const float lineHeight = 60, wave = 10;
	const float titleTop = value("LOADING_TITLE_Y") - wave;
	const float titleBottom = value("LOADING_TITLE_Y") + UInterface::kLoadingTitleLineGap + lineHeight + wave;
	EXPECT_GT(titleTop, spinnerBottom) << "the title's first line under the spinner";
	EXPECT_LT(titleBottom, heroTop) << "the title's second line above the hero";
	EXPECT_LE(heroTop + (hero.bottom - hero.top), 720.f) << "the hero on the screen";
}
} // namespace
