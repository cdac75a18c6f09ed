// Level rules that need no running level: the actor list's depth order, the
// system flags, the level area and the HUD's numbers and texts.
#include "Game/HudFormat.h"
#include "GameState/Level/ActorDepthOrder.h"
#include "GameState/Level/ActorSysFlags.h"
#include "GameState/Level/LevelArea.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Checks the rules as plain calls on small tables of cases. FileAll feeds named depths through one
// ActorDepthOrder and joins the resulting list into a string of names, so an expected order reads
// as "CBA". The other tests call ActorSysFlags, LevelArea and HudFormat directly, with edge input
// such as a zero maximum or a null pointer beside the ordinary values.
struct Filed
{
	std::string name;
	float depth;
};

// Files (name, depth) in order; returns the names in list order and where each landed.
std::pair<std::string, std::vector<std::size_t>> FileAll(const std::vector<Filed>& actors, bool spaceRace)
{
	// One order object serves the whole list, because it remembers the largest depth filed so far;
	// a new one per actor would lose that.
	ActorDepthOrder order(spaceRace);
	std::vector<Filed> list;
	std::vector<std::size_t> landed;
	// File gives the index at the moment of insertion, which later actors can shift: with depths
	// 0, 3, 0, -1 the first actor lands at 0 but ends up third.
	for (const Filed& a : actors)
		landed.push_back(order.File(list, a, a.depth, [](const Filed& f) { return f.depth; }));
	std::string names;
	for (const Filed& f : list)
		names += f.name;
	return {names, landed};
}
} // namespace

TEST(ActorDepthOrder, LaterActorsOfEqualDepthComeFirstAndDeeperOnesFollow)
{
	const struct
	{
		const char* what;
		std::vector<Filed> actors;
		bool spaceRace;
		std::string order;
	} cases[] = {
	    {"equal depths reverse", {{"A", 0}, {"B", 0}, {"C", 0}}, false, "CBA"},
	    {"a new largest depth goes last", {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 5}}, false, "CBAD"},
	    {"-1 goes to the front", {{"A", 0}, {"B", 5}, {"C", -1}}, false, "CAB"},
	    {"below -1 goes to the front", {{"A", -3}, {"B", -2}}, false, "BA"},
	    {"before the first listed of no greater depth",
	     {{"A", 1}, {"B", 5}, {"C", 3}, {"D", 5}},
	     false,
	     "DCAB"},
	    {"first actor at depth -1 is the largest seen", {{"A", -1}, {"B", -1}}, false, "BA"},
	    {"space race keeps the file order", {{"A", 5}, {"B", 0}, {"C", -1}}, true, "ABC"},
	};
	// The DCAB row, traced: B is a new largest and goes last (AB), C at 3 goes before A at 1
	// (CAB), and D only equals the largest, so it goes before C, the first of depth 5 or less.
	for (const auto& c : cases)
		EXPECT_EQ(FileAll(c.actors, c.spaceRace).first, c.order) << c.what;
}

TEST(ActorDepthOrder, ReportsWhereTheActorLanded)
{
	EXPECT_EQ(FileAll({{"A", 0}, {"B", 3}, {"C", 0}, {"D", -1}}, false).second,
	          (std::vector<std::size_t>{0, 1, 0, 0}));
}

TEST(ActorSysFlags, PlayerCountAndDifficultyMask)
{
	const struct
	{
		uint16_t flags;
		int players, difficulty;
		bool passes;
	} cases[] = {
	    {0x00, 1, 0, true},   {0x01, 1, 0, false}, {0x01, 2, 3, true},  {0x0F, 15, 1, false},
	    {0x00, 0, 0, false},  {0x10, 1, 0, true},  {0x10, 1, 1, false}, {0xA0, 1, 1, true},
	    {0xA0, 1, 3, true},   {0xA0, 1, 2, false}, {0x00, 1, 3, true},  {0x00, 1, 4, false},
	    {0x00, 1, -1, false}, {0xF00, 1, 2, true},
	};
	// In these rows the low four bits are a count the players must exceed: 0x01 fails for 1 and
	// passes for 2. The next four select difficulties 0 to 3, so 0xA0 admits 1 and 3, while none
	// set admits all four.
	for (const auto& c : cases)
		EXPECT_EQ(ActorSysFlags::Passes(c.flags, c.players, c.difficulty), c.passes)
		    << std::hex << c.flags << std::dec << " players " << c.players << " difficulty " << c.difficulty;
}

