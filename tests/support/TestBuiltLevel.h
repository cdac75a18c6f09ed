#pragma once

// A small playable level made in the current folder for tests that run the
// level state: its five files (actors, triggers, pickups, scenery, physics
// map), a Lua level table naming them, and the sprite banks the level, its
// HUD and its loading screen load, with coloured pictures so that a
// screenshot shows scenery, hero and HUD apart. Header only: the tests that
// include it link the game and the bank fixture.
#include "BankFixture.h"
#include "Common/LuaBootstrap.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/LevelData/PhysicsMap.h"
#include "PhysicsMapFixture.h"
#include "TestLevelFiles.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qm_test
{
// data/2d/<name>.celpack over one picture of w x h in one colour: `frames`
// frames showing the whole picture with its origin at (ox, oy) inside it,
// and `anims` animations, animation k showing frame k (or 0) for `ticks`
// ticks of 46.875 ms.
inline void WriteColourBank(const std::string& name, int w, int h, unsigned rgb, int frames = 1,
                            int anims = 1, int ticks = 2, int ox = 0, int oy = 0)
{
	const std::string image = "p_" + std::filesystem::path(name).filename().string() + ".png";
	std::string m =
	    "image " + image + "\nmodule m 0 0 0 " + std::to_string(w) + " " + std::to_string(h) + "\n";
	for (int i = 0; i < frames; ++i)
		m += "frame -\n  piece m " + std::to_string(-ox) + " " + std::to_string(-oy) + "\n";
	for (int i = 0; i < anims; ++i)
		m += "anim -\n  show " + std::to_string(i < frames ? i : 0) + " " + std::to_string(ticks) + "\n";
	const std::filesystem::path bank = "data/2d/" + name + ".celpack";
	bankfixture::WriteBank(bank, m, w, h);
	bankfixture::WritePng(bank.parent_path() / image, w, h, rgb);
}

// One level entry of the test table.
struct TestLevelEntry
{
	std::string name = "testLevel";
	int type = LEVEL_TYPE_NORMAL;
	bool ready = true;
	// The level's files, as WriteTestLevelFiles names them; empty: "<name>".
	std::string files;
	std::string FilesName() const { return files.empty() ? name : files; }
	std::string title = "@Test#Level";
	// The level's foreground animations: Lua table entries as the level table
	// writes them ("{ ground_type = 0, ... }, ..."); none when empty.
	std::string foregrounds;
	// The hero's images the level loads ("*" all).
	std::string baxTextures = "*";
	// The background type (far_bg_type): 3 lightning, 4 thorn sky.
	int farBgType = 0;
	// The level's rules as the level table writes them ("duel_round = 0, ...");
	// none when empty.
	std::string rules;
};

inline TestLevelEntry LevelEntry(const std::string& name, bool ready = true, int type = LEVEL_TYPE_NORMAL)
{
	TestLevelEntry e;
	e.name = name;
	e.ready = ready;
	e.type = type;
	return e;
}

// The game's camera tuning, for test levels whose camera must follow the hero
// (without it the camera stands still and the hero is held inside its view).
inline const char* kCameraTuning = R"(
function CameraCfg() return {
  SHAKE_INTERVAL = 40, CAMERA_TARGET_OFFSET_Y = 120, CAMERA_SPEED_MAX_X = 1400, CAMERA_SPEED_MAX_Y = 1100,
  CAMERA_SPEED_MIN_X = 40, CAMERA_SPEED_MIN_Y = 30, CAMERA_SPEED_COEFFICIENT_X = 4.0, CAMERA_SPEED_COEFFICIENT_Y = 3.0,
  CAMERA_SPEED_FOLLOW_ACTOR_X = 500, CAMERA_SPEED_FOLLOW_ACTOR_Y = 400 }
end
)";

