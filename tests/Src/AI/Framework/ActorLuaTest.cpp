/*
 * Checks the values that actors take from Lua: hit points scaled by the difficulty, single numbers
 * from a named table, and the damage table. A test hands its script to ActorTestEnv, sets the
 * level's factors and the saved difficulty where they matter, then reads through the C++
 * functions. The difficulty is global state in CSaveState, so the tests that change it put it back
 * to 0 at their end.
 */
#include "AI/Framework/CDamageTable.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "ActorTestEnv.h"
#include "Common/ConfigValue.h"
#include "Game/Save/CSaveState.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using qm_test::ActorTestEnv;

namespace
{
// A base of 250 gives a different result for each factor: 175, 83.25, 325 and 400.
const char* kTables = R"(
	function actor_maxhp() return { BALLOON = 250 } end
	function maxhp_reduce_percent() return { easy = 0.7, normal = 0.333, hard = 1.3, original = 1.6 } end
)";
} // namespace

TEST(ActorLuaTest, MaxHitPointsScaleByTheDifficultyFactor)
{
	ActorTestEnv t(kTables);
	struct Case
	{
		int difficulty;
		float levelFactor;
		int hp;
		float hpF;
	};
	const Case cases[] = {
	    {0, 0.f, 175, 175.f},  // easy from the table
	    {1, 0.f, 83, 83.25f},  // 83.25 truncated
	    {3, 0.f, 400, 400.f},  // "original"
	    {2, 0.9f, 225, 225.f}, // the level's own factor comes first
	    {7, 0.f, 175, 175.f},  // an unknown difficulty reads "easy"
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.difficulty);
		// A factor of 0 means that the level has none and the script's table decides. With 0.9
		// set, difficulty 2 gives 250 * 0.9 = 225 instead of 250 * 1.3 = 325.
		t.level.Course().difficulty.fill(0.f);
		// The mask keeps an unknown difficulty inside the array of four: 7 lands on slot 3, where
		// its factor of 0 changes nothing.
		t.level.Course().difficulty[static_cast<std::size_t>(c.difficulty & 3)] = c.levelFactor;
		CSaveState::m_saveData[0].difficulty = c.difficulty;
		EXPECT_EQ(GetMaxHPFromLua<int>("BALLOON", &t.level), c.hp);
		EXPECT_NEAR(GetMaxHPFromLua<float>("BALLOON", &t.level), c.hpF, 1e-3f);
	}
	CSaveState::m_saveData[0].difficulty = 0;
}

TEST(ActorLuaTest, AnActorWithoutALevelKeepsItsBaseHitPoints)
{
	ActorTestEnv t(kTables);
	// With a level these would scale to 175 and 325, so 250 shows that no factor was applied.
	for (int difficulty : {0, 2})
	{
		CSaveState::m_saveData[0].difficulty = difficulty;
		EXPECT_EQ(GetMaxHPFromLua<int>("BALLOON", nullptr), 250) << difficulty;
	}
	CSaveState::m_saveData[0].difficulty = 0;
}

