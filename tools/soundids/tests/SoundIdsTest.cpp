/*
 * Runs a small Lua script through ReadSoundTable and SoundIdHeader and compares the header or the
 * first error. A fixed set of names stands in for the source directory, so the tests need no
 * files. Each fault case changes one piece of the good table, and the line numbers it expects are
 * those of kTable: adding or removing a line there shifts them.
 */
#include "SoundIdHeader.h"
#include "SoundTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// A small sound table in the script's own shape, comments and functions included.
const std::string kTable = R"(-- sounds
local banks = {
	ALL_LEVEL = {
		-- menus
		"SFX/BROWSE", "SFX/m_click",
	},
	JUNKYARD = { "SFX/BROWSE", "SFX/BARK" },
}
-- "SFX/NOT_A_BANK" in a comment is no entry.
local streamed = { "MUSIC/m_menu", "SFX/m_win" }

function GetSFXCount(bank)
	local b = banks[bank]
	return b and #b or 0
end
)";

// Both spellings of "drip" have a source, so the case of two names for one constant gets past the
// source check and reaches the clash.
const std::set<std::string> kSources = {"SFX/BROWSE.sfx",    "SFX/m_click.sfx", "SFX/BARK.sfx",
                                        "MUSIC/m_menu.song", "SFX/m_win.sfx",   "SFX/drip.sfx",
                                        "SFX/DRIP.sfx"};

// A reading error is returned as the only element of errors, so a test finds the message in the
// same place whichever step failed.
soundids::SoundIdsResult Generate(const std::string& table)
{
	const soundids::SoundTableResult read = soundids::ReadSoundTable(table);
	if (!read.ok)
		return {false, {read.error}, {}};
	return soundids::SoundIdHeader(
	    read.entries, [](const std::string& source) { return kSources.count(source) > 0; }, "sounds.lua");
}

std::string Replaced(std::string text, const std::string& find, const std::string& replace)
{
	// Only the first match is replaced. A missing one fails the test, since the table would
	// otherwise go through unchanged and the case would not exercise its fault.
	const std::size_t at = text.find(find);
	EXPECT_NE(at, std::string::npos) << find;
	return at == std::string::npos ? text : text.replace(at, find.size(), replace);
}
} // namespace

// Every listed name, banked or streamed, becomes one constant of its folder's namespace.
TEST(SoundIds, TheTableGivesOneConstantPerName)
{
	const soundids::SoundIdsResult ids = Generate(kTable);
	// The message is evaluated only if the assertion fails, so front() isn't called on the empty
	// list of a good run.
	ASSERT_TRUE(ids.ok) << ids.errors.front();
	// Constants are in alphabetical order, not in table order, and BROWSE appears once although
	// two banks list it.
	EXPECT_EQ(ids.header, "#pragma once\n"
	                      "// Written by the build from sounds.lua; edit that file, not this one.\n"
	                      "namespace SoundId\n{\n"
	                      "inline constexpr const char* BARK = \"SFX/BARK\";\n"
	                      "inline constexpr const char* BROWSE = \"SFX/BROWSE\";\n"
	                      "inline constexpr const char* M_CLICK = \"SFX/m_click\";\n"
	                      "inline constexpr const char* M_WIN = \"SFX/m_win\";\n"
	                      "} // namespace SoundId\n"
	                      "namespace MusicId\n{\n"
	                      "inline constexpr const char* M_MENU = \"MUSIC/m_menu\";\n"
	                      "} // namespace MusicId\n");
}

// A name typed wrong in the table is refused with its line and the reason.
TEST(SoundIds, FaultsAreRefusedWithLineAndReason)
{
	struct Case
	{
		const char* what;
		std::string find, replace;
		// The beginning of the expected message is enough.
		std::string error;
	};
	const Case cases[] = {
	    {"bank entry with no source", "\"SFX/BARK\"", "\"SFX/BRAK\"",
	     "line 7: sound bank JUNKYARD: \"SFX/BRAK\" has no source SFX/BRAK.sfx"},
	    {"streamed sound with no source", "\"MUSIC/m_menu\"", "\"MUSIC/m_manu\"",
	     "line 10: streamed sound \"MUSIC/m_manu\" has no source MUSIC/m_manu.song"},
	    {"name of no sound folder", "\"SFX/m_click\"", "\"SXF/m_click\"",
	     "line 5: sound bank ALL_LEVEL: \"SXF/m_click\" is neither SFX/NAME nor MUSIC/NAME"},
	    {"name that is no C name", "\"SFX/m_click\"", "\"SFX/m-click\"",
	     "line 5: sound bank ALL_LEVEL: \"SFX/m-click\" gives no C name"},
	    {"two names of one constant", "\"SFX/BARK\"", "\"SFX/drip\", \"SFX/DRIP\"",
	     "line 7: \"SFX/DRIP\" and \"SFX/drip\" (line 7) both give DRIP"},
	    {"bank not a table", "JUNKYARD = {", "JUNKYARD = GORVANE, {", "line 7: bank JUNKYARD is not"},
	    {"entry not a string", "\"SFX/BARK\"", "BARK", "line 7: expected a sound name"},
	    {"no bank table", "local banks", "local sounds", "line 1: no table \"local banks"},
	};
	for (const Case& c : cases)
	{
		const soundids::SoundIdsResult ids = Generate(Replaced(kTable, c.find, c.replace));
		EXPECT_FALSE(ids.ok) << c.what;
		// Ends the test on an empty list, because front() below needs an element.
		ASSERT_FALSE(ids.errors.empty()) << c.what;
		// The result is 0 only when the message starts with the expected text.
		EXPECT_EQ(ids.errors.front().rfind(c.error, 0), 0u) << c.what << ": " << ids.errors.front();
	}
}
