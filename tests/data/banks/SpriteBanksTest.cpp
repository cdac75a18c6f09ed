// The sprite banks built from data-src: every frame and animation number the
// game paints exists and shows something, the continue screen's hero
// animations only use the images that screen gives textures, and the race's
// turned ruler lies on screen with the race tuning's HUD places, and the
// sinking door's frames end at the floor.
#include "Utility/Celbank.h"
#include "Utility/CelbankManager.h"
#include "generated/BaxAllAnim.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

std::unique_ptr<Celbank> LoadBuilt(const std::string& bank)
{
	const std::string path = std::string(QM_DATA_DIR) + "/2d/" + bank + ".celpack";
	std::ifstream in(path, std::ios::binary);
	if (!in)
		return nullptr;
	const std::vector<zov::u8> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	auto result = std::make_unique<Celbank>();
	const std::string name = "data/2d/" + bank + ".celpack";
	if (!result->LoadFromMemory(name.c_str(), bytes.data(), bytes.size()))
		return nullptr;
	return result;
}

// Images a frame paints from, following whole-frame entries.
void CollectImages(const Celbank& bank, int frame, std::vector<int>& images, int depth = 0)
{
	ASSERT_LT(depth, 16);
	const CelbankFrame f = bank.GetFrame(frame);
	for (int n = 0; n < f.numFModules; ++n)
	{
		const CelbankFModule e = bank.GetFModule(frame, n);
		if (e.flags & 0x10)
			CollectImages(bank, e.index, images, depth + 1);
		else
			images.push_back(bank.GetModule(e.index).image);
	}
}

TEST(SpriteBanks, FramesAndAnimationsTheGameUsesExist)
{
	const struct
	{
		const char* bank;
		int frames; // frames 0..frames-1 are painted by number
		std::vector<int> anims;
	} cases[] = {
	    {"stick_buttons", 50, {}},
	    {"groovy", 0, {0, 1, 2, 3, 4, 5}},
	    {"complete", 0, {0, 1, 2, 3, 4, 5}},
	    {"font_big", 0, {0, 5, 6, 11, 12, 17, 18, 23, 24, 29}},
	    {"bax_all", 0, {1, 4, 6, 9, 64, 67, 68, 69, 70, 71, 89, 91, 92, 101, 102}},
	    {"loading_screen", 1, {0}},
	    {"die", 0, {0, 1, 2}},
	    {"indicator", 0, {0, 1, 2, 3}},
	    {"bax_shoot_effect", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
	    {"cow", 0, {4}},
	    {"music_player", 34, {0}},
	    {"lv_common/bonus", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13}},
	    {"lv_common/effect_whip", 0, {0}},
	    {"lv_common/effect_smoke", 0, {0}},
	    {"lv_common/effect_bullet", 0, {0}},
	    {"lv_common/big_shot", 0, {0}},
	    {"lv_common/effect_die", 0, {0}},
	    {"lv_common/effect_dust", 0, {0}},
	    {"lv_common/effect_bomb", 0, {0}},
	    {"lv_scrapton/tyres", 0, {0}},
	    {"lv_scrapton/effect_cloud", 0, {0, 1, 2}},
	    {"lv_scrapton/far_bg", 0, {0}},
	    {"lv03/effect_snowman", 0, {0, 1}},
	    {"lv03/far_bg", 0, {0}},
	    {"lv_underwater/bubble", 0, {0}},
	    {"lv_underwater/far_bg", 0, {0}},
	    {"lv_thron/effect_lightening0", 0, {0, 1, 2, 3}},
	    {"lv_thron/effect_lightening", 0, {0, 1, 2, 3, 4, 5}},
	    {"lv_thron/queen", 64, {0, 1, 2, 3, 4, 5, 6}},
	    {"lv_thron/bee", 0, {0, 1, 2, 3, 4}},
	    {"lv_thron/blood", 0, {0, 1, 2, 3, 4}},
	    {"lv_elect/elect_fan", 0, {0, 1, 2, 3, 4, 5}},
	    {"lv_elect/effect_elect_fan", 0, {1}},
	    {"lv_elect/elect_disk", 0, {0}},
	    {"lv_elect/elect_cam", 0, {0, 1, 2, 3}},
	    {"lv_elect/laser", 0, {0, 1, 2}},
	    {"lv_elect/elect_capacitance", 0, {0, 1}},
	    {"lv_elect/effect_elect_lightening", 0, {0, 1, 2, 3}},
	    {"lv_elect/fan_button", 0, {0, 1, 2, 3}},
	    {"level_end/lava", 0, {0}},
	    // One starfield per race, one sky per round of the duel.
	    {"lv02/bg_space", 7, {}},
	    {"lv_bungee/far_bg", 0, {0, 1, 2}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.bank);
		auto bank = LoadBuilt(c.bank);
		ASSERT_TRUE(bank);
		EXPECT_GE(bank->GetNumberOfFrames(), c.frames);
		for (int a : c.anims)
		{
			ASSERT_LT(a, bank->GetNumberOfAnims()) << "animation " << a;
			EXPECT_GT(bank->GetNumberOfAFrames(a), 0) << "animation " << a;
			EXPECT_GT(bank->GetAnimDuration(a), 0) << "animation " << a;
		}
	}
}

