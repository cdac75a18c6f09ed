/*
 * Checks how the level table is built from a Lua script and how entering a level copies its
 * settings. CLevelTable and CCurrentLevel keep their results in static members, so the order of
 * calls matters: the script is loaded first, InitLevelInfo builds the table, then m_nextLevelId is
 * set and EnterNextLevel reads that level's entry. Further tests cover menu titles, ids outside
 * the table, texture name lists, the start position and animations by language.
 */
#include "Common/LangMgr.h"

#include "../GameTestEnv.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/Save/CSaveState.h"
#include "GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qm_test::LevelFunctions;
using qm_test::LuaLevelTable;

namespace
{
// Builds a script with one level per name, followed by the Lua functions the table is read
// through. Level i gets menu_animID 10 + i and the title "T" plus its raw name. Names go between
// single quotes unescaped, so they must not contain one.
std::string NamedLevels(const std::vector<std::string>& names)
{
	std::string script = "levels = {";
	for (std::size_t i = 0; i < names.size(); ++i)
		script += "{en_name='" + names[i] + "', menu_title='T" + names[i] +
		          "', menu_animID=" + std::to_string(10 + i) + "},";
	return script + "}\n" + LevelFunctions();
}
} // namespace

TEST(LevelTable, SubLevelsJoinTheMainLevelBeforeThem)
{
	// A leading @ marks a sub-level, so A and C are the main levels, starting at 0 and 2. The mark
	// is dropped from the stored name, which is why a search for "@D" finds nothing.
	LuaLevelTable lua(NamedLevels({"A", "@B", "C", "@D", "@E"}));
	CLevelTable::InitLevelInfo();
	EXPECT_EQ(5, CLevelTable::m_totalLevelNumber);
	EXPECT_EQ((std::vector<int>{0, 2}), CLevelTable::m_mainLevelStartIndex);
	EXPECT_EQ(2, CLevelTable::m_mainLevelCount);
	EXPECT_STREQ(L"B", CLevelTable::GetLevelName(1));
	EXPECT_FALSE(CLevelTable::IsLevelSelectable(1));
	EXPECT_TRUE(CLevelTable::IsLevelSelectable(2));
	EXPECT_EQ(3, CLevelTable::GetLevelIdxByName(L"D"));
	EXPECT_EQ(-1, CLevelTable::GetLevelIdxByName(L"@D"));
	EXPECT_EQ(-1, CLevelTable::GetLevelIdxByName(nullptr));
	EXPECT_EQ(14, CLevelTable::GetLevelMenuAnimID(4));

	const struct
	{
		// Level 4 (E) belongs to main level 1 because C, at index 2, is the last main level at or
		// before it. Level 5 is the first one past the table.
		int level, main;
	} cases[] = {{1, 0}, {2, 1}, {4, 1}, {5, -1}, {-1, -1}, {1000, -1}};
	for (const auto& c : cases)
		EXPECT_EQ(c.main, CLevelTable::GetMainLevelIdByLevel(c.level)) << "level " << c.level;

	// Lookups outside the table answer empty text, never read past the lists.
	EXPECT_STREQ(L"", CLevelTable::GetLevelName(5));
	EXPECT_STREQ(L"", CLevelTable::GetLevelName(-3));
	EXPECT_FALSE(CLevelTable::IsLevelSelectable(99));
	EXPECT_STREQ(L"", CLevelTable::GetLevelMenuTitle(40));
}

// Level 0 is looked up through m_preLevelId: with 3 (D) the answer is main level 1. A previous
// level of 0 has to be answered directly as main level 0, and one outside the table gives -1.
TEST(LevelTable, LevelZeroAnswersForThePreviousLevelUnlessThatIsZero)
{
	LuaLevelTable lua(NamedLevels({"A", "@B", "C", "@D", "@E"}));
	CLevelTable::InitLevelInfo();
	CCurrentLevel::m_preLevelId = 3;
	EXPECT_EQ(1, CLevelTable::GetMainLevelIdByLevel(0));
	CCurrentLevel::m_preLevelId = 0; // recursed forever before
	EXPECT_EQ(0, CLevelTable::GetMainLevelIdByLevel(0));
	CCurrentLevel::m_preLevelId = 77;
	EXPECT_EQ(-1, CLevelTable::GetMainLevelIdByLevel(0));
}

