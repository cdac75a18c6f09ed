// The garbage truck's arena as a player runs through it: he runs right from
// his start, hopping all the way, over the truck and up onto its ledges, to
// the tyre pile at the arena's right wall, then back left, hopping, to the
// tyre pile he came in over. The arena's walls hold him, and he stays in the
// view throughout: his box wholly across it, his feet within its height (a
// jump off a ledge takes his head above the level's top edge, where the view
// ends).
// Standing in the arena and firing ahead never beats the truck, and no shot
// from its floor ever hurts the driver.
#include "AI/Hero/CWorm.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Junkyard/CGarbageTruckBossStates.h"
#include "BotScript.h"
#include "Common/IPhonePad.h"
#include "Common/Math.h"
#include "FirstActor.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "core/rect.h"
#include "core/vector2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
// The arena's side of its left tyre pile, the right tyre pile and the wall
// behind it.
constexpr float kArenaLeft = 1864.f;
constexpr float kRightPileLeft = 2722.f;
constexpr float kRightWall = 2850.f;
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

namespace
{
// The truck's high ledges (their tops at y 288), where its hint sends the
// hero while it charges.
struct Ledge
{
	float left, right;
};
constexpr Ledge kLedges[] = {{2240.f, 2368.f}, {2496.f, 2624.f}};
constexpr float kLedgeTop = 288.f;

// What the HUD draws along the view's top, on the 480 x 320 touch screen:
// the lives icon and the health figure after it, the music button and the
// hint button (the pad's pause button is asked of the pad itself).
struct HudRect
{
	const char* what;
	float left, top, right, bottom;
};
constexpr HudRect kTopHud[] = {
    {"lives and health", 0.f, 0.f, 156.f, 56.f},
    {"music button", 138.f, 0.f, 180.f, 44.f},
    {"hint button", 370.f, 8.f, 416.f, 56.f},
};

// The first HUD piece the box (in the world) lies under, if any.
const char* UnderHud(const GSLevel& level, const zov::core::rect<int>& box)
{
	// The camera's 1080 x 720 view fills the touch screen at 1 / 2.25.
	const zov::core::vector2df a =
	    level.GetCamera().GetScreenPosition({float(box.UpperLeftCorner.X), float(box.UpperLeftCorner.Y)});
	const zov::core::vector2df b =
	    level.GetCamera().GetScreenPosition({float(box.LowerRightCorner.X), float(box.LowerRightCorner.Y)});
	const float l = a.X / 2.25f, t = a.Y / 2.25f, r = b.X / 2.25f, bottom = b.Y / 2.25f;
	for (const HudRect& h : kTopHud)
		if (l < h.right && r > h.left && t < h.bottom && bottom > h.top)
			return h.what;
	for (float x : {l, (l + r) / 2.f, r})
		for (float y : {t, (t + bottom) / 2.f, bottom})
			if (IPhonePad::Covers(x, y))
				return "a pad button";
	return nullptr;
}

// Keys that walk him toward x, stopping within `slack` of it, and with
// `ontoLedge` hop when he is near it and still below the high ledges' top,
// so that he climbs onto the ledge there.
std::set<SDL_Keycode> Toward(const CWorm& hero, float x, float slack, bool ontoLedge, int frame)
{
	std::set<SDL_Keycode> keys;
	const float dx = x - hero.GetX();
	if (std::fabs(dx) > slack)
		keys = route::Hold(dx > 0.f ? "Right" : "Left");
	if (ontoLedge && std::fabs(dx) < 160.f && hero.GetY() > kLedgeTop + 40.f && frame % 60 < 40)
		keys.insert(route::GameKey("Jump"));
	return keys;
}
} // namespace

