/*
 * Runs the three configuration scripts through InitLua and RefreshLua and checks the layer that
 * reads Lua globals, functions and tables from C++. The LuaTest cases write scripts to a test data
 * folder, run them into the global state L and then look at the globals or the failure texts left
 * behind. The LuaBinding cases need no files: each opens a state of its own, runs one chunk in it
 * and closes it at the end.
 */
#include "Common/LuaBootstrap.h"
#include "Common/ResourceFailure.h"
#include "Common/lua_tinker.h"

#include "../GameTestEnv.h"
#include "RecordingLogger.h"

#include <gtest/gtest.h>

namespace
{
class LuaTest : public ::testing::Test
{
protected:
	void writeScripts(const std::string& game, const std::string& level, const std::string& sound)
	{
		env.write("data/game_config.lua", game);
		env.write("data/level_config.lua", level);
		env.write("data/sound_config.lua", sound);
	}
	// L is global, so it is released after each case, including one that an ASSERT has ended
	// early.
	void TearDown() override { ReleaseLua(); }

	// Declared before the environment, so it is constructed first and destroyed last and can
	// record what the environment logs.
	zov::test::RecordingLogger logger;
	qm_test::GameTestEnv env;
};
} // namespace

TEST_F(LuaTest, TheThreeScriptsRunInOrderIntoOneState)
{
	// Each script builds on globals of the one before. Run in another order, "order .. ',level'"
	// would join a nil value and fail.
	writeScripts("order = 'game'\nbase = 10\n", "order = order .. ',level'\nlevels = base * 2\n",
	             "order = order .. ',sound'\nfunction GetSFXCount(bank) return #bank + levels end\n");
	ASSERT_TRUE(InitLua());
	ASSERT_NE(L, nullptr);
	EXPECT_EQ(lua_tinker::get<std::string>(L, "order"), "game,level,sound");
	// The string "ALL" has 3 characters and levels is 10 * 2, so the function answers 23.
	EXPECT_EQ(lua_tinker::call<int>(L, "GetSFXCount", "ALL"), 23);
	// Standard libraries are open.
	const char* chunk = "rep = string.rep('ab', 2)";
	ASSERT_TRUE(lua_tinker::dobuffer(L, chunk, std::strlen(chunk)));
	EXPECT_EQ(lua_tinker::get<std::string>(L, "rep"), "abab");
	EXPECT_DOUBLE_EQ(lua_tinker::get<double>(L, "levels"), 20.0);
}

TEST_F(LuaTest, RefreshRedefinesTheGlobalsInTheSameState)
{
	// The counter starts from nil and grows by one each time the script runs, so it tells a
	// refreshed state from a new one.
	writeScripts("value = 1\ncounter = (counter or 0) + 1\n", "-- levels\n", "-- sounds\n");
	ASSERT_TRUE(InitLua());
	lua_State* first = L;
	env.write("data/game_config.lua", "value = 2\ncounter = (counter or 0) + 1\n");
	ASSERT_TRUE(RefreshLua());
	EXPECT_EQ(L, first);
	EXPECT_EQ(lua_tinker::get<int>(L, "value"), 2);
	// 2 means the script ran twice in one state; a fresh state would have answered 1 again.
	EXPECT_EQ(lua_tinker::get<int>(L, "counter"), 2);
}

TEST_F(LuaTest, AnErrorInsideAScriptIsKeptWithItsLineAndTheOthersStillRun)
{
	writeScripts("a = 1\n", "b = 2\nthis is not lua\n", "c = 3\n");
	// A script that does not parse is noted but does not make InitLua fail.
	ASSERT_TRUE(InitLua());
	// rfind with position 0 answers 0 only when the text begins with the given prefix. What
	// follows is Lua's own wording, which the case leaves open.
	EXPECT_EQ(LuaScriptError().rfind("data/level_config.lua: line 2:", 0), 0u) << LuaScriptError();
	EXPECT_EQ(ResourceFailure::Line().rfind("data/level_config.lua: line 2:", 0), 0u);
	EXPECT_EQ(lua_tinker::get<int>(L, "a"), 1);
	// Lua compiles a whole chunk before running it, so "b = 2" on the good first line is not
	// executed either, and the given default comes back.
	EXPECT_EQ(lua_tinker::get<int>(L, "b", -1), -1); // the broken chunk never ran
	EXPECT_EQ(lua_tinker::get<int>(L, "c"), 3);

	// The first error is the one kept; a new start forgets it.
	writeScripts("error('boom')\n", "-- levels\n", "d = 4\n");
	ASSERT_TRUE(RefreshLua());
	// The game script has just failed with "boom", yet the level script's error from the first run
	// is still the one reported.
	EXPECT_EQ(LuaScriptError().rfind("data/level_config.lua: line 2:", 0), 0u);
	EXPECT_EQ(lua_tinker::get<int>(L, "d"), 4);
	// Starts again while a state is still live. The earlier error is dropped, so "boom" is now the
	// first and gets kept.
	ASSERT_TRUE(InitLua());
	EXPECT_EQ(LuaScriptError(), "data/game_config.lua: line 1: boom");
	writeScripts("-- game\n", "-- levels\n", "-- sounds\n");
	ASSERT_TRUE(InitLua());
	EXPECT_EQ(LuaScriptError(), "");
}

