// The actor list's depth order and the class-to-sprite-bank table.
#include "Game/Level/ActorDepthOrder.h"
#include "Game/Level/SpriteBankTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Stands in for an actor: the depth decides its place, and the one-letter name makes the resulting
// order readable as a string.
struct Filed
{
	std::string name;
	float depth;
};

// Files (name, depth) in order; returns the names in list order and where each landed.
std::pair<std::string, std::vector<std::size_t>> FileAll(const std::vector<Filed>& actors, bool spaceRace)
{
	ActorDepthOrder order(spaceRace);
	std::vector<Filed> list;
	std::vector<std::size_t> landed;
	// The new depth is passed on its own, while the lambda reads the depths of actors already in
	// the list.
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
	// A depth above the largest so far goes last, and -1 or less goes first. Others go before the
	// first actor whose depth is not greater. For DCAB: A (1) starts the list, B (5) goes last, C
	// (3) goes before A, and D (5) is no new largest, so it goes before C.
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
	for (const auto& c : cases)
		EXPECT_EQ(FileAll(c.actors, c.spaceRace).first, c.order) << c.what;
}

// The index is the place at the moment of filing. Later actors can shift it: A lands at 0 but ends
// up third, in the order D, C, A, B.
TEST(ActorDepthOrder, ReportsWhereTheActorLanded)
{
	EXPECT_EQ(FileAll({{"A", 0}, {"B", 3}, {"C", 0}, {"D", -1}}, false).second,
	          (std::vector<std::size_t>{0, 1, 0, 0}));
}

TEST(SpriteBankTable, MapsClassesToBankFilesAndRefusesOtherIds)
{
	const std::pair<int, const char*> cases[] = {
	    {1, "data/2d/bax.celpack"},
	    {29, "data/2d/lv02/bax_rocket.celpack"},
	    {90, "data/2d/lv_common/continue.celpack"},
	    {147, "data/2d/level_end/rock.celpack"},
	};
	for (auto [classId, file] : cases)
		EXPECT_STREQ(SpriteBankTable::GetFileName(SpriteBankTable::GetSpriteID(classId)), file) << classId;
	// Id 15 shows that an id between valid ones can lack a bank; 148 is the one after the last
	// class checked above.
	for (int classId : {-1, 0, 15, 148, 1000})
		EXPECT_EQ(SpriteBankTable::GetSpriteID(classId), -1) << classId;
	// The -1 that GetSpriteID gives for an unknown class can be passed straight on and yields
	// null. Row 237 is the last one and 238 is refused.
	EXPECT_EQ(SpriteBankTable::GetFileName(-1), nullptr);
	EXPECT_EQ(SpriteBankTable::GetFileName(238), nullptr);
	EXPECT_STREQ(SpriteBankTable::GetFileName(237), "data/2d/twitter.celpack");
}
