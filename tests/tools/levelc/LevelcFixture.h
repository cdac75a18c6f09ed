/*
 * Builds everything a level compiler test needs as plain text and runs the compiler over it.
 * TinyMap gives the Tiled map and TableScript the Lua level table; the fixture's Write puts both
 * on disk with placeholder art and loads the table. Compile then reads the map back from that
 * path, and Files turns the result into bytes keyed by game path. SetUp has already written the
 * default pair, so a test that wants another map edits the text of TinyMap and calls Write again
 * before Compile.
 */
#pragma once
// A small level source in a temporary world folder, with its art and a level
// table of its own, for the level compiler's tests.
#include "LevelCompiler.h"
#include "LevelOutput.h"
#include "LevelTable.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace levelc::test
{
// Two levels: "tiny" (the source below) and "@other" (a transfer target).
// `extra` goes into tiny's entry.
inline std::string TableScript(const std::string& extra = "", bool tinyReady = false)
{
	// `more` lands inside the Lua braces after a comma, so it must be empty or hold whole fields.
	// Lua allows the trailing comma that an empty one leaves.
	auto entry = [](const std::string& tableName, const std::string& name, const std::string& more)
	{
		// The paths use `name`, not the table name: "@other" has the files
		// data/levels/other/other.act and so on, without the at sign.
		const std::string dir = "data/levels/" + name + "/" + name;
		return "{ en_name = \"" + tableName + "\", actor = \"" + dir + ".act\", trigger = \"" + dir +
		       "_trigger.xml\", bonus = \"" + dir + "_bonus.xml\", bg = \"" + dir + ".lay\", phy_map = \"" +
		       dir + ".phy\", " + more + " }";
	};
	// Lua counts from 1, so GetLevelInfo(1) is tiny and GetLevelInfo(2) is @other. With tinyReady
	// set, `extra` must end in its own comma, because " ready = true," is put straight after it.
	return "local levels = {\n" + entry("tiny", "tiny", extra + (tinyReady ? " ready = true," : "")) + ",\n" +
	       entry("@other", "other", "") +
	       "\n}\nfunction GetLevelNumber() return #levels end\nfunction GetLevelInfo(n) return levels[n] "
	       "end\n";
}

// 960 x 320 pixels: a sky picture (group 0), a tile layer (group 1) with a
// plain tile at the left and a mirrored one at the right, ground, triggers,
// actors and pickups.
inline std::string TinyMap()
{
	// The tile layer as CSV, row by row from the top; 0 is an empty cell.
	std::string cells;
	for (int i = 0; i < 60 * 20; ++i)
	{
		const int row = i / 60, col = i % 60;
		// Tiled keeps the horizontal flip in the top bit of a cell: 2147483650 is 2147483648 + 2,
		// so tile 2 mirrored. The two tiles are at cells 1140 and 1199, both ends of the bottom
		// row.
		cells += row == 19 && col == 0 ? "1" : row == 19 && col == 59 ? "2147483650" : "0";
		// A comma follows each cell but the last, and a line ends after column 59.
		cells += i + 1 < 60 * 20 ? (col == 59 ? ",\n" : ",") : "\n";
	}
	// The XML declaration must be the first bytes of the file, so no line break may come before
	// it. Objects name their kind by `type` in some places and by `class` in others, so both
	// spellings are covered. The balloon's "7, 3" are the Ids of the LevelEnd and Transfer
	// triggers. Tests find their place by searching this text for words such as CWorm or
	// name="triggers", so renaming those breaks them.
	return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" width="60" height="20" tilewidth="16" tileheight="16" infinite="0">
 <tileset firstgid="1" name="ground" tilewidth="16" tileheight="16" tilecount="8" columns="4">
  <image source="art/ground.svg" width="64" height="32"/>
 </tileset>
 <imagelayer id="1" name="sky">
  <image source="sky.svg" width="960" height="320"/>
 </imagelayer>
 <layer id="2" name="tiles" width="60" height="20">
  <properties>
   <property name="group" type="int" value="1"/>
  </properties>
  <data encoding="csv">
)" + cells +
	       R"(</data>
 </layer>
 <objectgroup id="3" name="ground">
  <object id="1" x="0" y="288" width="960" height="32">
   <properties>
    <property name="category" value="Solid"/>
   </properties>
  </object>
  <object id="2" x="100" y="200">
   <properties>
    <property name="damage" type="int" value="5"/>
    <property name="mask" type="int" value="3"/>
    <property name="word5" type="int" value="7"/>
   </properties>
   <polygon points="0,0 0,40 40,40"/>
  </object>
  <object id="3" x="300" y="250">
   <properties>
    <property name="type" value="Wall"/>
   </properties>
   <polyline points="0,0 50,-10 100,0"/>
  </object>
 </objectgroup>
 <objectgroup id="4" name="triggers">
  <object id="4" type="LevelEnd" x="900" y="200" width="40" height="80">
   <properties>
    <property name="Id" type="int" value="7"/>
   </properties>
  </object>
  <object id="5" type="CameraLock" x="400" y="0" width="20" height="320">
   <properties>
    <property name="Flag" type="int" value="16"/>
    <property name="lock.dir" value="right"/>
    <property name="lock.type" value="locker"/>
   </properties>
  </object>
  <object id="6" class="Transfer" x="500" y="100" width="10" height="10">
   <properties>
    <property name="Id" type="int" value="3"/>
    <property name="transferparam.id" value="other"/>
    <property name="transferparam.x" value="10"/>
    <property name="transferparam.y" value="20"/>
   </properties>
  </object>
 </objectgroup>
 <objectgroup id="5" name="actors">
  <object id="7" type="CWorm" x="40" y="250"/>
  <object id="8" class="CBalloon" x="600.4" y="150.6">
   <properties>
    <property name="BANDED_TRIGGERS" value="7, 3"/>
    <property name="KILLSCORE" type="int" value="100"/>
    <property name="POSZ" type="int" value="-1"/>
   </properties>
  </object>
 </objectgroup>
 <objectgroup id="6" name="bonus">
  <object id="9" type="LIFE" x="320" y="240">
   <point/>
  </object>
  <object id="10" type="HP_SMALL" x="330" y="240">
   <point/>
  </object>
 </objectgroup>
 <objectgroup id="7" name="route"/>
</map>
)";
}

