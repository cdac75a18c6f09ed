// The garbage truck's arena as a player runs through it: he runs right from
// his start, hopping all the way, over the truck and up onto its ledges, to
// the tyre pile at the arena's right wall, then back left, hopping, to the
// tyre pile he came in over. The arena's walls hold him, and he stays in the
// view throughout: his box wholly across it, his feet within its height (a
// jump off a ledge takes his head above the level's top edge, where the view
// ends).
#include "AI/Hero/CWorm.h"
#include "BotScript.h"
#include "Common/Math.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "core/rect.h"
#include "core/vector2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace
{
// The arena's side of its left tyre pile, the right tyre pile and the wall
// behind it.
constexpr float kArenaLeft = 1824.f;
constexpr float kRightPileLeft = 2762.f;
constexpr float kRightWall = 2890.f;
// Long enough to reach the right pile, and then the left one, and stand at
// each a while.
constexpr int kFramesRight = 900;
constexpr int kFrames = 1500;

// Held Right, then Left; the jump key pressed for 16 frames of every 30.
std::set<SDL_Keycode> RunAndHop(GSLevel&, const CWorm&, int frame)
{
	std::set<SDL_Keycode> keys = route::Hold(frame < kFramesRight ? "Right" : "Left");
	if (frame % 30 < 16)
		keys.insert(route::GameKey("Jump"));
	return keys;
}

bool InView(const zov::core::rect<int>& box, const zov::core::rect<float>& view)
{
	return box.UpperLeftCorner.X >= view.UpperLeftCorner.X &&
	       box.LowerRightCorner.X <= view.LowerRightCorner.X &&
	       box.LowerRightCorner.Y >= view.UpperLeftCorner.Y &&
	       box.LowerRightCorner.Y <= view.LowerRightCorner.Y;
}
} // namespace

TEST(TruckArenaView, HeroInViewFromWallToWall)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "scrapton_truck");
	std::string why;
	std::optional<zov::core::vector2df> outOfView;
	float rightmost = 0.f, leftmostAfter = 1e9f;
	for (int frame = 0; frame < kFrames && game.Running(why); ++frame)
	{
		route::BotScript::Frame(game, RunAndHop, frame);
		GSLevel* level = game.Level();
		CWorm* hero = game.Hero();
		if (!level || !hero || !level->IsLoadingEnded())
			continue;
		ASSERT_FALSE(level->IsEnded())
		    << "the level ended with the truck alive, the hero at " << hero->GetX();
		rightmost = std::max(rightmost, hero->GetX());
		if (frame >= kFramesRight)
			leftmostAfter = std::min(leftmostAfter, hero->GetX());
		if (!outOfView && !InView(hero->GetActorColBoxInWorld(), level->GetCamera().GetCameraRect()))
			outOfView = zov::core::vector2df{hero->GetX(), hero->GetY()};
	}
	ASSERT_TRUE(why.empty()) << why;
	EXPECT_GT(rightmost, kRightPileLeft) << "he reached the right tyre pile";
	EXPECT_LE(rightmost, kRightWall) << "he stayed inside the arena";
	EXPECT_GT(leftmostAfter, kArenaLeft) << "he stayed inside the arena";
	EXPECT_LT(leftmostAfter, kArenaLeft + 100.f) << "he ran back to the left tyre pile";
	EXPECT_FALSE(outOfView) << "the hero left the view at " << outOfView->X << ", " << outOfView->Y;
}
