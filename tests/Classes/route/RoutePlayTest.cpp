// The route driver on a small level built in the test: 2,048 px of junkyard
// ground with a 128-px pit at x 1024, the hero at x 96 and the level end at
// x 1792. Played by its route the hero jumps the pit and reaches the end; a
// route that forgets the jump, or expects the end far too soon, fails.
#include "AI/Hero/CWorm.h"
#include "RouteDriver.h"
#include "RouteGame.h"
#include "RouteLevel.h"
#include "generated/BaxAllAnim.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
// Builds the CSV tile layer, 20 rows of 64 tiles, to match the collision rectangles in PitMap. Row
// 16 times 32 px gives the ground's top at y 512, and the empty columns 32 to 35 give the pit from
// x 1024 to 1152.
std::string TileRows()
{
	std::string rows;
	for (int row = 0; row < 20; ++row)
		for (int col = 0; col < 64; ++col)
		{
			const bool ground = row >= 16 && (col < 32 || col >= 36);
			// 0 is an empty cell. Tile 1 makes the surface row and tile 9 the rows under it.
			rows += ground ? (row == 16 ? "1" : "9") : "0";
			// A comma follows each value but the very last: rows 0 to 18 end in a comma and a
			// newline, row 19 in a newline alone.
			rows += col < 63 ? "," : row < 19 ? ",\n" : "\n";
		}
	return rows;
}

// The pit map with a route of three points: the start, the pit's edge (with
// the given action) and the level end.
std::string PitMap(const std::string& edgeAction, int frames)
{
	// The polyline's points are relative to the object at x 96, so 904 is x 1000, 24 px before the
	// pit, and 1760 is x 1856, inside the end trigger that spans 1792 to 1920. `frames` is written
	// twice, as the route's length and as the frame of its last point, and the two must agree.
	return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" width="64" height="20" tilewidth="32" tileheight="32" infinite="0">
 <tileset firstgid="1" name="junk_tiles" tilewidth="32" tileheight="32" tilecount="24" columns="8">
  <image source="junk_tiles.svg" width="256" height="96"/>
 </tileset>
 <layer id="1" name="ground" width="64" height="20">
  <data encoding="csv">
)" + TileRows() +
	       R"(</data>
 </layer>
 <objectgroup id="2" name="ground">
  <object id="1" x="0" y="512" width="1024" height="128"/>
  <object id="2" x="1152" y="512" width="896" height="128"/>
 </objectgroup>
 <objectgroup id="3" name="triggers">
  <object id="3" type="LevelEnd" x="1792" y="320" width="128" height="192">
   <properties><property name="Id" type="int" value="1"/></properties>
  </object>
 </objectgroup>
 <objectgroup id="4" name="actors">
  <object id="4" type="CWorm" x="96" y="512">
   <properties>
    <property name="ID" type="int" value="1"/>
    <property name="EX_FLAGS" type="int" value="0"/>
   </properties>
  </object>
 </objectgroup>
 <objectgroup id="5" name="route">
  <object id="5" name="play-through" x="96" y="512">
   <properties>
    <property name="frames" type="int" value=")" +
	       std::to_string(frames) + R"("/>
    <property name="action.0" value="run to"/>
    <property name="frame.0" type="int" value="0"/>
    <property name="action.1" value=")" +
	       edgeAction + R"("/>
    <property name="frame.1" type="int" value="226"/>
    <property name="action.2" value="run to"/>
    <property name="frame.2" type="int" value=")" +
	       std::to_string(frames) + R"("/>
   </properties>
   <polyline points="0,0 904,0 1760,0"/>
  </object>
 </objectgroup>
</map>
)";
}

struct PitCase
{
	const char* name;
	const char* edgeAction;
	int frames;
	bool reachesEnd;
	// A part of the failure's reason.
	const char* failure;
};

// GoogleTest finds this by argument lookup, so it has to stay in PitCase's namespace. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const PitCase& c, std::ostream* out)
{
	*out << c.name;
}