TEST(LevelTable, ListIsBuiltOnceAndRebuiltAfterRelease)
{
	LuaLevelTable lua(NamedLevels({"A", "@B"}));
	CLevelTable::InitLevelInfo();
	// Changes the script after the table is built. The second InitLevelInfo must not pick this up;
	// only a release in between makes the new name visible.
	luaL_dostring(L, "levels[1].en_name = 'Z'");
	CLevelTable::InitLevelInfo();
	EXPECT_STREQ(L"A", CLevelTable::GetLevelName(0));
	CLevelTable::ReleaseLevelInfo();
	CLevelTable::InitLevelInfo();
	EXPECT_STREQ(L"Z", CLevelTable::GetLevelName(0));
}

TEST(LevelTable, MenuTitlesComeFromTheStringTableUpToLevel29)
{
	std::vector<std::string> strings(LangMgr::kMenuStringCount);
	// Each string spells its own index, so a title shows which entry was used.
	for (int i = 0; i < LangMgr::kMenuStringCount; ++i)
		strings[i] = "s" + std::to_string(i);
	const std::string table = qm_test::stringTableBytes(strings);
	ASSERT_TRUE(LangMgr::LoadStringResFromMemory(reinterpret_cast<const unsigned char*>(table.data()),
	                                             table.size(), LangMgr::TEXT_MENU,
	                                             LangMgr::kMenuStringCount));
	std::vector<std::string> names(32, "@x");
	names[30] = "@Deep";
	LuaLevelTable lua(NamedLevels(names));
	CLevelTable::InitLevelInfo();
	// The string index is not simply the level plus a constant: levels 0 and 1 give 116 + level,
	// while the later ones checked here give 117 + level, as in 117 + 27 = 144.
	EXPECT_STREQ(L"s116", CLevelTable::GetLevelMenuTitle(0));
	EXPECT_STREQ(L"s117", CLevelTable::GetLevelMenuTitle(1));
	EXPECT_STREQ(L"s119", CLevelTable::GetLevelMenuTitle(2));
	EXPECT_STREQ(L"s144", CLevelTable::GetLevelMenuTitle(27));
	EXPECT_STREQ(L"s146", CLevelTable::GetLevelMenuTitle(29)) << "the thorn world's two levels";
	// From level 30 the title comes from the script instead. NamedLevels put a T before the @, so
	// the @ is no longer leading and stays.
	EXPECT_STREQ(L"T@Deep", CLevelTable::GetLevelMenuTitle(30)) << "only a leading @ is dropped";
	// The loaded strings are static state and would otherwise reach the tests that follow.
	LangMgr::UnloadStringRes(LangMgr::TEXT_MENU);
}

TEST(LevelTable, TextureNamesSplitAtCommasAndSemicolons)
{
	// Empty pieces between separators are dropped. If nothing remains, the list holds a single
	// "*", so it is never empty in these cases.
	const struct
	{
		const char* value;
		std::vector<std::string> names;
	} cases[] = {
	    {"a,b;;c", {"a", "b", "c"}},
	    {"", {"*"}},
	    {",;", {"*"}},
	    {"single", {"single"}},
	};
	for (const auto& c : cases)
		EXPECT_EQ(c.names, CCurrentLevel::SplitTextureNames(c.value)) << c.value;
}

