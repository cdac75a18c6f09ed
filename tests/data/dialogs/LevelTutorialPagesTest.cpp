// The levels' start pictures as the built game has them: each level names
// the help page of its own first lesson, and that page exists with its
// picture and a caption in every language.
#include "AI/Framework/LevelRules.h"
#include "Common/LuaBootstrap.h"
#include "Game/TutorialPages.h"

#include "RealBankDialogFixture.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cwchar>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
struct LevelPage
{
	const char* level;
	int page; // 0 is tutorial_01; -1 none
	// A main level teaches its own lesson: no other main level shares its page.
	bool main;
};

// What each level asks first decides its page: the races and the duel's
// rounds share theirs, the bosses' arenas show none.
const LevelPage kLevelPages[] = {
    {"newScrapton", 0, true},   {"newScrapton2", 1, true}, {"scrapton_heap", -1, false},
    {"space_1", 2, false},      {"murk_1", 3, true},       {"murk_2", 8, true},
    {"grimtabBoss", -1, false}, {"underWater_1", 4, true}, {"underWater_2", 9, true},
    {"bungee_01", 5, false},    {"bungee_03", 5, false},   {"lab_01", 7, true},
    {"lab_02", 10, true},       {"lab_03", -1, false},     {"puppy", 6, true},
    {"space_6", 2, false},      {"organ", -1, false},      {"elect_01", 11, true},
    {"elect_02", 12, true},     {"thorn_01", 13, true},    {"thorn_02", 14, true},
};

// The built level table's pages by level name (without the sub-level "@").
std::map<std::string, int> PagesOfTheBuiltTable()
{
	std::map<std::string, int> pages;
	lua_State* saved = L;
	L = luaL_newstate();
	luaL_openlibs(L);
	if (luaL_dofile(L, QM_DATA_DIR "/level_config.lua") == 0)
	{
		lua_getglobal(L, "GetLevelNumber");
		const int count = lua_pcall(L, 0, 1, 0) == 0 ? int(lua_tointeger(L, -1)) : 0;
		lua_pop(L, 1);
		for (int i = 0; i < count; ++i)
		{
			lua_getglobal(L, "GetLevelInfo");
			lua_pushinteger(L, i + 1);
			std::string name;
			if (lua_pcall(L, 1, 1, 0) == 0 && lua_istable(L, -1))
			{
				lua_getfield(L, -1, "en_name");
				if (const char* s = lua_tostring(L, -1))
					name = s[0] == '@' ? s + 1 : s;
				lua_pop(L, 1);
			}
			lua_pop(L, 1);
			LevelRules rules;
			std::string error;
			if (!name.empty() && LevelRules::ReadFromScript(i, rules, error))
				pages[name] = rules.tutorialPage;
		}
	}
	lua_close(L);
	L = saved;
	return pages;
}

bool IsScreenSizedPng(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	const std::vector<unsigned char> png((std::istreambuf_iterator<char>(in)),
	                                     std::istreambuf_iterator<char>());
	if (png.size() < 24 || std::string(png.begin() + 1, png.begin() + 4) != "PNG")
		return false;
	auto be32 = [&](size_t o) { return png[o] << 24 | png[o + 1] << 16 | png[o + 2] << 8 | png[o + 3]; };
	return be32(16) == 480 && be32(20) == 320;
}
} // namespace

TEST_F(RealBankDialogTest, EachLevelShowsThePageOfItsOwnFirstLessonWithPictureAndCaptions)
{
	const std::map<std::string, int> pages = PagesOfTheBuiltTable();
	ASSERT_FALSE(pages.empty()) << "the built level table runs";
	std::map<int, std::string> mainPages;
	for (const LevelPage& row : kLevelPages)
	{
		SCOPED_TRACE(row.level);
		ASSERT_TRUE(pages.count(row.level)) << "the level is in the table";
		const int page = pages.at(row.level);
		EXPECT_EQ(page, row.page);
		if (page < 0)
			continue;
		ASSERT_LT(page, TutorialPages::PAGE_COUNT) << "the page exists";
		const std::string picture = TutorialPages::k_TUTORAL_NAME[page];
		EXPECT_TRUE(
		    IsScreenSizedPng(std::string(QM_DATA_DIR) + "/" + picture.substr(std::string("data/").size())))
		    << picture << " is a 480 x 320 picture";
		for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
		{
			ASSERT_TRUE(UseLanguage(lang));
			EXPECT_GT(std::wcslen(TutorialPages::Caption(page)), 0u) << "a caption in language " << lang;
		}
		if (row.main)
		{
			const auto [it, fresh] = mainPages.emplace(page, row.level);
			EXPECT_TRUE(fresh) << "page " << page + 1 << " is " << it->second << "'s already";
		}
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
}

// The help pages' captions are told apart in every language: a new page
// whose caption string was left out, or copied from another page, shows.
TEST_F(RealBankDialogTest, EveryHelpPageHasItsOwnCaptionInEveryLanguage)
{
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		SCOPED_TRACE(testing::Message() << "language " << lang);
		ASSERT_TRUE(UseLanguage(lang));
		std::set<std::wstring> seen;
		for (int page = 0; page < TutorialPages::PAGE_COUNT; ++page)
			EXPECT_TRUE(seen.insert(TutorialPages::Caption(page)).second) << "page " << page + 1;
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
}