TEST(LevelArea, ScalesTheSceneryExtentByTheLevelsFactor)
{
	const float extent[4] = {-70, 5, 140, 9};
	// The first and third extents give the upper left corner, -70 * 3 and 140 * 3; the lower right
	// corner is the given size, unscaled.
	const auto murk = LevelArea::Compute(3.f, extent, 4000, 900);
	EXPECT_FLOAT_EQ(murk.UpperLeftCorner.X, -210.f);
	EXPECT_FLOAT_EQ(murk.UpperLeftCorner.Y, 420.f);
	EXPECT_FLOAT_EQ(murk.LowerRightCorner.X, 4000.f);
	EXPECT_FLOAT_EQ(murk.LowerRightCorner.Y, 900.f);
	const auto other = LevelArea::Compute(16.f / 7.f, extent, 1, 2);
	EXPECT_FLOAT_EQ(other.UpperLeftCorner.X, -160.f);
	EXPECT_FLOAT_EQ(other.UpperLeftCorner.Y, 320.f);
	const auto bare = LevelArea::Compute(3.f, nullptr, 10, 20);
	EXPECT_EQ(bare.UpperLeftCorner.X, 0.f);
	EXPECT_EQ(bare.LowerRightCorner.Y, 20.f);
}

TEST(HudFormat, PercentOxygenBlinkAndTitleLines)
{
	const int percents[][3] = {{1, 300, 1},     {0, 300, 0}, {300, 300, 100},
	                           {299, 300, 100}, {5, 0, 0},   {5, -3, 0}};
	// Percentages round up, so 1 of 300 still shows 1, and a maximum of zero or less gives 0.
	for (const auto& p : percents)
		EXPECT_EQ(HudFormat::HpPercent(p[0], p[1]), p[2]) << p[0] << "/" << p[1];
	EXPECT_EQ(HudFormat::OxygenSeconds(9001), 10);
	EXPECT_EQ(HudFormat::OxygenSeconds(9000), 9);
	EXPECT_EQ(HudFormat::OxygenSeconds(0), 0);

	// Period 200: hidden while the timer lies past 100.
	int timer = 0;
	std::vector<bool> hidden;
	// The timer runs 48, 96, 144, 192, 240, and 240 is judged before 200 is taken off; the 40 left
	// over leads on to 88, 136 and 184.
	for (int frame = 0; frame < 8; ++frame)
		hidden.push_back(HudFormat::StepBlink(timer, 48, 200));
	EXPECT_EQ(hidden, (std::vector<bool>{false, false, true, true, true, false, true, true}));
	timer = 70;
	EXPECT_FALSE(HudFormat::StepBlink(timer, 48, 0));
	EXPECT_EQ(timer, 0);

	EXPECT_EQ(HudFormat::TitleLines(L"@Scrap#Yard"), (std::vector<std::wstring>{L"Scrap", L"Yard"}));
	EXPECT_EQ(HudFormat::TitleLines(L"One"), (std::vector<std::wstring>{L"One"}));
	EXPECT_EQ(HudFormat::TitleLines(L"a@#"), (std::vector<std::wstring>{L"a@", L""}));
	EXPECT_EQ(HudFormat::TitleLines(nullptr), (std::vector<std::wstring>{L""}));
}

// The opponent's face: (1 - hp / max) of nine steps past the first, truncated
// in floats; out-of-range hit points and a missing maximum stay on the face's
// own ten animations.
TEST(HudFormat, OpponentMeterDrainsInTenStepsFromTheFirstAnimation)
{
	const int cases[][3] = {// hp, max, animation
	                        {10, 10, 16}, {5, 10, 20},  {1, 10, 24}, {0, 10, 25},  {5, 5, 16},
	                        {1, 5, 23},   {2, 3, 19},   {1, 3, 22},  {1, 300, 24}, {299, 300, 16},
	                        {11, 10, 16}, {-4, 10, 25}, {3, 0, 16},  {0, 0, 16},   {3, -5, 16}};
	// For 1 of 5 the loss is 0.8 * 9 = 7.2, cut to 7, which gives animation 16 + 7 = 23.
	for (const auto& c : cases)
		EXPECT_EQ(HudFormat::OpponentMeterAnim(c[0], c[1], 16), c[2]) << c[0] << "/" << c[1];
	EXPECT_EQ(HudFormat::OpponentMeterAnim(0, 10, 0), 9) << "the steps follow any first animation";
}