// The level's files by their game path.
inline std::map<std::string, std::string> Files(CompiledLevel level)
{
	std::map<std::string, std::string> files;
	// The loop keeps the encoded list alive until it ends, so the bytes can be moved out instead
	// of copied. Should two files share a path, the later one wins.
	for (OutputFile& f : LevelOutput::Encode(std::move(level)))
		files[f.gamePath] = std::move(f.bytes);
	return files;
}

// The world folder "junk" holding tiny.tmx and its art; the table beside it.
class LevelcFixture : public ::testing::Test
{
protected:
	void SetUp() override { Write(TinyMap(), TableScript()); }

	// Can be called again within a test: it overwrites the same files. ASSERT_TRUE leaves only
	// this function, so a test calling Write itself runs on after a failed load.
	void Write(const std::string& map, const std::string& table)
	{
		// One small picture serves for both art files, whatever size the map states for them.
		const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"/>)";
		dir.write("levels/junk/art/ground.svg", svg);
		dir.write("levels/junk/sky.svg", svg);
		mapPath = dir.write("levels/junk/tiny.tmx", map).string();
		tablePath = dir.write("level_config.lua", table).string();
		std::string error;
		// Start from an empty table so that nothing of an earlier Write stays in it.
		table_ = LevelTable();
		ASSERT_TRUE(table_.Load(tablePath, error)) << error;
	}

	// Uses the map and table of the last Write; a new compiler is made for each call.
	CompiledLevel Compile() const { return LevelCompiler(table_, tablePath).Compile(mapPath); }

	zov::test::ScopedTempDir dir;
	std::string mapPath, tablePath;
	LevelTable table_;
};
} // namespace levelc::test