TEST_F(LuaTest, MissingEmptyOrOversizedScriptsFailCleanly)
{
	// The 6 is the length of "x = 1\n", so the padded script ends 4 bytes below the buffer size:
	// 131068 bytes for a buffer of 131072.
	const std::string fits = "x = 1\n" + std::string(MAX_SCRIPT_BUFFER - 4 - 6, ' ');
	ASSERT_EQ(fits.size(), 131068u);
	const struct
	{
		const char* what;
		std::string sound;
		bool ok;
		// The start of the expected failure line, or null for the row that succeeds.
		const char* noted;
	} cases[] = {
	    {"largest script", fits, true, nullptr},
	    {"one byte too large", fits + " ", false, "data/sound_config.lua: script is too large"},
	    {"empty script", "", false, "data/sound_config.lua: cannot read the script"},
	};
	for (const auto& c : cases)
	{
		// Without this, the note of an earlier row could satisfy the check of a later one.
		ResourceFailure::Clear();
		writeScripts("-- game\n", "-- levels\n", c.sound);
		EXPECT_EQ(InitLua(), c.ok) << c.what;
		// The state exists exactly when the start succeeded; a failed start leaves none behind.
		EXPECT_EQ(L != nullptr, c.ok) << c.what;
		if (c.noted)
		{
			EXPECT_EQ(ResourceFailure::Line().rfind(c.noted, 0), 0u)
			    << c.what << ": " << ResourceFailure::Line();
		}
		ReleaseLua();
	}
	// The sound script is still the empty one from the last row, yet the failure names the missing
	// level script, because the scripts are taken in order and the first failure ends the start.
	std::filesystem::remove(env.dir.path() / "data/level_config.lua");
	env.write("data/game_config.lua", "a = 1\n");
	EXPECT_FALSE(InitLua());
	EXPECT_EQ(ResourceFailure::Line(), "data/level_config.lua: script not found");
	EXPECT_EQ(L, nullptr);
}

TEST_F(LuaTest, ReleaseForgetsTheState)
{
	writeScripts("-- game\n", "-- levels\n", "x = 1\n");
	ASSERT_TRUE(InitLua());
	ReleaseLua();
	EXPECT_EQ(L, nullptr);
	ReleaseLua(); // a second release is harmless
	// Every binding call on a missing state answers its default.
	EXPECT_EQ(lua_tinker::call<int>(L, "anything"), 0);
	EXPECT_EQ(lua_tinker::get<int>(L, "x", 7), 7);
	EXPECT_FALSE(lua_tinker_ext::call<lua_tinker::table>(L, "cfg").is_valid());
}

