// A level's rules as the level table gives them: each rule read when given
// and its default when not, a value the game cannot use refused with the
// level, key and fault named, and the game's own table giving its levels the
// rules they had while the code named them.
#include "AI/Effects/CEffect.h"
#include "AI/Framework/LevelRules.h"
#include "Common/LuaBootstrap.h"
#include "Game/TutorialPages.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The tutorial page rows below name the last page and the first past it.
static_assert(TutorialPages::PAGE_COUNT == 16);

namespace
{
// Runs `script` in a fresh global Lua state for the object's life.
class ScriptedLevelTable
{
public:
	explicit ScriptedLevelTable(const std::string& script)
	{
		// The rules are read through the global state, so the script's state takes its place and
		// the earlier one is kept to be put back. Two such objects alive at once must therefore
		// end in the reverse order of their making.
		m_saved = L;
		L = m_state = luaL_newstate();
		luaL_openlibs(L);
		m_ran = luaL_dostring(L, script.c_str()) == 0;
		// The message belongs to the Lua state, so it is copied to outlive it.
		if (!m_ran)
			m_error = lua_tostring(L, -1);
	}
	~ScriptedLevelTable()
	{
		// Closes the state made here, not whatever the global points to by then.
		lua_close(m_state);
		L = m_saved;
	}
	ScriptedLevelTable(const ScriptedLevelTable&) = delete;
	ScriptedLevelTable& operator=(const ScriptedLevelTable&) = delete;
	bool Ran() const { return m_ran; }
	const std::string& Error() const { return m_error; }

private:
	lua_State* m_saved = nullptr;
	lua_State* m_state = nullptr;
	bool m_ran = false;
	std::string m_error;
};

// One level named "case" whose entry holds `rules` (Lua text after "rules = "; none when empty).
std::string OneLevelWithRules(const std::string& rules)
{
	// Only entry 1 exists, which is level index 0 on the C++ side. For "{ race = 4 }" the entry
	// becomes { en_name = '@case', rules = { race = 4 } }, and the @ stays in the name that the
	// error messages quote.
	return "function GetLevelInfo(n) if n ~= 1 then return nil end return { en_name = '@case'" +
	       (rules.empty() ? std::string() : ", rules = " + rules) + " } end";
}

// The rules as one line, to compare whole structs.
std::string DescribeRules(const LevelRules& r)
{
	// The set pieces are not part of this line and have a test of their own. Effects are listed in
	// order, so two lists with the same effects in another order count as different.
	std::string s = "effects";
	for (int e : r.effectPools)
		s += " " + std::to_string(e);
	// Numbers are printed with six decimals, so floats closer than that look the same here. The
	// level name is narrowed character by character, which is enough for plain ASCII names.
	s += "; world_start " + std::to_string(r.worldStart) + "; tutorial " + std::to_string(r.tutorialPage) +
	     "; round " + std::to_string(r.duelRound) + "; after " +
	     std::string(r.afterDuel.begin(), r.afterDuel.end()) + "; race " + std::to_string(r.race) +
	     "; scale " + std::to_string(r.areaScale) + "; jump line " +
	     (r.hurtJumpAboveY ? std::to_string(*r.hurtJumpAboveY) : "none") + "; honks " +
	     std::to_string(r.ceilingBumpHonks);
	return s;
}

// Starts from the defaults, so that each row states only the rule it changes. The lambdas capture
// nothing and therefore convert to this plain function pointer.
LevelRules RulesWith(void (*change)(LevelRules&))
{
	LevelRules r;
	change(r);
	return r;
}
} // namespace