TEST(SpriteBanks, TheGroovyCardFillsTheScreenOnceItHasPoppedIn)
{
	auto bank = LoadBuilt("groovy");
	ASSERT_TRUE(bank);
	// Frame origins are the screen's centre; the design screen is 1280 x 720.
	for (int a = 0; a < 6; ++a)
		for (int i = 1; i < bank->GetNumberOfAFrames(a); ++i)
		{
			const CelRect r = bank->GetFrameBoundingRect(bank->GetFrameFromAFrame(a, i), 0);
			EXPECT_TRUE(r.left <= -640 && r.top <= -360 && r.right >= 640 && r.bottom >= 360)
			    << "animation " << a << ", frame " << i << ": " << r.left << ", " << r.top << " to "
			    << r.right << ", " << r.bottom;
		}
}

TEST(SpriteBanks, TheCatalogSpinnerTurnsThroughTwelveFrames)
{
	auto bank = LoadBuilt("qpm_spinner");
	ASSERT_TRUE(bank);
	ASSERT_EQ(bank->GetNumberOfFrames(), 12);
	EXPECT_EQ(bank->GetNumberOfAFrames(0), 12);
	EXPECT_GT(bank->GetAnimDuration(0), 0);
}

TEST(SpriteBanks, PadFramesShowSomething)
{
	auto bank = LoadBuilt("stick_buttons");
	ASSERT_TRUE(bank);
	// Painted by the pad, the HUD's hint button and the controls page.
	for (int f : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 21, 22, 23, 24, 25,
	              26, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 46, 47, 48, 49})
		EXPECT_GT(bank->GetFrame(f).numFModules, 0) << "frame " << f;
}

TEST(SpriteBanks, MusicPlayerTouchAreasAreApartAndOnScreen)
{
	auto bank = LoadBuilt("music_player");
	ASSERT_TRUE(bank);
	// Icon, next, play/pause, previous, list button; then albums, artists, all songs, back.
	const std::vector<std::vector<int>> screens = {{2, 5, 6, 7, 8}, {9, 10, 11, 12}};
	for (const auto& frames : screens)
		for (size_t i = 0; i < frames.size(); ++i)
		{
			const CelRect a = bank->GetFrameBoundingRect(frames[i], 0);
			EXPECT_GE(a.right - a.left, 30) << "frame " << frames[i];
			EXPECT_GE(a.bottom - a.top, 30) << "frame " << frames[i];
			EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= 480 && a.bottom <= 320)
			    << "frame " << frames[i];
			for (size_t j = i + 1; j < frames.size(); ++j)
			{
				const CelRect b = bank->GetFrameBoundingRect(frames[j], 0);
				EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)
				    << "frames " << frames[i] << " and " << frames[j] << " overlap";
			}
		}
	// The list's buttons stay left of its rows.
	for (int f : {9, 10, 11, 12})
		EXPECT_LE(bank->GetFrameBoundingRect(f, 0).right, 161) << "frame " << f;
}

TEST(SpriteBanks, ContinueScreenHeroUsesOnlyItsTexturedImages)
{
	auto bank = LoadBuilt("bax_all");
	ASSERT_TRUE(bank);
	for (int a : {1, 4, 68, 69, 70, 71, 102})
	{
		for (int i = 0; i < bank->GetNumberOfAFrames(a); ++i)
		{
			std::vector<int> images;
			CollectImages(*bank, bank->GetFrameFromAFrame(a, i), images);
			EXPECT_FALSE(images.empty()) << "animation " << a;
			for (int image : images)
			{
				const char* name = bank->GetTexNameById(image);
				EXPECT_TRUE(CelbankManager::CompareImageName("*bax_common*", name) ||
				            CelbankManager::CompareImageName("*bax_continue_no_m*", name))
				    << "animation " << a << " paints from " << name;
			}
		}
	}
}