// The hero climbs onto one high ledge, then the other, as the truck's hint
// tells a player to, and hops on each a while: standing on either or in the
// air above it (as high as the level's top), he is drawn under no piece of
// the HUD.
TEST(TruckArenaView, HeroOnEitherHighLedgeStandsClearOfTheHud)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "scrapton_truck");
	std::string why;
	std::size_t next = 0;
	int onItFrames = 0;
	bool stood[std::size(kLedges)] = {};
	std::optional<std::string> underHud;
	// Toward the next ledge, a hop when below and near it; on it, hops in
	// place while the truck would pass below.
	auto bot = [&](GSLevel&, const CWorm& hero, int frame)
	{
		std::set<SDL_Keycode> keys;
		if (next >= std::size(kLedges))
			return keys;
		if (stood[next])
		{
			if (frame % 30 < 16)
				keys.insert(route::GameKey("Jump"));
			return keys;
		}
		const Ledge& ledge = kLedges[next];
		return Toward(hero, (ledge.left + ledge.right) / 2.f, 24.f, true, frame);
	};
	for (int frame = 0; frame < 3000 && next < std::size(kLedges) && game.Running(why); ++frame)
	{
		route::BotScript::Frame(game, bot, frame);
		GSLevel* level = game.Level();
		CWorm* hero = game.Hero();
		if (!level || !hero || !level->IsLoadingEnded())
			continue;
		const zov::core::rect<int> box = hero->GetActorColBoxInWorld();
		const Ledge& ledge = kLedges[next];
		const bool overLedge = hero->GetX() >= ledge.left && hero->GetX() <= ledge.right &&
		                       float(box.LowerRightCorner.Y) <= kLedgeTop + 4.f;
		if (!stood[next])
		{
			stood[next] = overLedge && hero->IsOnGround();
			if (!stood[next])
				continue;
		}
		// Standing on it, and in the air above it.
		if (const char* what = overLedge ? UnderHud(*level, box) : nullptr; what && !underHud)
			underHud = std::string(what) + " over ledge " + std::to_string(next) + " at " +
			           std::to_string(hero->GetX()) + ", " + std::to_string(hero->GetY());
		if (++onItFrames >= 120)
		{
			++next;
			onItFrames = 0;
		}
	}
	ASSERT_TRUE(why.empty()) << why;
	for (std::size_t i = 0; i < std::size(kLedges); ++i)
		EXPECT_TRUE(stood[i]) << "he never stood on ledge " << i;
	EXPECT_FALSE(underHud) << "the hero is drawn under " << *underHud;
}

// Run into the arena, stand and tap fire straight ahead: the shots ring on
// the truck's steel and the driver on its roof is never reached, so the
// fight is not won however long he keeps at it.
TEST(TruckArenaView, StandingAndFiringAheadNeverWins)
{
	route::RouteLevel files;
	Math::SetSeed(0);
	route::RouteGame game(files.GameDir(), "scrapton_truck");
	std::string why;
	const route::BotScript::Bot standAndFire = [](GSLevel&, const CWorm& hero, int frame)
	{
		if (hero.GetX() < 2000.f)
			return route::Hold("Right");
		return frame % 12 < 4 ? route::Hold("Shoot") : std::set<SDL_Keycode>{};
	};
	for (int frame = 0; frame < 3600 && game.Running(why); ++frame)
	{
		route::BotScript::Frame(game, standAndFire, frame);
		if (GSLevel* level = game.Level())
			ASSERT_FALSE(level->IsEnded() && level->IsWon()) << "won at frame " << frame;
	}
	ASSERT_TRUE(why.empty()) << why;
}

namespace
{
// A spot on the arena's floor and the keys held with each tap of fire there.
struct FloorFire
{
	const char* what;
	float x;
	std::vector<const char*> aim;
};

const FloorFire kFloorFire[] = {
    {"up from the strip by the left tyre wall", 1900.f, {"Up"}},
    {"up and ahead from the strip by the left tyre wall", 1900.f, {"Up", "Right"}},
    {"up and ahead from beside the cab", 2010.f, {"Up", "Right"}},
    {"ahead from the middle of the floor", 1960.f, {}},
};
} // namespace

