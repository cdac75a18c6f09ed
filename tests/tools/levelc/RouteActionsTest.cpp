// The route actions' list: what a line of it lets a route write, and the
// lines it refuses with their place.
#include "RouteActions.h"
#include "ScopedTempDir.h"
#include "SourceFile.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Load takes a path, so the text goes through a real file. Its name matters: the refusal test
// looks for it in the message.
levelc::RouteActions RouteActionsFrom(const zov::test::ScopedTempDir& dir, const std::string& text)
{
	return levelc::RouteActions::Load(dir.write("route_actions.txt", text).string());
}
} // namespace

TEST(RouteActionsList, ArgumentsAreReadInTheirRangesAndOthersAreRefused)
{
	zov::test::ScopedTempDir dir;
	// Columns are split by bars: the kind, the words a route writes, the arguments, and a last
	// column these tests do not evaluate. Both ends of a range count, and "!0" takes zero out of
	// -5..5.
	const levelc::RouteActions actions = RouteActionsFrom(dir, "# comment\n"
	                                                           "Wait | wait | MS=1..100 | MS/16\n"
	                                                           "Clear | wait for clear | PX=-5..5!0 | 0\n"
	                                                           "Press | press | KEY=word | 0\n");
	// Matching is strict: a doubled or trailing space, a missing argument or one too many is
	// refused, just like a number out of range.
	const struct
	{
		const char* text;
		const char* kind; // empty: refused
	} cases[] = {{"wait 1", "Wait"},
	             {"wait 100", "Wait"},
	             {"wait 101", ""},
	             {"wait 0", ""},
	             {"wait  5", ""},
	             {"wait 5 ", ""},
	             {"wait for clear -5", "Clear"},
	             {"wait for clear 0", ""},
	             {"wait for clear", ""},
	             {"press Up", "Press"},
	             {"press", ""},
	             {"press Up Down", ""},
	             {"jump", ""}};
	for (const auto& c : cases)
	{
		const auto parsed = actions.Parse(c.text);
		EXPECT_EQ(parsed ? parsed->kind : "", c.kind) << '"' << c.text << '"';
	}
	// Only the arguments are kept, numbers and words apart; the fixed words "wait for clear" are
	// in neither list.
	EXPECT_EQ(actions.Parse("wait for clear -3")->numbers, std::vector<long>{-3});
	EXPECT_EQ(actions.Parse("press Down")->words, std::vector<std::string>{"Down"});
}

// In order: the last column missing, an argument without a range or type, a range running
// backwards, and an empty kind.
TEST(RouteActionsList, AMalformedLineIsRefusedWithItsPlace)
{
	zov::test::ScopedTempDir dir;
	for (const char* bad : {"Wait | wait | MS=1..100\n", "Wait | wait | MS | 0\n",
	                        "Wait | wait | MS=9..1 | 0\n", " | wait | | 0\n"})
	{
		try
		{
			// The comment line in front puts the bad line second, which shows that comments count
			// towards the line number.
			RouteActionsFrom(dir, std::string("# first\n") + bad);
			// Reached only if Load did not throw; the loop still goes on to the other lines.
			ADD_FAILURE() << "accepted: " << bad;
		}
		catch (const levelc::Refusal& refusal)
		{
			EXPECT_NE(std::string(refusal.what()).find("route_actions.txt:2:"), std::string::npos)
			    << refusal.what();
		}
	}
	// A list that cannot be found is refused too, not taken as an empty one.
	EXPECT_THROW(levelc::RouteActions::Load((dir.path() / "missing.txt").string()), levelc::Refusal);
}