// The Lua level table over the entries, with the table functions the game
// calls and the HUD tuning.
inline std::string TestLevelScript(const std::vector<TestLevelEntry>& entries)
{
	std::string s = "levels = {\n";
	for (const TestLevelEntry& e : entries)
	{
		const std::string f = "lv/" + e.FilesName();
		s += "{ en_name='" + e.name + "', menu_title='" + e.title +
		     "', menu_animID=0, ready=" + (e.ready ? "true" : "false") + ", ltype=" + std::to_string(e.type) +
		     ", phy_map='" + f + ".phy', trigger='" + f + "_triggers.xml', actor='" + f +
		     "_actors.bin', bg='" + f + ".bg', bonus='" + f +
		     "_bonus.xml', far_bg='', far_bg_type=" + std::to_string(e.farBgType) +
		     ", far_bg_anim='', bax_textures='" + e.baxTextures +
		     "', camera_offset_y=0, "
		     "worm_jump_modifier_x=0, bg_sound='m_test', sound_file='', rightFringe=2000, bottomFringe=1000, "
		     "pass_time_threshold=60000, settings={easy={hurt_box_damage_reduce_percent=0}, "
		     "normal={hurt_box_damage_reduce_percent=0}, hard={hurt_box_damage_reduce_percent=0}, "
		     "original={hurt_box_damage_reduce_percent=0}}, foregrounds={" +
		     e.foregrounds + "}, rules={" + e.rules + "} },\n";
	}
	s += "}\n";
	s += R"(
function GetLevelNumber() return #levels end
function GetLevelInfo(n) return levels[n] end
function GetForegroundAnimNum(n) return #levels[n].foregrounds end
function GetForegroundProperty(n, j) return levels[n].foregrounds[j] end
function GetLevelDifficulty(n) return nil end
function IsLevelReady(n) return levels[n] ~= nil and levels[n].ready == true end
function user_interface() return {
  LIFE_1_POS_X = 160, LIFE_2_POS_X = 1220, LIFE_POS_Y = 40, HP_1_POS_X = 260, HP_2_POS_X = 1000, HP_POS_Y = 20,
  WEAPON_1_POS_X = 160, WEAPON_2_POS_X = 1160, WEAPON_POS_Y = 700, HP_FLASH_LOW_BOUND = 20,
  SUBMARINE_TIME_REMAINING_1_X = 600, SUBMARINE_TIME_REMAINING_2_X = 640, SUBMARINE_TIME_REMAINING_Y = 100,
  SUBMARINE_LOW_BOUND = 10, SUBMARINE_FLASH_INTERVAL = 400, LOADING_TITLE_X = 640, LOADING_TITLE_Y = 110,
  BAX_POS_X = 640, BAX_POS_Y = 400, LIFE_1_BUNGEE_OFFSET_X = 40, LIFE_2_BUNGEE_OFFSET_X = 1200,
  LIFE_1_BUNGEE_OFFSET_Y = 40, LIFE_2_BUNGEE_OFFSET_Y = 40, HP_1_BUNGEE_OFFSET_X = 120, HP_2_BUNGEE_OFFSET_X = 1100,
  HP_1_BUNGEE_OFFSET_Y = 40, HP_2_BUNGEE_OFFSET_Y = 40, HP_FLOX_BUNGEE_OFFSET_X = 1260, HP_FLOX_BUNGEE_OFFSET_Y = 40 }
end
)";
	return s;
}

// An actor record of the class at (x, y) and depth z.
inline ActorRecord TestActor(int classId, int id, int x, int y, int z = 0, int sysFlags = 0)
{
	ActorRecord r;
	r.words[ActorRecord::CLASS_ID] = static_cast<int16_t>(classId);
	r.words[ActorRecord::ID] = static_cast<int16_t>(id);
	r.words[ActorRecord::POSX] = static_cast<int16_t>(x);
	r.words[ActorRecord::POSY] = static_cast<int16_t>(y);
	r.words[ActorRecord::POSZ] = static_cast<int16_t>(z);
	r.words[ActorRecord::EX_FLAGS] = static_cast<int16_t>(sysFlags);
	r.words[ActorRecord::KILLSCORE] = 0;
	r.words[ActorRecord::BandedTriggers] = 0;
	return r;
}

// A test actor with some record words set, as (word, value) pairs.
inline ActorRecord Record(int classId, int id, int x, int y, std::vector<std::pair<int, int>> words = {})
{
	ActorRecord r = TestActor(classId, id, x, y);
	for (auto [word, value] : words)
		r.words[word] = static_cast<int16_t>(value);
	return r;
}

// A level of 1920 x 640: a hero (class 1) at (300, 500), a dog (class 13)
// at (600, 500), ground scenery in group 0 and a sky layer behind it; the
// physics map's floor lies under the ground scenery.
inline zov::test::TestLevel DefaultTestLevel()
{
	zov::test::TestLevel level;
	level.actors = {TestActor(1, 1, 300, 500), TestActor(13, 2, 600, 500)};
	LayerGeometry& g = level.scenery;
	g.textureNames = {"data/2d/t_sky.png", "data/2d/t_ground.png"};
	auto quad = [](LayerGeometry::Layer& layer, float x0, float y0, float x1, float y1)
	{
		for (auto [x, y, u, v] : {std::tuple{x0, y0, 0.f, 0.f}, std::tuple{x1, y0, 1.f, 0.f},
		                          std::tuple{x1, y1, 1.f, 1.f}, std::tuple{x0, y1, 0.f, 1.f}})
			layer.vertices.push_back({x, y, 0.f, u, v});
	};
	LayerGeometry::Layer sky;
	sky.texture = 0;
	sky.group = 0;
	quad(sky, 0, 0, 1920, 460);
	LayerGeometry::Layer ground;
	ground.texture = 1;
	ground.group = 1;
	quad(ground, 0, 500, 1920, 640);
	// Left, right, top, bottom.
	g.extent = {0, 1920, 0, 640};
	g.blocksAcross = 4;
	g.blocksDown = 2;
	g.blockWidth = 480;
	g.blockHeight = 320;
	for (LayerGeometry::Layer* layer : {&sky, &ground})
		layer->blocks.assign(8, std::vector<uint16_t>{0});
	g.layers = {sky, ground};
	return level;
}