// On the floor, wherever he stands and however he aims, the cab's side and
// the roof's edge take every shot meant for the driver: the truck keeps its
// full health while he fires away.
TEST(TruckArenaView, FiringFromTheFloorNeverHurtsTheDriver)
{
	for (const FloorFire& c : kFloorFire)
	{
		SCOPED_TRACE(c.what);
		route::RouteLevel files;
		Math::SetSeed(0);
		route::RouteGame game(files.GameDir(), "scrapton_truck");
		std::string why;
		int firing = 0;
		// To the spot, then fire with the aim held.
		const route::BotScript::Bot bot = [&](GSLevel&, const CWorm& hero, int frame)
		{
			const float dx = c.x - hero.GetX();
			if (firing == 0 && std::fabs(dx) > 12.f)
				return route::Hold(dx > 0.f ? "Right" : "Left");
			++firing;
			std::set<SDL_Keycode> keys;
			for (const char* key : c.aim)
				keys.insert(route::GameKey(key));
			if (frame % 12 < 4)
				keys.insert(route::GameKey("Shoot"));
			return keys;
		};
		int fullHp = 0, lowest = 0;
		for (int frame = 0; frame < 1800 && firing < 900 && game.Running(why); ++frame)
		{
			route::BotScript::Frame(game, bot, frame);
			GSLevel* level = game.Level();
			CGarbageTruckBoss* truck = level ? route::FirstActor<CGarbageTruckBoss>(*level, true) : nullptr;
			if (!truck)
				continue;
			fullHp = std::max(fullHp, truck->GetMaxHP());
			lowest = lowest == 0 ? truck->GetHP() : std::min(lowest, truck->GetHP());
		}
		ASSERT_TRUE(why.empty()) << why;
		EXPECT_GT(firing, 600) << "he stood and fired at his spot";
		EXPECT_EQ(lowest, fullHp);
	}
}

namespace
{
// Where the hero stands when he runs into the truck and its driver shakes
// him off: the floor, or either high ledge, stepped off toward the roof.
struct ThrowFrom
{
	const char* what;
	std::optional<std::size_t> ledge;
	float spotX;
	const char* toward;
	// Checked against the HUD's top row too, not only the view's top.
	bool belowHud;
	// How far up the shake throws him at least (his feet, px).
	float rise;
};

const ThrowFrom kThrows[] = {
    {"the floor left of the truck", std::nullopt, 2000.f, "Right", true, 300.f},
    {"the left high ledge", 0, 2300.f, "Right", false, 0.f},
    {"the right high ledge", 1, 2560.f, "Left", false, 0.f},
};
} // namespace

// However the driver's shake throws him, from the floor or off either high
// ledge, the hero flies no higher than the view shows: his head stays inside
// it the whole time he is up, and thrown from the floor (the shake flings
// him some 375 px up, the view rising with him) also below the HUD's top
// row. Thrown off a high ledge he flies left at the ledge's height, which
// passes under the lives row for a moment; the view's top never cuts him.
TEST(TruckArenaView, ThrownOffTheTruckHisHeadStaysInView)
{
	for (const ThrowFrom& c : kThrows)
	{
		SCOPED_TRACE(c.what);
		route::RouteLevel files;
		Math::SetSeed(0);
		route::RouteGame game(files.GameDir(), "scrapton_truck");
		std::string why;
		bool atSpot = false;
		int thrownAt = -1;
		const route::BotScript::Bot bot = [&](GSLevel&, const CWorm& hero, int frame)
		{
			std::set<SDL_Keycode> keys;
			if (thrownAt >= 0)
				return keys;
			if (atSpot)
				return route::Hold(c.toward);
			return Toward(hero, c.spotX, 16.f, c.ledge.has_value(), frame);
		};
		std::optional<std::string> cut;
		float thrownFromY = 0.f, highestY = 1e9f;
		for (int frame = 0; frame < 2400 && (thrownAt < 0 || frame < thrownAt + 120) && game.Running(why);
		     ++frame)
		{
			route::BotScript::Frame(game, bot, frame);
			GSLevel* level = game.Level();
			CWorm* hero = game.Hero();
			if (!level || !hero || !level->IsLoadingEnded())
				continue;
			const zov::core::rect<int> box = hero->GetActorColBoxInWorld();
			// At his spot once the fight has woken.
			if (!atSpot)
				atSpot = frame > 600 && std::fabs(c.spotX - hero->GetX()) <= 16.f && hero->IsOnGround() &&
				         (!c.ledge || float(box.LowerRightCorner.Y) <= kLedgeTop + 4.f);
			const CGarbageTruckBoss* truck = route::FirstActor<CGarbageTruckBoss>(*level, true);
			if (atSpot && thrownAt < 0 && truck &&
			    truck->m_pCurrentState == CGarbageTruckManShake::GetSingletonPtr())
				thrownAt = frame;
			if (thrownAt < 0)
				continue;
			thrownFromY = frame == thrownAt ? hero->GetY() : thrownFromY;
			highestY = std::min(highestY, hero->GetY());
			const zov::core::rect<float> view = level->GetCamera().GetCameraRect();
			const char* what = c.belowHud ? UnderHud(*level, box) : nullptr;
			if (!cut && (what || float(box.UpperLeftCorner.Y) < view.UpperLeftCorner.Y))
				cut = std::string(what ? what : "the view's top") + " at frame " +
				      std::to_string(frame - thrownAt) + ", " + std::to_string(hero->GetX()) + ", " +
				      std::to_string(hero->GetY());
		}
		ASSERT_TRUE(why.empty()) << why;
		ASSERT_GE(thrownAt, 0) << "the driver never shook him off";
		EXPECT_FALSE(cut) << "thrown, his head went under " << *cut;
		EXPECT_GE(thrownFromY - highestY, c.rise) << "thrown from " << thrownFromY;
	}
}