class PitRouteTest : public ::testing::TestWithParam<PitCase>
{
};
} // namespace

TEST_P(PitRouteTest, TheDriverPlaysTheRouteAndFailsWhatAPlayerWouldFail)
{
	const PitCase& c = GetParam();
	// Declared before the game so that it is destroyed after it: the temporary folder must outlast
	// the game running from it.
	route::RouteLevel files;
	// The level has to be replaced before RouteGame is built, because the constructor already asks
	// for it by name. The driver reads its route from the same map that was compiled, so the two
	// cannot differ.
	const std::string map = files.Replace("newScrapton", PitMap(c.edgeAction, c.frames)).string();
	route::RouteDriver driver(route::ReadRoute(map));
	route::RouteGame game(files.GameDir(), "newScrapton");
	const route::RouteResult result = driver.Play(game);
	// Adds the play's summary to each failure reported below.
	SCOPED_TRACE(result.Summary());

	EXPECT_EQ(result.reachedEnd, c.reachesEnd);
	if (c.reachesEnd)
	{
		EXPECT_TRUE(result.failure.empty());
		EXPECT_LE(result.frames, result.limitFrames);
		EXPECT_EQ(result.pointReached, 1);
		EXPECT_GT(result.hp, 0);
		EXPECT_EQ(result.lives, 9);
	}
	else
	{
		// Only a part of the reason is compared, so the driver may add details such as positions
		// without breaking the test.
		EXPECT_NE(result.failure.find(c.failure), std::string::npos);
	}
	// The driver allows half as long again as the route expects, in whole frames: 460 gives 690,
	// and 100 gives the 150 named in the third case's reason.
	EXPECT_EQ(result.limitFrames, c.frames * 3 / 2);
}

// The lambda makes each case's name part of the test name, so names must be unique and hold only
// letters, digits or underscores. The first two cases differ only in the action at the edge; the
// third keeps the jump but expects the end at frame 100, before the edge's own frame 226.
INSTANTIATE_TEST_SUITE_P(
    Routes, PitRouteTest,
    ::testing::Values(PitCase{"JumpedPit", "jump", 460, true, ""},
                      PitCase{"MissingJump", "run to", 460, false, "fell below the route"},
                      PitCase{"ExpectedFarTooSoon", "jump", 100, false, "not at the end within 150 frames"}),
    [](const ::testing::TestParamInfo<PitCase>& info) { return info.param.name; });

// At the pit's edge, a strike: "whip" lashes ahead, "whip up" up and ahead
// (the way he came), both where he stands.
TEST(RouteActions, AWhipUpStrikesUpAndAheadWhereHeStands)
{
	// Each action is paired with the one animation that counts as its strike; a frame showing
	// another animation is ignored by the watcher below.
	const struct
	{
		const char* action;
		int strike;
	} cases[] = {{"whip", BaxAllAnim::whip_forward}, {"whip up", BaxAllAnim::whip_up_forward}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.action);
		route::RouteLevel files;
		const std::string map = files.Replace("newScrapton", PitMap(c.action, 460)).string();
		route::RouteDriver driver(route::ReadRoute(map));
		route::RouteGame game(files.GameDir(), "newScrapton");
		// facedAhead starts true and one frame facing left makes it false for good. It would stay
		// true with no strike at all, as would the equality of strikeX and lastX at -1, so the
		// check on `struck` is what gives the others meaning.
		bool struck = false, facedAhead = true;
		float strikeX = -1.f, lastX = -1.f;
		// Captures the locals by reference, so it is taken off again once the play is over.
		game.AfterEachFrame(
		    [&]
		    {
			    const CWorm* hero = game.Hero();
			    if (!hero || hero->m_nAnim != c.strike)
				    return;
			    // Keeps the x of the first strike frame, while lastX follows to the latest one.
			    if (!struck)
				    strikeX = hero->GetX();
			    struck = true;
			    facedAhead = facedAhead && hero->IsFace2Right();
			    lastX = hero->GetX();
		    });
		// The result is dropped on purpose: with a strike in place of the jump, reaching the end
		// is not what is tested.
		driver.Play(game);
		game.AfterEachFrame({});
		EXPECT_TRUE(struck);
		EXPECT_TRUE(facedAhead);
		// 1000 is the route object's x 96 plus the polyline's 904; the hero may stop up to 8 px
		// either side.
		EXPECT_NEAR(strikeX, 1000.f, 8.f) << "at the edge";
		EXPECT_FLOAT_EQ(lastX, strikeX) << "standing";
	}
}