TEST(SpriteBanks, HeroStrikeGunAndSparkFrames)
{
	auto bank = LoadBuilt("bax_all");
	ASSERT_TRUE(bank);
	ASSERT_GE(bank->GetNumberOfFrames(), 148);
	// The whip's strike frames carry the lash's reach as rect 1 beside the
	// body's rect 0; the wind-up frame (32) has only the body.
	for (int f : {33, 34, 35, 36})
	{
		EXPECT_EQ(bank->GetFrameRectCount(f), 2) << "frame " << f;
		CelRect body, lash;
		ASSERT_TRUE(bank->GetFrameRect(body, f, 0, 0));
		ASSERT_TRUE(bank->GetFrameRect(lash, f, 1, 0));
		EXPECT_GT((lash.right - lash.left) * (lash.bottom - lash.top), 2 * (body.right - body.left) * 40)
		    << "frame " << f;
	}
	EXPECT_EQ(bank->GetFrameRectCount(32), 1);
	// Shots leave from piece 0 of each shoot frame: a tiny marker ahead of
	// the body (up shots above the head).
	for (int f : {26, 27, 28, 29, 30})
	{
		ASSERT_GE(bank->GetFrame(f).numFModules, 2) << "frame " << f;
		const CelbankFModule marker = bank->GetFModule(f, 0);
		EXPECT_LE(bank->GetModule(marker.index).sizeX, 4) << "frame " << f;
	}
	for (int f : {107, 118, 127, 139, 147})
		EXPECT_GT(bank->GetFrame(f).numFModules, 0) << "spark frame " << f;
}

// Every animation of every built bank shows a drawing on each of its steps:
// none paints an empty stand-in frame. Blank on purpose: the big font's
// warnings blink, and the tentacle bank's first animation is the invisible
// wall's.
TEST(SpriteBanks, EveryAnimationStepOfEveryBankPaintsADrawing)
{
	const auto blankOnPurpose = [](const std::string& bank, int anim)
	{
		// The truck's animation 9 is the driver's hit box on its roof: a box, no picture.
		return bank == "font_big" || (bank == "lv_thron/tentacle" && anim == 0) ||
		       (bank == "lv_scrapton/garbage_truck" && anim == 9);
	};
	const std::filesystem::path root = std::filesystem::path(QM_DATA_DIR) / "2d";
	int banks = 0;
	for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
	{
		if (entry.path().extension() != ".celpack")
			continue;
		std::string name = entry.path().lexically_relative(root).replace_extension().generic_string();
		auto bank = LoadBuilt(name);
		ASSERT_TRUE(bank) << name;
		++banks;
		for (int a = 0; a < bank->GetNumberOfAnims(); ++a)
			for (int i = 0; i < bank->GetNumberOfAFrames(a); ++i)
			{
				std::vector<int> frames{bank->GetFrameFromAFrame(a, i)};
				bool drawn = false;
				for (int depth = 0; !frames.empty() && !drawn && depth < 64; ++depth)
				{
					const int frame = frames.back();
					frames.pop_back();
					const CelbankFrame f = bank->GetFrame(frame);
					for (int n = 0; n < f.numFModules && !drawn; ++n)
					{
						const CelbankFModule e = bank->GetFModule(frame, n);
						if (e.flags & 0x10)
							frames.push_back(e.index);
						else
							drawn = bank->GetModule(e.index).sizeX > 4 && bank->GetModule(e.index).sizeY > 4;
					}
				}
				EXPECT_TRUE(drawn || blankOnPurpose(name, a)) << name << " animation " << a << " step " << i;
			}
	}
	EXPECT_GT(banks, 50);
}

// Modules an animation paints (following whole-frame entries), leaving out
// markers of a few pixels such as the gun point.
std::set<int> PaintedModules(const Celbank& bank, int anim)
{
	std::set<int> modules;
	std::vector<int> frames;
	for (int i = 0; i < bank.GetNumberOfAFrames(anim); ++i)
		frames.push_back(bank.GetFrameFromAFrame(anim, i));
	while (!frames.empty())
	{
		const int frame = frames.back();
		frames.pop_back();
		const CelbankFrame f = bank.GetFrame(frame);
		for (int n = 0; n < f.numFModules; ++n)
		{
			const CelbankFModule e = bank.GetFModule(frame, n);
			if (e.flags & 0x10)
				frames.push_back(e.index);
			else if (bank.GetModule(e.index).sizeX > 4)
				modules.insert(e.index);
		}
	}
	return modules;
}

