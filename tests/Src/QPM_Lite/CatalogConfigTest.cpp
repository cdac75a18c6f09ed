/*
 * Checks how packed catalog data becomes game records and ordered lists. The input is built in
 * memory by qpmpack, in places damaged on purpose, and parsed for one country or language. Parsers
 * report damaged input with an empty optional, which the tests keep apart from a valid result that
 * holds nothing. The list tests skip parsing and build QPMGame objects through the Games helper,
 * which owns them while the lists under test handle plain pointers.
 */
#include "QPM_Lite/QPMConfig.h"
#include "QPM_Lite/QPMCountryTable.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMGameLists.h"
#include "QPM_Lite/QPMIdentity.h"

#include "QpmWriter.h"

#include <gtest/gtest.h>
#include <memory>

using qpmpack::ConfigGame;

namespace
{
// A baseline that parses. Tests change one field of it at a time, so a refusal points to that
// field.
ConfigGame ConfigGameCode(const std::string& code)
{
	ConfigGame g;
	g.code = code;
	g.fileName = code + "_EN.QPM";
	return g;
}
} // namespace

TEST(CatalogConfig, ReadsTheCountrysValues)
{
	ConfigGame a = ConfigGameCode("ABCD");
	a.demoCode = "ABCE";
	a.priority = {3, 0, -2, 7};
	// The tables hold, in order, review count, rating, demo review count, demo rating, demo price
	// and price. For FR the rating 11 is cut to 10, and the price entries 1,99 and 2,49 give 2,49.
	a.tables = {"FR:4;DE:5;", "DE:8;FR:11;", "", "FR:x1;", "FR:0,99;", "FR:1,99;FR:2,49;"};
	a.url = "http://packs.example/ABCD_EN.QPM";
	ConfigGame b = ConfigGameCode("EFGH"); // all tables empty
	const auto games = QPMConfig::Parse(qpmpack::Config({a, b}), "FR");
	ASSERT_TRUE(games);
	ASSERT_EQ(games->size(), 2u);
	const QPMGameConfig& g = (*games)[0];
	EXPECT_EQ(g.code, "ABCD");
	EXPECT_EQ(g.demoCode, "ABCE");
	EXPECT_EQ(g.priority, (std::array<int, 4>{3, 0, -2, 7}));
	EXPECT_FALSE(g.noRating);
	EXPECT_EQ(g.reviewCount, 4);
	EXPECT_EQ(g.rating, 10) << "ratings are half stars, 0..10";
	EXPECT_EQ(g.demoReviewCount, 0);
	EXPECT_EQ(g.demoRating, 0) << "a value that is not a number gives 0";
	EXPECT_EQ(g.demoPrice, "0,99");
	EXPECT_EQ(g.price, "2,49") << "the later entry of a country wins";
	EXPECT_EQ(g.url, "http://packs.example/ABCD_EN.QPM");
	EXPECT_EQ(g.fileName, "ABCD_EN.QPM");
	EXPECT_TRUE(g.plain);
	// The flag separates a game that has no rating entry from one whose rating is 0.
	EXPECT_TRUE((*games)[1].noRating);
	EXPECT_EQ((*games)[1].price, "");

	const auto other = QPMConfig::Parse(qpmpack::Config({a}), "XX");
	ASSERT_TRUE(other);
	EXPECT_EQ((*other)[0].reviewCount, 0) << "XX matches only entries keyed XX";
}

TEST(CatalogConfig, AnotherVersionGivesNoGames)
{
	// A different version is not an error: the optional is set and the list is empty, whereas a
	// damaged file gives no list at all.
	const auto games = QPMConfig::Parse(qpmpack::Config({ConfigGameCode("ABCD")}, "v1.3.9"), "FR");
	ASSERT_TRUE(games);
	EXPECT_TRUE(games->empty());
}