TEST(LevelRulesRead, EachRuleIsReadWhenGivenAndDefaultsOtherwise)
{
	const struct
	{
		const char* rules;
		LevelRules expected;
	} cases[] = {
	    {"", LevelRules()},
	    {"{}", LevelRules()},
	    {"{ effects = { 'TYRE', 'DOG_HP_BONUS' } }",
	     RulesWith(
	         [](LevelRules& r) {
		         // Expected in the order in which the script lists them.
		         r.effectPools = {CEffect::EFFECT_TYRE, CEffect::EFFECT_DOG_HP_BONUS};
	         })},
	    {"{ effects = {} }", LevelRules()},
	    {"{ world_start = true }", RulesWith([](LevelRules& r) { r.worldStart = true; })},
	    {"{ world_start = false }", LevelRules()},
	    {"{ tutorial_page = 0 }", RulesWith([](LevelRules& r) { r.tutorialPage = 0; })},
	    {"{ tutorial_page = 15 }", RulesWith([](LevelRules& r) { r.tutorialPage = 15; })},
	    {"{ duel_round = 2, after_duel = 'space_4' }", RulesWith(
	                                                       [](LevelRules& r)
	                                                       {
		                                                       r.duelRound = 2;
		                                                       r.afterDuel = L"space_4";
	                                                       })},
	    {"{ race = 4 }", RulesWith([](LevelRules& r) { r.race = 4; })},
	    {"{ area_scale = 3 }", RulesWith([](LevelRules& r) { r.areaScale = 3.f; })},
	    {"{ hurt_jump_above_y = 1160 }", RulesWith([](LevelRules& r) { r.hurtJumpAboveY = 1160.f; })},
	    {"{ hurt_jump_above_y = -20.5 }", RulesWith([](LevelRules& r) { r.hurtJumpAboveY = -20.5f; })},
	    {"{ ceiling_bump_honks = true }", RulesWith([](LevelRules& r) { r.ceilingBumpHonks = true; })},
	};
	for (const auto& c : cases)
	{
		ScriptedLevelTable table(OneLevelWithRules(c.rules));
		ASSERT_TRUE(table.Ran()) << c.rules << ": " << table.Error();
		LevelRules read;
		// If the read only filled in the rules it was given, the rows without a race would keep
		// this 99 and fail.
		read.race = 99; // overwritten by every read
		// A successful read has to clear the message as well, so that an old fault is not taken
		// for a new one.
		std::string error = "stale";
		EXPECT_TRUE(LevelRules::ReadFromScript(0, read, error)) << c.rules << ": " << error;
		EXPECT_EQ(error, "") << c.rules;
		EXPECT_EQ(DescribeRules(read), DescribeRules(c.expected)) << c.rules;
	}
}

TEST(LevelRulesRead, AValueTheGameCannotUseIsRefusedNamingLevelKeyAndFault)
{
	// The numbers sit just past their limits where they can, such as page 16 when 15 is the last.
	// The race given as '1' is refused although Lua itself would convert the string to a number.
	// 0/0 is not a number and fails every ordered comparison, so a check that only asks whether a
	// value is below or above the range would let it through.
	const std::pair<const char*, const char*> cases[] = {
	    {"5", "level @case: rules: must be a table"},
	    {"{ area_scal = 3 }", "level @case: rules.area_scal: the game knows no such rule"},
	    {"{ [1] = true }", "level @case: rules: a key that is not a name"},
	    {"{ effects = { 'BUBBLE' } }", "level @case: rules.effects[1]: \"BUBBLE\" is no effect pool"},
	    {"{ effects = { 'STONE', 3 } }", "level @case: rules.effects[2]: a value is no effect pool"},
	    {"{ effects = 'BUBBLES' }", "level @case: rules.effects: must be a list of effect names"},
	    {"{ world_start = 1 }", "level @case: rules.world_start: must be true or false"},
	    {"{ tutorial_page = 16 }", "level @case: rules.tutorial_page: 16 is outside 0 to 15"},
	    {"{ tutorial_page = 1.5 }", "level @case: rules.tutorial_page: 1.5 is not a whole number"},
	    {"{ duel_round = -1 }", "level @case: rules.duel_round: -1 is outside 0 to 2"},
	    {"{ race = '1' }", "level @case: rules.race: must be a number"},
	    {"{ race = 0 }", "level @case: rules.race: 0 is outside 1 to 99"},
	    {"{ area_scale = 0 }", "level @case: rules.area_scale: 0 is outside 0.01 to 100"},
	    {"{ area_scale = 0/0 }", "level @case: rules.area_scale: "},
	    {"{ after_duel = '' }", "level @case: rules.after_duel: must be a level's name"},
	    {"{ after_duel = 4 }", "level @case: rules.after_duel: must be a level's name"},
	    {"{ ceiling_bump_honks = 'yes' }", "level @case: rules.ceiling_bump_honks: must be true or false"},
	};
	for (auto [rules, message] : cases)
	{
		ScriptedLevelTable table(OneLevelWithRules(rules));
		ASSERT_TRUE(table.Ran()) << rules << ": " << table.Error();
		LevelRules read;
		std::string error;
		EXPECT_FALSE(LevelRules::ReadFromScript(0, read, error)) << rules;
		// Tests that the error starts with the message. The row for 0/0 can thus stop after the
		// key, since the text for such a value differs between platforms.
		EXPECT_EQ(error.rfind(message, 0), 0u) << rules << ": " << error;
		// Covers rows such as { 'STONE', 3 }, where a usable entry comes before the bad one and
		// must not be kept.
		EXPECT_EQ(DescribeRules(read), DescribeRules(LevelRules()))
		    << rules << ": a refused table gives no rule";
	}
	// A good rule beside a bad one is not kept either.
	ScriptedLevelTable table(OneLevelWithRules("{ world_start = true, duel_round = 7 }"));
	LevelRules read;
	std::string error;
	EXPECT_FALSE(LevelRules::ReadFromScript(0, read, error));
	EXPECT_FALSE(read.worldStart);
}