TEST(LuaBinding, CallsGlobalsWithArgumentsAndReadsResults)
{
	zov::test::RecordingLogger logger;
	lua_State* s = luaL_newstate();
	luaL_openlibs(s);
	// The last line makes every read of an undefined global raise an error, so the binding has to
	// look for missing functions without setting that off.
	const char* script = "function add(a, b) return a + b end\n"
	                     "function name(i) return ({'one', 'two'})[i] end\n"
	                     "function flag(v) return not v end\n"
	                     "function fails() error('inside') end\n"
	                     "setmetatable(_G, {__index = function(_, k) error('undefined global ' .. k) end})\n";
	// Lua drops the leading '@' of a chunk name in its messages. fails() stands on the fourth line
	// of the script, which gives "bindings:4:" below.
	ASSERT_TRUE(lua_tinker::dobuffer(s, script, std::strlen(script), "@bindings"));
	const int top = lua_gettop(s);
	EXPECT_EQ(lua_tinker::call<int>(s, "add", 2, 3), 5);
	EXPECT_FLOAT_EQ(lua_tinker::call<float>(s, "add", 0.25f, 0.5f), 0.75f);
	EXPECT_EQ(lua_tinker::call<std::string>(s, "name", 2), "two");
	EXPECT_EQ(lua_tinker::call<std::string>(s, "name", 3), ""); // nil
	EXPECT_TRUE(lua_tinker::call<bool>(s, "flag", false));
	// An error inside the called function ends up in the log, and the caller gets the default
	// value of the result type.
	EXPECT_EQ(lua_tinker::call<int>(s, "fails"), 0);
	EXPECT_TRUE(logger.contains("bindings:4: inside", zov::ELL_ERROR));
	// A missing function is reported even under a strict globals table.
	EXPECT_EQ(lua_tinker::call<int>(s, "missing"), 0);
	// This is the binding's own wording; a plain read of the global would have raised "undefined
	// global missing" from the metatable.
	EXPECT_TRUE(logger.contains("lua_tinker::call() attempt to call global `missing' (not a function)",
	                            zov::ELL_ERROR));
	// The function returns 2, which a void call has to discard rather than leave on the stack.
	lua_tinker::call<void>(s, "add", 1, 1);
	EXPECT_EQ(lua_gettop(s), top); // nothing left on the stack
	lua_close(s);
}

TEST(LuaBinding, TablesAreReadByKeyWithDefaults)
{
	lua_State* s = luaL_newstate();
	luaL_openlibs(s);
	const char* script = "function CameraCfg() return { SPEED = 2.5, LIMIT = 7.9, NAME = 'cam', ON = true,"
	                     " list = {10, 20, 30} } end\n"
	                     "cfg = { inner = { get = function() return { v = 1 } end,"
	                     " method = function(self) return { v = self.marker } end, marker = 42 } }\n"
	                     "notatable = 5\n";
	ASSERT_TRUE(lua_tinker::dobuffer(s, script, std::strlen(script)));
	{
		// The enclosing block destroys the table objects while the state they refer to is still
		// open; lua_close comes after it.
		lua_tinker::table t = lua_tinker::call<lua_tinker::table>(s, "CameraCfg");
		ASSERT_TRUE(t.is_valid());
		EXPECT_FLOAT_EQ(t.get<float>("SPEED"), 2.5f);
		EXPECT_EQ(t.get<int>("LIMIT"), 7); // truncated toward zero
		EXPECT_EQ(t.get<std::string>("NAME"), "cam");
		EXPECT_TRUE(t.get<bool>("ON"));
		EXPECT_EQ(t.get<int>("MISSING"), 0);
		EXPECT_EQ(t.get<int>("MISSING", 99), 99);
		EXPECT_EQ(t.get<int>("NAME"), 0); // not a number
		lua_tinker::table list = t.get<lua_tinker::table>("list");
		EXPECT_EQ(list.size(), 3);
		// Lua lists start at 1, so index 2 is the second element.
		EXPECT_EQ(list.get<int>(2), 20);
		lua_tinker::table copy = list;
		EXPECT_EQ(copy.get<int>(3), 30);

		EXPECT_EQ(lua_tinker_ext::call<lua_tinker::table>(s, "CameraCfg").get<float>("SPEED"), 2.5f);
		EXPECT_EQ(lua_tinker_ext::call<lua_tinker::table>(s, "cfg.inner.get").get<int>("v"), 1);
		// The colon form passes cfg.inner as self, which is how the function finds marker. The dot
		// form above passes no argument.
		EXPECT_EQ(lua_tinker_ext::call<lua_tinker::table>(s, "cfg.inner:method").get<int>("v"), 42);
		// Taken while t, list and copy are alive, so the comparison after the loop measures only
		// what the failed calls leave behind.
		const int top = lua_gettop(s);
		// In turn: a missing table in the middle, a missing last name, indexing a number, a
		// missing global, an empty name between dots and an empty name at the end.
		for (const char* bad :
		     {"cfg.nothing.get", "cfg.inner.nothing", "notatable.f", "nofunction", "cfg..get", "cfg."})
		{
			lua_tinker::table empty = lua_tinker_ext::call<lua_tinker::table>(s, bad);
			EXPECT_FALSE(empty.is_valid()) << bad;
			EXPECT_EQ(empty.get<int>("v"), 0) << bad;
		}
		EXPECT_EQ(lua_gettop(s), top);
	}
	lua_close(s);
}