TEST(CatalogConfig, RefusesFilesBreakingTheLimits)
{
	struct Case
	{
		const char* name;
		qpmpack::Bytes bytes;
	};
	// Each size below is just past its limit: 15 characters in the name, 1024 bytes in a table,
	// 201 entries and 101 games.
	ConfigGame longName = ConfigGameCode("ABCD");
	longName.fileName = "ABCDEFGHIJ.QPM1";
	ConfigGame bigPriority = ConfigGameCode("ABCD");
	bigPriority.priority[2] = 0xFFFFF;
	ConfigGame longTable = ConfigGameCode("ABCD");
	longTable.tables[5] = std::string(1024, 'a');
	ConfigGame manyEntries = ConfigGameCode("ABCD");
	// 201 entries of 5 bytes make 1005 bytes, which is within the table's byte limit, so the entry
	// count alone must cause the refusal.
	for (int i = 0; i < 201; ++i)
		manyEntries.tables[0] += "FR:1;";
	std::vector<ConfigGame> tooMany(101, ConfigGameCode("ABCD"));
	qpmpack::Bytes negativeLength = qpmpack::Config({ConfigGameCode("ABCD")});
	negativeLength[10 + 8 + 16 + 3] = 0xFF; // top byte of L1
	qpmpack::Bytes truncated = qpmpack::Config({ConfigGameCode("ABCD")});
	// A single missing byte is enough to refuse the whole file.
	truncated.pop_back();
	qpmpack::Bytes negativeUrl = qpmpack::Config({ConfigGameCode("ABCD")});
	negativeUrl[10 + 8 + 16 + 24 + 32] = 0x80;

	const Case cases[] = {
	    {"more than 100 games", qpmpack::Config(tooMany)},
	    {"pack name of 15 characters", qpmpack::Config({longName})},
	    {"priority 0xFFFFF", qpmpack::Config({bigPriority})},
	    {"table over 1023 bytes", qpmpack::Config({longTable})},
	    {"table of 201 entries", qpmpack::Config({manyEntries})},
	    {"negative table length", negativeLength},
	    {"cut short", truncated},
	    {"negative URL length", negativeUrl},
	    {"empty", {}},
	};
	for (const Case& c : cases)
		EXPECT_FALSE(QPMConfig::Parse(c.bytes, "FR")) << c.name;
}

TEST(CatalogConfig, CodesThatAreNotPlainMakeTheGameUnusable)
{
	for (const char* code : {"../a", ".abc", "a/bc", "ab c"})
	{
		ConfigGame g = ConfigGameCode("ABCD");
		g.code = code;
		// The file name is made harmless here so that the code alone decides; the last check turns
		// this round with a good code and a bad file name.
		g.fileName = "x.QPM";
		const auto games = QPMConfig::Parse(qpmpack::Config({g}), "FR");
		ASSERT_TRUE(games);
		// The game stays in the parsed list and is just marked, so one bad entry does not cost the
		// others.
		EXPECT_FALSE((*games)[0].plain) << code;
	}
	ConfigGame g = ConfigGameCode("ABCD");
	g.fileName = "../../x";
	EXPECT_FALSE((*QPMConfig::Parse(qpmpack::Config({g}), "FR"))[0].plain);
}

TEST(CatalogConfig, PreviousPricesByCode)
{
	ConfigGame a = ConfigGameCode("ABCD");
	a.tables[5] = "FR:1;DE:2;";
	ConfigGame b = ConfigGameCode("EFGH");
	const auto prices = QPMConfig::PreviousPrices(qpmpack::Config({a, b}), "DE");
	// EFGH has no price for DE and so gets no entry, rather than one with an empty price.
	EXPECT_EQ(prices, (std::map<std::string, std::string>{{"ABCD", "2"}}));
}

TEST(CatalogCountryTable, ScansCompleteEntriesOnly)
{
	std::optional<std::string> v;
	// The entry without a country and the one without a value do not stop the scan. FR:3 lacks its
	// closing semicolon, so FR:1 stands.
	ASSERT_TRUE(QPMCountryTable::Find("FR:1;:2;DE:;FR:3", "FR", v));
	EXPECT_EQ(v, "1") << "the unfinished last entry does not count";
	// The return value tells whether the table could be read, and v whether the country was found.
	// The "1" left from the call above must be cleared.
	ASSERT_TRUE(QPMCountryTable::Find("", "FR", v));
	EXPECT_FALSE(v);
}

TEST(CatalogIdentity, ReadsCodeVersionAndLanguage)
{
	const auto bytes = qpmpack::Identity("QMTH", "1.0.0", {"EN", "FR", "IT", "DE", "ES", "JA"});
	const auto id = QPMIdentity::Parse(bytes, 3);
	ASSERT_TRUE(id);
	EXPECT_EQ(id->game, "QMTH");
	EXPECT_EQ(id->version, "1.0.0");
	EXPECT_EQ(id->langCount, 6);
	EXPECT_EQ(id->lang, "DE");
	// Six languages have indexes 0 to 5, so 6 is the first one past the list; the rest of the
	// identity still parses.
	EXPECT_EQ(QPMIdentity::Parse(bytes, 6)->lang, "") << "an index past the list leaves it empty";

	EXPECT_FALSE(QPMIdentity::Parse(qpmpack::Identity("Q/TH", "1.0.0", {"EN"}), 0));
	EXPECT_FALSE(QPMIdentity::Parse(std::span(bytes).first(8), 0));
}