// A line of a test level's physics map: its type and its points.
struct TestLine
{
	std::int16_t type = 0;
	std::vector<PhysicsMapPoint> points;
};

// The physics map of a test level: the floor the ground scenery shows (plain
// ground, kind 2, its top at y 500) and the lines given.
inline PhysicsMap TestLevelMap(const std::vector<TestLine>& lines = {})
{
	PhysicsMap map;
	map.AddPolygon(0, 1, 0, Square(0, 560, 64));
	map.AddPolygon(64, 2, 0, {{0, 500}, {1920, 500}, {1920, 560}, {0, 560}});
	for (const TestLine& line : lines)
		map.AddLine(line.type, line.points);
	return map;
}

// Writes lv/<name>* (and lv/<name>.phy) for the level.
inline void WriteTestLevelFiles(const std::string& name, zov::test::TestLevel level)
{
	zov::test::WriteTestLevel("lv", name, level);
	zov::test::WriteBytes("lv/" + name + ".phy", TestLevelMap().Write());
}

// The banks and pictures every test level loads.
inline void WriteTestLevelBanks()
{
	WriteColourBank("loading_screen", 64, 64, 0x3060C0);
	WriteColourBank("new_loading_b", 32, 32, 0x2040FF);
	WriteColourBank("lv_common/bonus", 32, 32, 0xF0C020, 14, 14);
	WriteColourBank("stick_buttons", 16, 16, 0x808080, 50, 1);
	WriteColourBank("menu_resource", 16, 16, 0x606060, 40, 4);
	WriteColourBank("cow", 16, 16, 0xFFFFFF, 5, 5);
	WriteColourBank("font_big", 16, 16, 0xFFFFFF, 1, 30);
	WriteColourBank("die", 64, 64, 0xFF4040, 3, 3);
	WriteColourBank("lv_bungee/bax_fly", 32, 32, 0xFFA000, 25, 25);
	WriteColourBank("lv_bungee/suspension_monster", 32, 32, 0x40A040, 26, 26);
	// The hero and the dog, origin at their feet.
	WriteColourBank("bax", 48, 96, 0x30D040, 1, 1, 2, 24, 96);
	WriteColourBank("bax_all", 48, 96, 0x30D040, 1, 110, 2, 24, 96);
	WriteColourBank("lv_scrapton/dog", 64, 48, 0xC04020, 1, 1, 2, 32, 48);
	WriteColourBank("lv02/space", 16, 16, 0x202020);
	for (const char* effect : {"effect_bullet", "effect_smoke", "effect_die", "effect_dust", "effect_whip"})
		WriteColourBank(std::string("lv_common/") + effect, 8, 8, 0xFFFFFF, 8, 8);
	// The hero's marks, muzzle flash and big shot (a beam 300 px long).
	WriteColourBank("indicator", 16, 16, 0xFFFF00, 4, 4);
	WriteColourBank("bax_shoot_effect", 16, 16, 0xFFFFFF, 11, 11);
	bankfixture::WriteBank("data/2d/lv_common/big_shot.celpack",
	                       "image p_big_shot.png\nmodule m 0 0 0 16 16\n"
	                       "frame -\n  piece m 0 -8\n  piece m 300 -8\nanim -\n  show 0 12\n",
	                       16, 16);
	bankfixture::WritePng("data/2d/lv_common/p_big_shot.png", 16, 16, 0x80FFFF);
	bankfixture::WritePng("data/2d/t_sky.png", 16, 16, 0x5080E0);
	bankfixture::WritePng("data/2d/t_ground.png", 16, 16, 0x806030);
}

// Runs the level-table script in a fresh global Lua state for the test's length.
class TestLevelTable
{
public:
	explicit TestLevelTable(const std::vector<TestLevelEntry>& entries)
	{
		L = m_state = luaL_newstate();
		luaL_openlibs(L);
		EXPECT_EQ(0, luaL_dostring(L, TestLevelScript(entries).c_str())) << lua_tostring(L, -1);
		CLevelTable::ReleaseLevelInfo();
		CLevelTable::InitLevelInfo();
	}
	~TestLevelTable()
	{
		// Another table took over the global state: only this one's own goes.
		if (L != m_state)
		{
			lua_close(m_state);
			return;
		}
		CLevelTable::ReleaseLevelInfo();
		CCurrentLevel::m_curLevelId = -1;
		CCurrentLevel::m_nextLevelId = -1;
		lua_close(L);
		L = nullptr;
	}
	TestLevelTable(const TestLevelTable&) = delete;
	TestLevelTable& operator=(const TestLevelTable&) = delete;

private:
	lua_State* m_state;
};
} // namespace qm_test