TEST(LevelRulesRead, NoScriptNoEntryOrAFailingTableGiveNoRules)
{
	LevelRules read;
	std::string error;
	{
		ScriptedLevelTable table(OneLevelWithRules("{ race = 3 }"));
		// Index 1 asks for entry 2 and index -1 for entry 0. The script returns nil for both,
		// which counts as a level without rules and not as an error.
		EXPECT_TRUE(LevelRules::ReadFromScript(1, read, error)) << "no level 2";
		EXPECT_EQ(read.race, 0);
		EXPECT_TRUE(LevelRules::ReadFromScript(-1, read, error)) << "no level 0";
	}
	{
		ScriptedLevelTable table("x = 1");
		EXPECT_TRUE(LevelRules::ReadFromScript(0, read, error)) << "no GetLevelInfo";
	}
	{
		ScriptedLevelTable table("function GetLevelInfo(n) error('broken table') end");
		// A missing function is accepted above, but one that raises an error is a failure. Lua
		// puts the script's position before the message, so the text is searched for instead of
		// compared whole.
		EXPECT_FALSE(LevelRules::ReadFromScript(0, read, error));
		EXPECT_NE(error.find("broken table"), std::string::npos) << error;
	}
	lua_State* saved = L;
	// With no state at all the read still succeeds. The pointer is restored right after, because
	// the global outlives this test.
	L = nullptr;
	EXPECT_TRUE(LevelRules::ReadFromScript(0, read, error)) << "no script";
	L = saved;
}