TEST(LevelTable, EnteringALevelReadsItsSettings)
{
	// Lua lists start at 1, so level 1 (B) uses the second entry of levels, foregrounds and
	// difficulty. The string among the foregrounds is there to be skipped.
	LuaLevelTable lua(R"(
levels = {
  {en_name='A'},
  {en_name='B', phy_map='b.phy', trigger='b.trg', actor='b.act', bg='b.bg', far_bg='far.png',
   far_bg_type=2, far_bg_anim='sway', bax_textures='t1;t2', ltype=4, bonus='b.bon',
   camera_offset_y=-40, worm_jump_modifier_x=3, bg_sound='theme', sound_file='BANK_B',
   rightFringe=12, bottomFringe=34, pass_time_threshold=120000,
   settings={easy={hurt_box_damage_reduce_percent=50}, hard={hurt_box_damage_reduce_percent=10}}},
  {en_name='C', pass_time_threshold=0},
}
foregrounds = { {}, {
  {ground_type=1, anim='cloud', animID=3, initAnimNum=4, layer=2, vx_near=1.5, vy=-2, pos_min=10,
   pos_max=20, pos_v_0=0.25, interval_time_min=100, interval_time_max=200},
  'not a table',
} }
difficulty = { nil, {easy=0.5, normal=1, hard=1.5, original=2} }
)" + LevelFunctions());
	CLevelTable::InitLevelInfo();
	// The saved difficulty has to be set before entering, as it selects both the settings block
	// and the difficulty factor.
	CSaveState::m_saveData[0].difficulty = DIFFICULTY_HARD;
	CCurrentLevel::m_nextLevelId = 1;
	ASSERT_TRUE(CCurrentLevel::EnterNextLevel());
	EXPECT_EQ(1, CCurrentLevel::GetCurLevelId());
	// Entering uses up the request, so the next level id is back at -1.
	EXPECT_EQ(-1, CCurrentLevel::m_nextLevelId);
	EXPECT_EQ("b.phy", CCurrentLevel::m_curLevelPhyFile);
	EXPECT_EQ("b.trg", CCurrentLevel::m_curLevelTriggersFile);
	EXPECT_EQ("b.act", CCurrentLevel::m_curLevelLayerFile);
	EXPECT_EQ("b.bg", CCurrentLevel::m_curLevelSceneNodeFile);
	EXPECT_EQ("far.png", CCurrentLevel::m_curLevelBackGroundFile);
	EXPECT_EQ(2, CCurrentLevel::m_curLevelBackGroundType);
	EXPECT_EQ("sway", CCurrentLevel::m_curLevelBackGroundAnim);
	EXPECT_EQ((std::vector<std::string>{"t1", "t2"}), CCurrentLevel::m_curLevelBaxTexturesNames);
	EXPECT_EQ(LEVEL_TYPE_FALL, CCurrentLevel::m_curLevelType);
	EXPECT_EQ("b.bon", CCurrentLevel::m_curLevelBonusFile);
	EXPECT_EQ(-40, CCurrentLevel::m_curLevelCameraTargetOffsetY);
	EXPECT_EQ(3, CCurrentLevel::m_curLevelWormJumpSpeedModifierX);
	EXPECT_EQ("theme", CCurrentLevel::m_curLevelBG_Sound);
	EXPECT_EQ("BANK_B", CCurrentLevel::m_curLevel_SoundBank);
	EXPECT_EQ(12, CCurrentLevel::m_curLevelRightFringe);
	EXPECT_EQ(34, CCurrentLevel::m_curLevelBottomFringe);
	EXPECT_EQ(120000, CCurrentLevel::m_curLevelPassTimeThres);
	// The script names a reduction and the game keeps what remains: 100 - 10 = 90 for hard. Easy
	// would give 50.
	EXPECT_EQ(90, g_levelSettings);
	EXPECT_EQ(90, *CCurrentLevel::m_curLevelSettings);
	EXPECT_FLOAT_EQ(1.5f, CCurrentLevel::GetCurLevelDifficulty());
	ASSERT_EQ(1u, CCurrentLevel::m_foregroundProperties.size()) << "a layer that is not a table is skipped";
	const FOREGROUND_PROPERTY& f = CCurrentLevel::m_foregroundProperties[0];
	EXPECT_EQ(1, f.groundType);
	EXPECT_EQ("cloud", f.animFile);
	EXPECT_EQ(3, f.animID);
	EXPECT_EQ(4, f.initAnimNum);
	EXPECT_EQ(2, f.layer);
	EXPECT_FLOAT_EQ(1.5f, f.vxNear);
	EXPECT_FLOAT_EQ(-2.f, f.vy);
	EXPECT_FLOAT_EQ(10.f, f.posMin);
	EXPECT_FLOAT_EQ(20.f, f.posMax);
	EXPECT_FLOAT_EQ(0.25f, f.posV0);
	EXPECT_FLOAT_EQ(100.f, f.intervalTimeMin);
	EXPECT_FLOAT_EQ(200.f, f.intervalTimeMax);

	// The next level: a zero threshold keeps the previous one, missing
	// settings give the full damage, no foregrounds, no textures named.
	CSaveState::m_saveData[0].difficulty = DIFFICULTY_NORMAL;
	CCurrentLevel::m_nextLevelId = 2;
	ASSERT_TRUE(CCurrentLevel::EnterNextLevel());
	EXPECT_EQ(120000, CCurrentLevel::m_curLevelPassTimeThres);
	EXPECT_EQ(100, g_levelSettings);
	EXPECT_TRUE(CCurrentLevel::m_foregroundProperties.empty());
	EXPECT_EQ((std::vector<std::string>{"*"}), CCurrentLevel::m_curLevelBaxTexturesNames);
	// C names no physics map, and B's must not remain. The time threshold above is the exception
	// that carries over.
	EXPECT_EQ("", CCurrentLevel::m_curLevelPhyFile);

	// Clears the current level, which is static state; the next test expects to find no level
	// entered.
	CCurrentLevel::ExitCurLevel();
	EXPECT_EQ(-1, CCurrentLevel::GetCurLevelId());
	EXPECT_EQ(LEVEL_TYPE_NONE, CCurrentLevel::m_curLevelType);
	EXPECT_EQ(0, CCurrentLevel::m_preLevelType);
}