// Moves of their own are drawn with poses of their own: none paints a pose of
// the move it once borrowed from (the swing the jump, the free fall the
// jump's fall, the hurt and the plain shot, the big shots the plain ones).
TEST(SpriteBanks, HeroMovesOfTheirOwnPaintNoBorrowedPose)
{
	auto bank = LoadBuilt("bax_all");
	ASSERT_TRUE(bank);
	const struct
	{
		int anim;
		std::vector<int> others;
	} cases[] = {
	    {BaxAllAnim::swing, {BaxAllAnim::jump, BaxAllAnim::fall}},
	    {BaxAllAnim::free_fall, {BaxAllAnim::fall, BaxAllAnim::hurt, BaxAllAnim::shoot_forward}},
	    {BaxAllAnim::free_fall_shoot, {BaxAllAnim::fall, BaxAllAnim::hurt, BaxAllAnim::shoot_forward}},
	    {BaxAllAnim::fall_hit, {BaxAllAnim::fall, BaxAllAnim::hurt, BaxAllAnim::shoot_forward}},
	    {BaxAllAnim::fall_recover, {BaxAllAnim::fall, BaxAllAnim::hurt, BaxAllAnim::shoot_forward}},
	    {BaxAllAnim::fall_hit_shoot, {BaxAllAnim::fall, BaxAllAnim::hurt, BaxAllAnim::shoot_forward}},
	    {BaxAllAnim::fall_recover_shoot, {BaxAllAnim::fall, BaxAllAnim::hurt, BaxAllAnim::shoot_forward}},
	    {BaxAllAnim::big_shot_up, {BaxAllAnim::shoot_up}},
	    {BaxAllAnim::big_shot_up_forward, {BaxAllAnim::shoot_up_forward}},
	    {BaxAllAnim::big_shot_forward, {BaxAllAnim::shoot_forward}},
	    {BaxAllAnim::big_shot_down_forward, {BaxAllAnim::shoot_down_forward}},
	    {BaxAllAnim::big_shot_down, {BaxAllAnim::shoot_down}},
	    {BaxAllAnim::a56, {BaxAllAnim::a44}},
	    {BaxAllAnim::a57, {BaxAllAnim::a46}},
	    {BaxAllAnim::a58, {BaxAllAnim::a48}},
	    {BaxAllAnim::a59, {BaxAllAnim::a50}},
	    {BaxAllAnim::a60, {BaxAllAnim::a52}},
	};
	for (const auto& c : cases)
	{
		const std::set<int> own = PaintedModules(*bank, c.anim);
		EXPECT_FALSE(own.empty()) << "animation " << c.anim;
		for (int other : c.others)
			for (int module : PaintedModules(*bank, other))
				EXPECT_EQ(own.count(module), 0u)
				    << "animation " << c.anim << " paints module " << module << " of animation " << other;
	}
	// The swing paints its lash beside the hero on every frame.
	for (int i = 0; i < bank->GetNumberOfAFrames(BaxAllAnim::swing); ++i)
		EXPECT_GE(bank->GetFrame(bank->GetFrameFromAFrame(BaxAllAnim::swing, i)).numFModules, 2)
		    << "swing step " << i;
}

// The race HUD turns its ruler a quarter clockwise about its top-left corner:
// the ruler reaches its length (frame 0's height) to the left of that corner,
// the rival's marker stands above it and the hero's below. With the built
// bank and the shipped tuning all of it lies in the safe area (7.5% in from
// each side) and left of the bubble counter.
TEST(SpriteBanks, TheRaceRulerTurnedAboutItsCornerStaysOnScreenLeftOfTheBubbleCounter)
{
	auto bank = LoadBuilt("lv02/space");
	ASSERT_TRUE(bank);
	auto size = [&](int frame)
	{
		const CelRect r = bank->GetFrameBoundingRect(frame, 0);
		return std::pair{r.right - r.left, r.bottom - r.top};
	};
	const auto [w0, h0] = size(0);
	const auto [w1, h1] = size(1);
	const int w2 = size(2).first;
	const int w3 = size(3).first;
	ASSERT_GT(h0, 4 * w0) << "a long thin ruler";

	lua_State* lua = luaL_newstate();
	luaL_openlibs(lua);
	ASSERT_EQ(luaL_dofile(lua, QM_DATA_DIR "/game_config.lua"), 0) << lua_tostring(lua, -1);
	lua_getglobal(lua, "SpaceObjectCfg");
	ASSERT_EQ(lua_pcall(lua, 0, 1, 0), 0);
	auto value = [&](const char* key)
	{
		lua_getfield(lua, -1, key);
		const int v = static_cast<int>(lua_tonumber(lua, -1));
		lua_pop(lua, 1);
		return v;
	};
	const int crowX = value("HUD_CROW_DISTANCE_TO_LEFT_EDGE");
	const int top = value("HUD_RULER_TOP") + h1;
	const int bonusLeft = value("HUD_BONUS_LEFT");
	lua_close(lua);

	const int safeLeft = 96, safeRight = 1184;
	const int rulerX = crowX + 5 + w1;
	EXPECT_GE(rulerX - h0, safeLeft) << "the start end";
	EXPECT_LE(rulerX, safeRight);
	EXPECT_GE(top - 5 - w1, 0) << "the rival's marker above the ruler";
	EXPECT_LE(top + w0 + 5 + w2, 360) << "the hero's marker below it, in the top half";
	EXPECT_GT(bonusLeft - 8 - w3 / 4, rulerX) << "the bubble icon right of the ruler";
	// Two players: the ruler's corner at the middle, both bubble counters clear of it.
	const int twoX = 1280 / 2 - w0 / 2;
	EXPECT_GT(twoX - h0, bonusLeft / 2 + w3) << "the first player's counter left of the ruler";
}

} // namespace