// A level's set pieces: events by the names the game knows, regions by a
// name and four edges; anything else is refused with the entry named.
TEST(LevelRulesRead, SetPiecesAreEventsOrNamedRegions)
{
	{
		ScriptedLevelTable table(OneLevelWithRules(
		    "{ set_pieces = { { event = 'pod_ride' }, { name = 'leg', region = { 10, 20, 30.5, 40 } } } }"));
		LevelRules read;
		std::string error;
		ASSERT_TRUE(LevelRules::ReadFromScript(0, read, error)) << error;
		ASSERT_EQ(read.setPieces.size(), 2u);
		// An event piece has no name field in the script and takes the event's name as its own.
		EXPECT_EQ(read.setPieces[0].name, "pod_ride");
		EXPECT_EQ(read.setPieces[0].event, SetPieceEvent::PodRide);
		EXPECT_EQ(read.setPieces[1].name, "leg");
		EXPECT_FALSE(read.setPieces[1].event);
		EXPECT_EQ(read.setPieces[1].right, 30.5f);
		// The four numbers are left, top, right and bottom, so 30.5 is the right edge and 40 the
		// bottom one.
		EXPECT_EQ(read.setPieces[1].bottom, 40.f);
	}
	// An event and a name exclude each other, and a name needs a region. A region is refused when
	// it has three numbers, when its left edge 5 lies past its right edge 3, or when an edge is as
	// large as 70000. Where a good piece comes first, the message must name entry 2.
	const std::pair<const char*, const char*> refused[] = {
	    {"{ set_pieces = 'pod_ride' }", "rules.set_pieces: must be a list of set pieces"},
	    {"{ set_pieces = { 'pod_ride' } }", "rules.set_pieces[1]: must be { event = ... }"},
	    {"{ set_pieces = { { event = 'sub_ride' } } }",
	     "rules.set_pieces[1]: \"sub_ride\" is no set piece event"},
	    {"{ set_pieces = { { event = 'pod_ride', name = 'pod' } } }",
	     "rules.set_pieces[1]: needs an event, or a name and a region"},
	    {"{ set_pieces = { { region = { 1, 2, 3, 4 } } } }",
	     "rules.set_pieces[1]: needs an event, or a name and a region"},
	    {"{ set_pieces = { { event = 'rat_ride' }, { name = 'x', region = { 1, 2, 3 } } } }",
	     "rules.set_pieces[2]: region of \"x\" must be { left, top, right, bottom }"},
	    {"{ set_pieces = { { name = 'x', region = { 5, 2, 3, 4 } } } }",
	     "rules.set_pieces[1]: region of \"x\" must be"},
	    {"{ set_pieces = { { name = 'x', region = { 1, 2, 3, 70000 } } } }",
	     "rules.set_pieces[1]: region of \"x\" must be"},
	    {"{ set_pieces = { { event = 'boss_beaten', at = 3 } } }",
	     "rules.set_pieces[1]: \"at\" is not event, name or region"},
	    {"{ set_pieces = { { event = 'boss_beaten' }, { event = 'boss_beaten' } } }",
	     "rules.set_pieces[2]: \"boss_beaten\" is declared twice"},
	};
	for (auto [rules, message] : refused)
	{
		ScriptedLevelTable table(OneLevelWithRules(rules));
		LevelRules read;
		std::string error;
		EXPECT_FALSE(LevelRules::ReadFromScript(0, read, error)) << rules;
		// The messages here leave out the "level @case: " prefix, so they are searched for inside
		// the error.
		EXPECT_NE(error.find(message), std::string::npos) << rules << ": " << error;
		// A good piece before the bad one is not kept: the list is all or nothing.
		EXPECT_TRUE(read.setPieces.empty()) << rules;
	}
}

