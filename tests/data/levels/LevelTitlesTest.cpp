// The level titles of the string tables go with the level table by index
// (level k reads string 116 + k, from the third level on 117 + k, up to level
// 29): each English title must name the world of the level at its index, so a
// level added to or moved in the table without its title shows up here.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace
{
// The English world name each sound bank's levels carry in their titles.
const std::map<std::string, std::string> kWorldOfBank = {
    {"JUNKYARD", "Junkyard"}, {"GORVANE", "Junkyard"},      {"SPACE", "Space Race"},
    {"LAVA", "Lava World"},   {"UNDERWATER", "Underwater"}, {"BUNGEE", "Bungee Duel"},
    {"LAB", "Laboratory"},    {"PUPPY", "Puppy Escort"},    {"ORGAN", "Intestine"},
    {"ELECT", "Electronics"}, {"THORN", "Thorn World"},     {"FINALE", "Finale"},
};

std::map<int, std::string> EnglishStrings()
{
	std::map<int, std::string> strings;
	std::ifstream in(QM_DATA_SRC_DIR "/texts/en.txt");
	std::string line;
	while (std::getline(in, line))
	{
		std::istringstream fields(line);
		int index = 0;
		std::string text;
		if (fields >> index && std::getline(fields >> std::ws, text))
			strings[index] = text;
	}
	return strings;
}

std::string Field(lua_State* L, const char* key)
{
	lua_getfield(L, -1, key);
	const char* value = lua_tostring(L, -1);
	std::string s = value ? value : "";
	lua_pop(L, 1);
	return s;
}
} // namespace

TEST(LevelTitles, EachTitleNamesTheWorldOfTheLevelAtItsIndex)
{
	lua_State* L = luaL_newstate();
	luaL_openlibs(L);
	ASSERT_EQ(0, luaL_dofile(L, QM_DATA_SRC_DIR "/scripts/level_config.lua")) << lua_tostring(L, -1);
	lua_getglobal(L, "GetLevelNumber");
	ASSERT_EQ(0, lua_pcall(L, 0, 1, 0));
	const int count = static_cast<int>(lua_tointeger(L, -1));
	lua_pop(L, 1);
	const std::map<int, std::string> strings = EnglishStrings();
	ASSERT_GE(count, 30);
	for (int k = 0; k < 30; ++k)
	{
		lua_getglobal(L, "GetLevelInfo");
		lua_pushinteger(L, k + 1);
		ASSERT_EQ(0, lua_pcall(L, 1, 1, 0));
		const std::string name = Field(L, "en_name"), bank = Field(L, "sound_file");
		lua_pop(L, 1);
		SCOPED_TRACE(name);
		const int index = k < 2 ? 116 + k : 117 + k;
		ASSERT_TRUE(strings.count(index)) << "string " << index;
		ASSERT_TRUE(kWorldOfBank.count(bank)) << bank;
		const std::string& title = strings.at(index);
		EXPECT_EQ(title.substr(0, title.find('#')), kWorldOfBank.at(bank))
		    << "string " << index << ": " << title;
	}
	lua_close(L);
}