// Every creature of the game's table, under the game's factors and each
// level's own: no difficulty leaves one without hit points (a maximum of 0
// takes the level record's instead), and an easier one never has more.
TEST(ActorLuaTest, TheGamesHitPointsStayAtLeastOneAndGrowWithTheDifficulty)
{
	ActorTestEnv t("dofile('" QM_DATA_SRC_DIR "/scripts/game_config.lua') "
	               "dofile('" QM_DATA_SRC_DIR "/scripts/level_config.lua')");
	std::vector<std::string> names;
	lua_getglobal(L, "actor_maxhp");
	ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0) << lua_tostring(L, -1);
	// lua_next leaves key and value on the stack; popping the value keeps the key for the next
	// step. The keys have to be strings, since lua_tostring would turn a number key into text in
	// place and confuse the walk.
	for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1))
		names.emplace_back(lua_tostring(L, -2));
	// The last lua_next has taken the key away, so just the table is left to pop.
	lua_pop(L, 1);
	ASSERT_FALSE(names.empty());

	// The order is that of the saved difficulty number, so one index serves for the name, the
	// factor and the save.
	const char* const difficulties[] = {"easy", "normal", "hard", "original"};
	// All zero: the level has none of its own and the game's table holds.
	std::set<std::array<float, 4>> factorTables = {{0.f, 0.f, 0.f, 0.f}};
	lua_getglobal(L, "GetLevelNumber");
	ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0) << lua_tostring(L, -1);
	const int levels = static_cast<int>(lua_tointeger(L, -1));
	lua_pop(L, 1);
	for (int n = 1; n <= levels; ++n)
	{
		lua_getglobal(L, "GetLevelDifficulty");
		lua_pushinteger(L, n);
		ASSERT_EQ(lua_pcall(L, 1, 1, 0), 0) << lua_tostring(L, -1);
		std::array<float, 4> factors{};
		// A level whose answer is not a table keeps its four zeros, and a missing field is nil and
		// reads 0.
		for (std::size_t d = 0; d < factors.size() && lua_istable(L, -1); ++d)
		{
			lua_getfield(L, -1, difficulties[d]);
			factors[d] = static_cast<float>(lua_tonumber(L, -1));
			lua_pop(L, 1);
		}
		lua_pop(L, 1);
		// The set drops repeats, so levels with equal factors are tested once.
		factorTables.insert(factors);
	}

	for (const std::array<float, 4>& factors : factorTables)
		for (const std::string& name : names)
		{
			std::ostringstream where;
			where << name << " with ";
			if (factors[0] == 0.f)
				where << "the game's factors";
			else
				where << "level factors " << factors[0] << " " << factors[1] << " " << factors[2] << " "
				      << factors[3];
			SCOPED_TRACE(where.str());
			t.level.Course().difficulty = factors;
			std::array<int, 4> hp{};
			std::array<float, 4> hpF{};
			for (std::size_t d = 0; d < hp.size(); ++d)
			{
				CSaveState::m_saveData[0].difficulty = static_cast<int>(d);
				hp[d] = GetMaxHPFromLua<int>(name.c_str(), &t.level);
				hpF[d] = GetMaxHPFromLua<float>(name.c_str(), &t.level);
				// The int version truncates, so a product of 0.9 would become 0 hit points.
				EXPECT_GE(hp[d], 1) << difficulties[d];
				EXPECT_GE(hpF[d], 1.f) << difficulties[d];
			}
			// The first three difficulties have to rise in order; "original" needs a hit point but
			// is not ranked among them.
			EXPECT_LE(hp[0], hp[1]) << "easy above normal";
			EXPECT_LE(hp[1], hp[2]) << "hard below normal";
			EXPECT_LE(hpF[0], hpF[1]) << "easy above normal";
			EXPECT_LE(hpF[1], hpF[2]) << "hard below normal";
		}
	CSaveState::m_saveData[0].difficulty = 0;
}

TEST(ActorLuaTest, MissingTablesReadZeroAndPlayGoesOn)
{
	// The text 'many' is no number, and the factor table is not defined here. Both have to end in
	// 0, not in a Lua error.
	ActorTestEnv t("function actor_maxhp() return { BALLOON = 'many' } end");
	t.level.Course().difficulty.fill(0.f);
	EXPECT_EQ(GetMaxHPFromLua<int>("BALLOON", &t.level), 0);
	EXPECT_EQ(GetMaxHPFromLua<int>("NOBODY", &t.level), 0);
	EXPECT_EQ(getConfigValue<float>("x", "no_such_table"), 0.f);
	EXPECT_EQ(getConfigValue<int>("x", "no.such:table"), 0);
}

TEST(ActorLuaTest, NumbersBeyondTheIntegerRangeAreClampedAndNaNIsZero)
{
	ActorTestEnv t("function t() return { nan = 0/0, big = 1e300, small = -1e300, neg = -7.9, "
	               "frac = 7.9 } end");
	struct Case
	{
		const char* key;
		int asInt;
		unsigned asUnsigned;
	};
	const Case cases[] = {
	    {"nan", 0, 0u},
	    {"big", std::numeric_limits<int>::max(), std::numeric_limits<unsigned>::max()},
	    {"small", std::numeric_limits<int>::min(), 0u},
	    {"neg", -7, 0u},
	    {"frac", 7, 7u},
	};
	for (const Case& c : cases)
	{
		// Casting a double beyond the target's range is undefined in C++, so the clamp has to come
		// before the cast. -7.9 is cut to -7 as an int but raised to 0 as an unsigned.
		EXPECT_EQ(getConfigValue<int>(c.key, "t"), c.asInt) << c.key;
		EXPECT_EQ(getConfigValue<unsigned>(c.key, "t"), c.asUnsigned) << c.key;
	}
}

TEST(ActorLuaTest, EachReadTakesTheTablesAsTheScriptHoldsThem)
{
	ActorTestEnv t("function weapon_damage_table() return { general = { shoot_h = 6 } } end");
	CDamageTable table;
	table.ReadFromScript();
	EXPECT_EQ(table.ShootHeight(), 6);

	// The script now answers 9, but the table works from what it read and stays at 6 until
	// ReadFromScript runs again.
	ASSERT_EQ(luaL_dostring(L, "function weapon_damage_table() return { general = { shoot_h = 9 } } end"), 0);
	EXPECT_EQ(table.ShootHeight(), 6) << "kept until read again";
	table.ReadFromScript();
	EXPECT_EQ(table.ShootHeight(), 9);
}