TEST(LevelTable, EnteringAnIdOutsideTheTableChangesNothing)
{
	LuaLevelTable lua(NamedLevels({"A", "B"}));
	CLevelTable::InitLevelInfo();
	// With two levels, 2 is the first id past the end. A refused id stays in m_nextLevelId, unlike
	// after a successful entry, where it becomes -1.
	for (int bad : {-1, 2, 500})
	{
		CCurrentLevel::m_nextLevelId = bad;
		EXPECT_FALSE(CCurrentLevel::EnterNextLevel()) << bad;
		EXPECT_EQ(-1, CCurrentLevel::GetCurLevelId());
		EXPECT_EQ(bad, CCurrentLevel::m_nextLevelId);
	}
}

TEST(LevelTable, MissingFunctionsGiveAnEmptyTable)
{
	// This script defines neither levels nor the functions that read them, so the table stays
	// empty and even level 0 has no main level.
	LuaLevelTable lua("x = 1");
	CLevelTable::InitLevelInfo();
	EXPECT_EQ(0, CLevelTable::m_totalLevelNumber);
	EXPECT_EQ(0, CLevelTable::m_mainLevelCount);
	EXPECT_EQ(-1, CLevelTable::GetMainLevelIdByLevel(0));
}

TEST(LevelTable, StartPositionAndLanguageFrames)
{
	zov::core::vector2df pos;
	// Without a stored position the call returns false. SetStartPosition makes it succeed until
	// CleanStartPosition removes the position again.
	EXPECT_FALSE(CCurrentLevel::GetStartPosition(pos));
	CCurrentLevel::SetStartPosition({12.f, 34.f});
	EXPECT_TRUE(CCurrentLevel::GetStartPosition(pos));
	EXPECT_FLOAT_EQ(34.f, pos.Y);
	CCurrentLevel::CleanStartPosition();
	EXPECT_FALSE(CCurrentLevel::GetStartPosition(pos));
	LangMgr::SetLangId(LangMgr::LANG_DE);
	// German moves the animation id by 3, so 10 becomes 13.
	EXPECT_EQ(13, CCurrentLevel::AdjustAnimByLanguage(10));
}