namespace
{
// Games with codes and priorities, all with their pack.
struct Games
{
	// priorityIndex must equal the index later given to ByPriority, otherwise the priorities read
	// there are all 0 and the list comes out empty.
	explicit Games(const std::vector<std::pair<std::string, int>>& list, int priorityIndex = 1)
	{
		for (const auto& [code, priority] : list)
		{
			auto g = std::make_unique<QPMGame>();
			QPMGameConfig c;
			c.code = code;
			c.priority[size_t(priorityIndex)] = priority;
			g->SetConfig(c);
			g->m_packAvailable = true;
			// Naming each game after its code makes sorting by name the same as sorting by code.
			g->m_name = std::wstring(code.begin(), code.end());
			pointers.push_back(g.get());
			owned.push_back(std::move(g));
		}
	}
	std::vector<std::string> Codes(const std::vector<QPMGame*>& list) const
	{
		std::vector<std::string> out;
		for (QPMGame* g : list)
			out.push_back(g->Code());
		return out;
	}
	// Keeps creation order and ownership, so sorting or changing the pointers below cannot destroy
	// a game.
	std::vector<std::unique_ptr<QPMGame>> owned;
	std::vector<QPMGame*> pointers;
};
} // namespace

TEST(CatalogLists, CentredPlacementFromTheMiddleOutwards)
{
	// Priority k + 1 marks the game picked k-th; the list shows where each landed.
	const std::vector<std::vector<std::string>> expected = {
	    {"0"}, {"1", "0"}, {"1", "0", "2"}, {"3", "1", "0", "2"}, {"3", "1", "0", "2", "4"}};
	// Game 0 takes the middle, then games go left and right in turn: with four, 1 goes left, 2
	// right and 3 left, giving 3 1 0 2. Priorities start at 1 because games with priority 0 are
	// left out.
	for (size_t n = 1; n <= 5; ++n)
	{
		std::vector<std::pair<std::string, int>> list;
		for (size_t k = 0; k < n; ++k)
			list.push_back({std::to_string(k), int(k) + 1});
		Games games(list);
		EXPECT_EQ(games.Codes(QPMGameLists::ByPriority(games.pointers, 1, true)), expected[n - 1]) << n;
	}
}

TEST(CatalogLists, SmallestPriorityFirstAndEqualsInSourceOrder)
{
	Games games({{"CCCC", 2}, {"AAAA", 5}, {"BBBB", 2}, {"DDDD", 0}, {"EEEE", -1}});
	QPMGameLists::SortByName(games.pointers);
	// DDDD with 0 and EEEE with -1 drop out. BBBB and CCCC share priority 2 and keep the order the
	// name sort gave them.
	EXPECT_EQ(games.Codes(QPMGameLists::ByPriority(games.pointers, 1, false)),
	          (std::vector<std::string>{"BBBB", "CCCC", "AAAA"}));
	games.pointers[0]->m_packAvailable = false; // AAAA after the sort
	EXPECT_EQ(games.Codes(QPMGameLists::ByPriority(games.pointers, 1, false)),
	          (std::vector<std::string>{"BBBB", "CCCC"}))
	    << "a game without its pack is in no list";
}

TEST(CatalogLists, PriceStateTextRoundTrips)
{
	Games games({{"ABCD", 1}, {"EFGH", 1}});
	games.pointers[0]->m_newPrice = true;
	EXPECT_EQ(QPMGameLists::PriceStateText(games.pointers), "ABCD1EFGH0");
	// The order is reversed, so the text must be matched by code and not by position. EFGH starts
	// out marked to prove that a 0 clears the mark.
	Games again({{"EFGH", 1}, {"ABCD", 1}});
	again.pointers[0]->m_newPrice = true;
	QPMGameLists::ReadPriceStateText("ABCD1EFGH0", again.pointers);
	EXPECT_FALSE(again.pointers[0]->m_newPrice);
	EXPECT_TRUE(again.pointers[1]->m_newPrice);
}
