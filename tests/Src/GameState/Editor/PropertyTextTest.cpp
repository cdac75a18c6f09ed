// The editor's property texts: integers saturate, only ASCII digits count,
// points read as far as they can.
#include "GameState/Editor/PropertyText.h"
#include "Game/LevelData/ActorClassTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct IntCase
{
	const wchar_t* text;
	int value;
};

// Reading skips leading blanks, takes one sign and then digits up to the first other character, so
// "  -7x" is -7. With no digit the result is 0, and a number beyond the range of int stops at its
// nearest end instead of wrapping.
TEST(PropertyTextTest, IntegersReadLikeTypedNumbersAndSaturate)
{
	const IntCase cases[] = {
	    {L"250", 250},
	    {L"  -7x", -7},
	    {L"+3", 3},
	    {L"abc", 0},
	    {L"", 0},
	    {L"-", 0},
	    {L"2147483647", INT_MAX},
	    {L"99999999999999999999", INT_MAX},
	    {L"-2147483648", INT_MIN},
	    {L"-99999999999999999999", INT_MIN},
	    // A dotless i narrowed to its low byte would be "1"; a fullwidth 5 is no digit either.
	    {L"\u0131", 0},
	    {L"4\u0131", 4},
	    {L"\uFF15", 0},
	    {L"\u0135", 0},
	};
	// The message gives the case's place in the table, taken from the distance between the two
	// addresses.
	for (const IntCase& c : cases)
		EXPECT_EQ(stringToInt(c.text), c.value) << "text #" << (&c - cases);
	EXPECT_EQ(stringToInt(static_cast<const wchar_t*>(nullptr)), 0);
}

// The second number is read only if a comma directly follows the first: "7, 8" gives both, but "7
// ,8" gives 7 and 0. When the first number is missing the second is not used either, so "x,5" is
// 0,0. Each half saturates by itself.
TEST(PropertyTextTest, PointsReadAsFarAsTheirNumbersGo)
{
	struct Case
	{
		const wchar_t* text;
		int x, y;
	} const cases[] = {
	    {L"12,-3", 12, -3},  {L"5", 5, 0},
	    {L"x,5", 0, 0},      {L"7, 8", 7, 8},
	    {L"7 ,8", 7, 0},     {L"10,10", 10, 10},
	    {L"1,\u0131", 1, 0}, {L"9999999999,-9999999999", INT_MAX, INT_MIN},
	};
	for (const Case& c : cases)
	{
		const zov::core::position2d<int> p = stringToPoint2D(c.text);
		EXPECT_EQ(p.X, c.x) << "text #" << (&c - cases);
		EXPECT_EQ(p.Y, c.y) << "text #" << (&c - cases);
	}
	EXPECT_EQ(point2DToString({-7, 0}), L"-7,0");
	EXPECT_EQ(point2DToString({INT_MIN, INT_MAX}), L"-2147483648,2147483647");
	EXPECT_EQ(stringToPoint2D(point2DToString({INT_MIN, 12}).c_str()),
	          zov::core::position2d<int>(INT_MIN, 12));
}

// Names match exactly, with case and blanks counting. The answer -1 has two meanings: a name that
// is not known, such as "dog", and one the editor lists without a class, such as "Granny".
TEST(ActorClassNamesTest, NamesMapToTheFactorysClassIdsExactly)
{
	const std::pair<const char*, int> cases[] = {
	    {"Dog", 13},        {"ArrowRoad", 146}, {"Check Point", 90}, {"Roll Up Fan", 112},
	    {"UsbSnake", 139},  {"dog", -1},        {"Dog ", -1},        {"", -1},
	    {"Granny", -1},     {"ThornStar", -1},  {"PinkOrgan", 32},   {"MuscleCat", 33},
	    {"RedMonster", 36}, {"Balloon", -1},    {"Hercules", -1},    {"Squirrel", -1},
	};
	for (const auto& [name, id] : cases)
		EXPECT_EQ(ActorClassTable::FindEditorId(name), id) << name;

	std::set<std::string> names;
	std::set<int> ids;
	int mapped = 0;
	const std::vector<ActorClassTable::EditorEntry> list = ActorClassTable::EditorList();
	for (const ActorClassTable::EditorEntry& e : list)
	{
		names.insert(e.label);
		EXPECT_EQ(ActorClassTable::FindEditorId(e.label), e.classId);
		if (e.classId >= 0)
		{
			++mapped;
			ids.insert(e.classId);
		}
	}
	// A set drops duplicates, so 100 names from a list of 100 means no label occurs twice. With 88
	// mapped, 12 entries carry no class id.
	EXPECT_EQ(names.size(), 100u);
	EXPECT_EQ(mapped, 88);
	EXPECT_EQ(ids.size(), 88u) << "no two names share a class id";
	// The New window's order: some landmarks of it.
	const std::pair<std::size_t, const char*> places[] = {
	    {0, "Dog"},        {2, "SpaceIndicator"}, {15, "PinkOrgan"}, {16, "MuscleCat"}, {17, "RedMonster"},
	    {40, "ThornStar"}, {66, "Check Point"},   {84, "Granny"},    {94, "UsbSnake"},  {99, "ArrowRoad"},
	};
	// Must hold before the places are read, since the last of them is 99.
	ASSERT_EQ(list.size(), 100u);
	for (const auto& [at, label] : places)
		EXPECT_EQ(list[at].label, label) << "place " << at;
}
