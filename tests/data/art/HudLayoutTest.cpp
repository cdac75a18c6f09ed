// The level HUD's figures stay clear of the on-screen pad: with the pad on
// screen, no digit of the lives, hit points or ammunition of either hero's
// display sits under it, and the two heroes' ammunition figures stay apart.
#include "Common/IPhonePad.h"
#include "UiConfig.h"
#include "Utility/Celbank.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The UI's 1280 x 720 design space as the 480 x 320 touch screen shows it:
// scaled by 1 / 2.25 with 100 cut off each side.
bool UnderPad(float designX, float designY)
{
	return IPhonePad::Covers((designX - 100.f) / 2.25f, designY / 2.25f);
}

TEST(HudLayout, TheFiguresOfBothHeroesLieOutsideThePadAndApart)
{
	const quill::test::UiConfig value;
	ASSERT_TRUE(value.Ok());
	// Each figure's box around its anchor as drawn with its longest figure
	// ("x99", "100%", "x1000"): the first hero's lives icon left of its
	// count, the second's mirrored; the weapon icon above the count's line.
	struct Box
	{
		const char* figure;
		float left, right, top, bottom;
	};
	const float lives1 = value("LIFE_1_POS_X"), lives2 = value("LIFE_2_POS_X");
	const float hp1 = value("HP_1_POS_X"), hp2 = value("HP_2_POS_X"), hpY = value("HP_POS_Y");
	const float weapon1 = value("WEAPON_1_POS_X"), weapon2 = value("WEAPON_2_POS_X"),
	            weaponY = value("WEAPON_POS_Y");
	const Box first[] = {
	    {"lives", lives1 - 30, lives1 + 110, 20, 100},
	    {"hit points", hp1, hp1 + 190, hpY, hpY + 45},
	    {"weapon icon", weapon1 - 30, weapon1 + 20, weaponY - 70, weaponY - 40},
	    {"ammunition", weapon1 + 45, weapon1 + 190, weaponY - 45, weaponY - 5},
	};
	const Box second[] = {
	    {"second lives", lives2 - 60, lives2 + 30, 20, 100},
	    {"second hit points", hp2, hp2 + 190, hpY, hpY + 45},
	    {"second weapon icon", weapon2 - 30, weapon2 + 20, weaponY - 70, weaponY - 40},
	    {"second ammunition", weapon2 + 45, weapon2 + 190, weaponY - 45, weaponY - 5},
	};
	for (const auto* boxes : {first, second})
		for (int i = 0; i < 4; ++i)
		{
			const Box& f = boxes[i];
			for (int k = 0; k <= 8; ++k)
				for (float y : {f.top, f.bottom})
				{
					const float x = f.left + (f.right - f.left) * k / 8;
					EXPECT_FALSE(UnderPad(x, y)) << f.figure << " at " << x << ", " << y;
				}
		}
	// Along each row the first hero's figures end where the second's begin or before.
	EXPECT_LT(first[1].right, second[0].left) << "hit points against the second lives";
	EXPECT_LT(second[1].right, second[0].left) << "the second hit points against its lives";
	EXPECT_LE(first[3].right, second[2].left) << "the ammunition figures";
}

// The music player's window opens beside its icon at the top of a level:
// in every language it begins right of the first hero's hit-point figure.
TEST(HudLayout, TheMusicWindowOpensRightOfTheHitPoints)
{
	const quill::test::UiConfig value;
	ASSERT_TRUE(value.Ok());
	// The figure's right end on the touch screen, where the window's bank
	// places its frames.
	const float hpRight = (value("HP_1_POS_X") + 190 - 100) / 2.25f;
	const std::string path = std::string(QM_DATA_DIR) + "/2d/music_player.celpack";
	std::ifstream in(path, std::ios::binary);
	const std::vector<zov::u8> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
	Celbank bank;
	ASSERT_TRUE(bank.LoadFromMemory(path.c_str(), bytes.data(), bytes.size()));
	for (int language = 0; language < 6; ++language)
		EXPECT_GT(bank.GetFrameBoundingRect(22 + language, 0).left, hpRight)
		    << "window of language " << language;
}
} // namespace