TEST(RouteActions, EveryWrittenActionIsReadAndOthersAreRefused)
{
	// Fields left out are expected to be 0, so a row also checks that a number lands in its own
	// field and nowhere else: "wait for puppy 120" must set puppyAhead to 120 and leave waitMs at
	// 0.
	const struct
	{
		const char* text;
		route::Action action;
		int waitMs;
		const char* key;
		int puppyAhead = 0;
		int clearAhead = 0;
	} known[] = {{"run to", route::Action::RunTo, 0, ""},
	             {"jump", route::Action::Jump, 0, ""},
	             {"long jump", route::Action::LongJump, 0, ""},
	             {"whip", route::Action::Whip, 0, ""},
	             {"whip up", route::Action::WhipUp, 0, ""},
	             {"shoot", route::Action::Shoot, 0, ""},
	             {"shoot for 800", route::Action::Shoot, 800, ""},
	             {"shoot up", route::Action::ShootUp, 0, ""},
	             {"shoot ahead up", route::Action::ShootAheadUp, 0, ""},
	             {"wait 500", route::Action::Wait, 500, ""},
	             {"hang", route::Action::Hang, 0, ""},
	             {"climb", route::Action::Climb, 0, ""},
	             {"press Down", route::Action::Press, 0, "Down"},
	             {"wait for target", route::Action::WaitForTarget, 0, ""},
	             {"wait for puppy 120", route::Action::WaitForPuppy, 0, "", 120},
	             {"wait for puppy -40", route::Action::WaitForPuppy, 0, "", -40},
	             {"wait for ride 406 -96", route::Action::WaitForRide, 0, ""},
	             {"wait for clear 260", route::Action::WaitForClear, 0, "", 0, 260},
	             {"wait for clear -80", route::Action::WaitForClear, 0, "", 0, -80}};
	for (const auto& k : known)
	{
		// A fresh point for each text, so that no value from the row before can satisfy a check.
		route::RoutePoint p;
		route::ParseAction(k.text, p);
		EXPECT_EQ(p.action, k.action) << k.text;
		EXPECT_EQ(p.waitMs, k.waitMs) << k.text;
		EXPECT_EQ(p.key, k.key) << k.text;
		EXPECT_EQ(p.puppyAhead, k.puppyAhead) << k.text;
		EXPECT_EQ(p.clearAhead, k.clearAhead) << k.text;
	}
	// Near misses of the accepted texts: a missing number, a zero, a trailing unit ("5s"), a
	// number out of range (9000), a second key, or a capital letter ("Jump"). Zero is refused for
	// "wait for clear" although negative numbers are accepted.
	for (const char* bad : {"",
	                        "run",
	                        "wait",
	                        "wait 0",
	                        "wait -5",
	                        "wait 5s",
	                        "wait for",
	                        "wait for drop",
	                        "wait for puppy",
	                        "wait for puppy near",
	                        "wait for puppy 9000",
	                        "wait for ride 40",
	                        "wait for clear",
	                        "wait for clear 0",
	                        "wait for clear ahead",
	                        "press",
	                        "press Up Down",
	                        "Jump",
	                        "shoot down",
	                        "shoot for",
	                        "shoot for 0",
	                        "shoot for ever"})
	{
		route::RoutePoint p;
		// Another exception type fails the test as surely as none would.
		EXPECT_THROW(route::ParseAction(bad, p), route::RouteError) << '"' << bad << '"';
	}
}