// The rules the game's level table gives its levels are those the code gave
// them by name before they became data.
TEST(LevelRulesRead, TheGamesTableGivesEachLevelItsFormerRules)
{
	ScriptedLevelTable table("dofile('" QM_DATA_SRC_DIR "/scripts/level_config.lua')");
	ASSERT_TRUE(table.Ran()) << table.Error();
	using E = CEffect::RQ_EFFECT_TYPE;
	// A level not named in these tables is expected to have no effects, no world start and no
	// duel, so a rule given to the wrong level fails too.
	const std::map<std::string, std::vector<int>> effects = {
	    {"newScrapton", {E::EFFECT_TYRE, E::EFFECT_DOG_HP_BONUS}},
	    {"murk_2", {E::EFFECT_STONE, E::EFFECT_SNOW_SHOOT, E::EFFECT_SNOW_WHIP}},
	    {"murk_1", {E::EFFECT_STONE}},
	    {"underWater_1", {E::EFFECT_BUBBLES}},
	    {"underWater_2", {E::EFFECT_BUBBLES}},
	    {"thorn_02", {E::EFFECT_MAGGOT_SHOOT}},
	    {"lab_01", {E::EFFECT_BOMB}},
	    {"lab_03", {E::EFFECT_BOMB}},
	};
	const std::set<std::string> worldStarts = {"newScrapton", "murk_1", "underWater_1", "bungee_01",
	                                           "lab_01",      "puppy",  "organ",        "thorn_01"};
	// The later worlds' levels have their own pages since.
	const std::map<std::string, int> namedPages = {
	    {"newScrapton", 0},  {"newScrapton2", 1}, {"murk_1", 3},   {"murk_2", 8},  {"underWater_1", 4},
	    {"underWater_2", 9}, {"puppy", 6},        {"lab_01", 7},   {"lab_02", 10}, {"elect_01", 11},
	    {"elect_02", 12},    {"thorn_01", 13},    {"thorn_02", 14}};
	const std::map<std::string, int> rounds = {{"bungee_01", 0}, {"bungee_02", 1}, {"bungee_03", 2}};
	const std::set<std::string> scaledBy3 = {"murk_1", "murk_2", "grimtabBoss"};

	lua_getglobal(L, "GetLevelNumber");
	ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0);
	const int count = static_cast<int>(lua_tointeger(L, -1));
	lua_pop(L, 1);
	// The checks below run once for each level, so a table that came back empty would otherwise
	// pass without testing anything.
	ASSERT_GT(count, 30);
	std::set<std::string> seen;
	for (int i = 0; i < count; ++i)
	{
		lua_getglobal(L, "GetLevelInfo");
		// Lua counts the levels from 1, while the read further down takes the index from 0.
		lua_pushinteger(L, i + 1);
		ASSERT_EQ(lua_pcall(L, 1, 1, 0), 0);
		lua_getfield(L, -1, "en_name");
		// Copied into a string before the stack is popped, because the characters belong to Lua.
		std::string name = lua_tostring(L, -1);
		// The name now lies on top, so the level's entry is one place further down, at -2. The pop
		// of three then removes the type, the name and the entry, leaving the stack level for the
		// next turn.
		lua_getfield(L, -2, "ltype");
		const int type = static_cast<int>(lua_tointeger(L, -1));
		lua_pop(L, 3);
		// The entries may carry a leading @ that the tables above do not, so "@murk_1" is looked
		// up as "murk_1".
		if (name[0] == '@')
			name.erase(0, 1);
		seen.insert(name);

		LevelRules expected;
		if (auto e = effects.find(name); e != effects.end())
			expected.effectPools = e->second;
		expected.worldStart = worldStarts.count(name) > 0;
		// The pages by name came first, then a race's and the duel's by level type.
		if (auto p = namedPages.find(name); p != namedPages.end())
			expected.tutorialPage = p->second;
		else if (type == 2)
			expected.tutorialPage = 2;
		else if (type == 3)
			expected.tutorialPage = 5;
		// All three rounds lead to the same level afterwards.
		if (auto r = rounds.find(name); r != rounds.end())
		{
			expected.duelRound = r->second;
			expected.afterDuel = L"space_4";
		}
		// Only names of seven characters count, so "space_4" gives race '4' - '0' = 4 and a longer
		// name such as "space_10" gives none.
		if (name.size() == 7 && name.rfind("space_", 0) == 0)
			expected.race = name[6] - '0';
		// Set for each level, so the test does not lean on the default: three levels use 3 and the
		// others 16/7, about 2.2857.
		expected.areaScale = scaledBy3.count(name) ? 3.0f : 16.f / 7.f;
		if (name == "organ")
			expected.hurtJumpAboveY = 1160.f;
		expected.ceilingBumpHonks = name == "lab_03";

		LevelRules read;
		std::string error;
		ASSERT_TRUE(LevelRules::ReadFromScript(i, read, error)) << error;
		EXPECT_EQ(DescribeRules(read), DescribeRules(expected)) << name;
		// The line compared above rounds the scale to six decimals, and 16/7 does not end there,
		// so the floats are compared directly as well.
		EXPECT_EQ(read.areaScale, expected.areaScale) << name << ": the very same float";
	}
	// The loop sees only the levels that the table lists. A level removed or renamed would drop
	// out of the comparison unnoticed, so one or more from each special group must have turned up.
	for (const char* name : {"newScrapton", "space_1", "space_7", "murk_2", "grimtabBoss", "bungee_03",
	                         "organ", "lab_03", "thorn_02"})
		EXPECT_TRUE(seen.count(name)) << name << " left the table";
}