namespace
{
// How a careless player fires once he stands on the left high ledge, where
// the route climbs to.
struct LedgeFire
{
	const char* what;
	// Frames the fire key is held of every `period`.
	int held, period;
};

const LedgeFire kLedgeFire[] = {
    {"tapping fire on a beat", 4, 12},
    {"holding fire", 1, 1},
};
} // namespace

// A player who climbs onto the left high ledge and stays there, firing
// ahead at the driver on a beat or with the key held, never beats the
// truck: the horns dropping on him and the anvils thrown across the ledge
// wear him down, and his gun runs dry long before the truck does, the fresh
// load falling beside the truck on the floor below.
TEST(TruckArenaView, StayingOnTheLeftLedgeAndFiringNeverWins)
{
	for (const LedgeFire& c : kLedgeFire)
	{
		SCOPED_TRACE(c.what);
		route::RouteLevel files;
		Math::SetSeed(0);
		route::RouteGame game(files.GameDir(), "scrapton_truck");
		std::string why;
		const Ledge& ledge = kLedges[0];
		const float spot = (ledge.left + ledge.right) / 2.f;
		const route::BotScript::Bot bot = [&](GSLevel&, const CWorm& hero, int frame)
		{
			const bool onLedge = std::fabs(spot - hero.GetX()) <= 40.f && hero.GetY() <= kLedgeTop + 4.f;
			if (!onLedge)
				return Toward(hero, spot, 16.f, true, frame);
			if (!hero.IsFace2Right())
				return route::Hold("Right");
			return frame % c.period < c.held ? route::Hold("Shoot") : std::set<SDL_Keycode>{};
		};
		int lowest = 1 << 30, fullHp = 0;
		for (int frame = 0; frame < 7200 && game.Running(why); ++frame)
		{
			route::BotScript::Frame(game, bot, frame);
			GSLevel* level = game.Level();
			if (!level)
				continue;
			ASSERT_FALSE(level->IsEnded() && level->IsWon()) << "won at frame " << frame;
			CGarbageTruckBoss* truck = route::FirstActor<CGarbageTruckBoss>(*level, true);
			if (!truck)
				continue;
			lowest = std::min(lowest, truck->GetHP());
			fullHp = std::max(fullHp, truck->GetMaxHP());
		}
		ASSERT_TRUE(why.empty()) << why;
		EXPECT_LT(lowest * 10, fullHp * 9) << "from the ledge his shots reach the driver";
	}
}
