// A level's end is a wall the player sees: held toward a map's end, the hero
// stops there with his whole body on screen, not half out of the view; and a
// view held at an arena's edge does not leave him behind it on his way in.
#include "AI/Hero/CWorm.h"
#include "BotScript.h"
#include "GameState/GSLevel.h"
#include "Route.h"
#include "RouteGame.h"
#include "RouteLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace
{
struct EndCase
{
	const char* level;
	const char* key; // "Left" or "Right": the end he is held toward
};

class EndInView : public testing::TestWithParam<EndCase>
{
};

TEST_P(EndInView, HeldAgainstTheMapsEndHeStaysWholeInTheView)
{
	const EndCase& c = GetParam();
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), c.level);
	std::string why;
	// Held on, with a jump and a lash on a beat, as a careless player does;
	// the last frames are held alone so that he stands at the end.
	const route::BotScript::Bot bot = [&c](GSLevel&, const CWorm&, int frame)
	{
		std::set<SDL_Keycode> keys{route::GameKey(c.key)};
		if (frame < 600 && frame % 40 < 8)
			keys.insert({route::GameKey("Jump"), route::GameKey("Whip")});
		return keys;
	};
	for (int i = 0; i < 700 && game.Running(why) && game.Level(); ++i)
		route::BotScript::Frame(game, bot, i);
	ASSERT_TRUE(why.empty()) << why;
	ASSERT_NE(game.Hero(), nullptr);
	// His pictures reach this far to each side of him, wider than his body box.
	constexpr float kDrawnHalfWidth = 48.f;
	const float x = game.Hero()->GetX();
	const zov::core::rect<float> view = game.Level()->GetCameraRect();
	EXPECT_GE(x - kDrawnHalfWidth, view.UpperLeftCorner.X) << "cut by the view's left edge";
	EXPECT_LE(x + kDrawnHalfWidth, view.LowerRightCorner.X) << "cut by the view's right edge";
}

// A careless player runs through the cat's arenas (Right held, a jump, a
// lash and a shot on a beat, as the pillar falls and he leaps the gap): the
// view, held at arena B's left edge once the fight starts, never runs on
// ahead of him into the arena and leaves him behind its edge.
TEST(EndInViewOnTheWay, RunningIntoTheCatsSecondArenaHeStaysWholeInTheView)
{
	route::RouteLevel files;
	route::RouteGame game(files.GameDir(), "grimtabBoss");
	std::string why;
	const route::BotScript::Bot bot = [](GSLevel&, const CWorm&, int frame)
	{
		std::set<SDL_Keycode> keys{route::GameKey("Right")};
		const int beat = frame % 30;
		if (beat < 5)
			keys.insert(route::GameKey("Jump"));
		else if (beat >= 10 && beat < 15)
			keys.insert(route::GameKey("Whip"));
		else if (beat >= 20 && beat < 25)
			keys.insert(route::GameKey("Shoot"));
		return keys;
	};
	// How far the hero's pictures reach to either side of him.
	constexpr float kDrawnHalfWidth = 48.f;
	float furthest = 0.f;
	for (int i = 0; i < 900 && game.Running(why) && game.Level(); ++i)
	{
		route::BotScript::Frame(game, bot, i);
		const CWorm* hero = game.Hero();
		if (!hero || !game.Level()->IsMainPlayerAlive(0))
			continue;
		const float x = hero->GetX();
		furthest = std::max(furthest, x);
		const zov::core::rect<float> view = game.Level()->GetCameraRect();
		ASSERT_GE(x - kDrawnHalfWidth, view.UpperLeftCorner.X - 1.f) << "frame " << i << " x " << x;
		ASSERT_LE(x + kDrawnHalfWidth, view.LowerRightCorner.X + 1.f) << "frame " << i << " x " << x;
	}
	ASSERT_TRUE(why.empty()) << why;
	EXPECT_GT(furthest, 2700.f) << "he reached the second arena";
}

const EndCase kEnds[] = {
    {"murk_1", "Left"},   {"grimtabBoss", "Left"}, {"lab_01", "Left"},        {"lab_02", "Left"},
    {"elect_01", "Left"}, {"thorn_01", "Left"},    {"thorn_02", "Left"},      {"underWater_1", "Left"},
    {"organ", "Right"},   {"murk_2", "Right"},     {"underWater_2", "Right"},
};
INSTANTIATE_TEST_SUITE_P(Levels, EndInView, testing::ValuesIn(kEnds),
                         [](const testing::TestParamInfo<EndCase>& info)
                         { return std::string(info.param.level) + "_" + info.param.key; });
} // namespace