// An actor's default body is a circle ending 8 px below its place: the
// heap's box (falling and rolling, standing, carried) and the dog (waiting,
// running, hurt) have their bottom there, so resting on the floor they stand
// on it instead of in it (the box sat 28 px into it) or above it (the dog
// hovered 4 px).
TEST(SpriteBanks, ActorsStandingOnTheFloorEndWhereTheirBodiesEnd)
{
	const struct
	{
		const char* bank;
		std::vector<int> anims;
	} cases[] = {
	    {"lv_scrapton/chunk", {6, 8, 9}},
	    {"lv_scrapton/dog", {0, 1, 7}},
	};
	for (const auto& c : cases)
	{
		auto bank = LoadBuilt(c.bank);
		ASSERT_TRUE(bank) << c.bank;
		for (int anim : c.anims)
		{
			ASSERT_GT(bank->GetNumberOfAFrames(anim), 0) << c.bank << " animation " << anim;
			for (int a = 0; a < bank->GetNumberOfAFrames(anim); ++a)
			{
				CelRect body;
				ASSERT_TRUE(bank->GetAnimFrameRect(body, anim, a, 0, 0)) << c.bank << " animation " << anim;
				EXPECT_EQ(body.bottom, 8) << c.bank << " animation " << anim << " frame " << a;
			}
		}
	}
}

TEST(SpriteBanks, TheQueensDeathShowsItsSoundingFramesAndHerBroodMarksBothSides)
{
	auto bank = LoadBuilt("lv_thron/queen");
	ASSERT_TRUE(bank);
	constexpr int kDeath = 4;
	const int n = bank->GetNumberOfAFrames(kDeath);
	ASSERT_GE(n, 10) << "the blood is thrown at its tenth frame";
	std::vector<int> shown;
	for (int i = 0; i < n; ++i)
		shown.push_back(bank->GetFrameFromAFrame(kDeath, i));
	for (int frame : {50, 56, 58, 63})
		EXPECT_NE(std::find(shown.begin(), shown.end(), frame), shown.end()) << "frame " << frame;
	// Swarms hatch at frame 18's left or right edge: one on each side of her.
	const CelRect brood = bank->GetFrameBoundingRect(18, 0);
	EXPECT_LT(brood.left, 0);
	EXPECT_GT(brood.right, 0);
}

// The sinking blue door shows only what is still above the floor: frame k is
// the door sunk 4k px, its picture ending at the floor's line, its top where
// the standing door's top has sunk to.
TEST(SpriteBanks, TheSinkingDoorsFramesEndAtTheFloor)
{
	auto bank = LoadBuilt("lv_underwater/bluedoor");
	ASSERT_TRUE(bank);
	const CelRect standing = bank->GetFrameBoundingRect(0, 0);
	ASSERT_GE(bank->GetNumberOfFrames(), 74);
	for (int k = 1; k <= 73; ++k)
	{
		const CelRect sunk = bank->GetFrameBoundingRect(k, 0);
		EXPECT_LE(sunk.bottom + 4 * k, 0) << "sunk " << 4 * k << " px: below the floor";
		EXPECT_EQ(sunk.top, standing.top) << "frame " << k;
		EXPECT_GT(sunk.bottom, sunk.top) << "frame " << k;
	}
}
