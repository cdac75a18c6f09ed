// The editor's saved files brought back into a level source: a level
// compiled, saved by the game's writers, imported and compiled again is the
// same level; what was edited arrives; a bad file changes nothing.
#include "LevelImport.h"
#include "Game/LevelData/ActorFileWriter.h"
#include "Game/LevelData/TriggerFile.h"
#include "Game/LevelData/XmlBytes.h"
#include "LevelOutput.h"
#include "LevelcFixture.h"
#include "ToolFiles.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sys/wait.h>

namespace levelc::test
{
namespace
{
// Adds the way back to the compiler fixture: Save plays the editor by writing a compiled level
// with the game's writers, and MapText shows what an import did to the source.
class LevelImportTest : public LevelcFixture
{
protected:
	// The four files as the editor writes them, from the compiled level.
	std::vector<std::string> Save(const CompiledLevel& level)
	{
		std::vector<TriggerRecord> triggers = level.triggers;
		int largest = 0;
		for (const TriggerRecord& t : triggers)
			largest = std::max(largest, t.id);
		const std::vector<std::uint8_t> ground = level.ground.Write();
		// The order is ground, actors, triggers, pickups, and the tests pick files by these
		// positions, 0 to 3. The names are fixed, so a second Save in one test overwrites the
		// files of the first.
		return {dir.write("saved/tiny_saved.bin", std::string(ground.begin(), ground.end())).string(),
		        dir.write("saved/tiny_saved.xml", XmlBytes([&](zov::io::IXMLWriter& w)
		                                                   { ActorFileWriter::WriteXml(w, level.actors); }))
		            .string(),
		        dir.write("saved/tiny_trigger_saved.xml",
		                  XmlBytes([&](zov::io::IXMLWriter& w) { TriggerFile::Write(w, triggers, largest); }))
		            .string(),
		        dir.write("saved/tiny_bonus_saved.xml",
		                  XmlBytes([&](zov::io::IXMLWriter& w) { BonusFile::Write(w, level.pickups); }))
		            .string()};
	}
	std::string MapText() const
	{
		std::string text;
		// An EXPECT, because the framework's ASSERT macros cannot be used in a function that
		// returns a value.
		EXPECT_TRUE(toolfiles::ReadWholeFile(mapPath, text));
		return text;
	}
};
} // namespace

TEST_F(LevelImportTest, ASavedLevelImportsBackToTheSameLevel)
{
	const std::map<std::string, std::string> before = Files(Compile());
	// Run changes the map at `mapPath`, so the output to compare with has to be taken before it.
	LevelImport::Run(table_, tablePath, mapPath, Save(Compile()));
	EXPECT_EQ(Files(Compile()), before);
	EXPECT_NE(MapText().find("<objectgroup id=\"7\" name=\"route\""), std::string::npos)
	    << "the other layers stay";
}

TEST_F(LevelImportTest, EditsArriveAndOnlyTheGivenLayersAreReplaced)
{
	// At least one edit for each of the four files, so that an import which skips a kind is
	// noticed. The new pickup lies outside the map on purpose, with a negative x, and the swap
	// puts the line first among the ground objects.
	CompiledLevel edited = Compile();
	edited.triggers[0].left -= 30;
	edited.triggers[2].elements[0].attributes[1].second = L"77";
	edited.pickups.push_back({3, -40, 1200});
	edited.actors.pop_back();
	edited.actors[0].words[ActorRecord::EX_FLAGS] = 0;
	std::swap(edited.ground.objects[0], edited.ground.objects[2]);
	const std::vector<std::string> saved = Save(edited);

	// Pickups and triggers only: the actors and the ground stay the source's.
	LevelImport::Run(table_, tablePath, mapPath, {saved[3], saved[2]});
	CompiledLevel level = Compile();
	EXPECT_EQ(level.pickups, edited.pickups);
	ASSERT_EQ(level.triggers.size(), 3u);
	// The compiled edge was 900, and the edit moved it 30 to the left.
	EXPECT_EQ(level.triggers[0].left, 870);
	EXPECT_EQ(level.triggers[2].elements, edited.triggers[2].elements);
	EXPECT_EQ(level.actors.size(), 2u);
	// The line was swapped to the front in the saved ground, which was not given to this import,
	// so the front object is still no line.
	EXPECT_FALSE(level.ground.objects[0].isLine);

	// Works on the map left by the first import, so the two runs together bring in all the edits.
	LevelImport::Run(table_, tablePath, mapPath, {saved[0], saved[1]});
	level = Compile();
	ASSERT_EQ(level.actors.size(), 1u);
	EXPECT_EQ(level.actors[0].words, edited.actors[0].words);
	EXPECT_EQ(level.ground.Write(), edited.ground.Write());
}

TEST_F(LevelImportTest, AMissingLayerIsAddedWithFreshIds)
{
	std::string map = TinyMap();
	const std::size_t from = map.find(" <objectgroup id=\"6\" name=\"bonus\">");
	// 15 is the closing tag's 14 characters and the line break after it, so the layer goes without
	// leaving an empty line.
	map.erase(from, map.find("</objectgroup>", from) + 15 - from);
	Write(map, TableScript());
	LevelImport::Saved saved;
	// Just the pickups are set; the other kinds stay unset and have nothing to merge.
	saved.pickups = std::vector<BonusFile::Pickup>{{1, 5, 6}};
	const std::string merged = LevelImport::Merge(mapPath, map, saved);
	// The new layer's id follows the 7 of the route layer. Pickup kind 1 is written under its
	// class name, HP_FULL.
	EXPECT_NE(merged.find("<objectgroup id=\"8\" name=\"bonus\">"), std::string::npos) << merged;
	EXPECT_NE(merged.find("<object id=\"9\" class=\"HP_FULL\" x=\"5\" y=\"6\">"), std::string::npos);
	// The merged text is passed to the compiler directly, and kind 1 at 5, 6 has to come back from
	// it.
	EXPECT_EQ(LevelCompiler(table_, tablePath).Compile(mapPath, merged).pickups, *saved.pickups);
}

// A file that is none of the four, that its reader refuses, a second file of
// one kind, or a merge the build would refuse: one line, status 1, the map
// as it was.
TEST_F(LevelImportTest, ToolRefusesBadFilesAndLeavesTheMapAlone)
{
	const std::vector<std::string> saved = Save(Compile());
	const std::string original = MapText();
	std::vector<TriggerRecord> bad = Compile().triggers;
	// The file itself stays well formed. The transfer target is the fault, and it shows when the
	// merged map is checked against the level table.
	bad[2].elements[0].attributes[0].second = L"nowhere";
	int largest = 9;
	const std::string badTransfer =
	    dir.write("saved/bad_trigger.xml",
	              XmlBytes([&](zov::io::IXMLWriter& w) { TriggerFile::Write(w, bad, largest); }))
	        .string();
	struct Case
	{
		std::vector<std::string> files;
		std::string reason;
	};
	const Case cases[] = {
	    {{dir.write("saved/x.xml", "<?xml version=\"1.0\"?><Stuff/>").string()},
	     "x.xml:0: not a ground, actor, trigger or pickup file"},
	    {{dir.write("saved/cut.bin", std::string("\x03\x00\x04\x00\x00", 5)).string()},
	     "cut.bin:0: not a ground file"},
	    {{saved[2], saved[2]}, "tiny_trigger_saved.xml:0: a second trigger file"},
	    {{badTransfer}, "not changed: the merged map would be refused"},
	    {{dir.path().string() + "/saved/none.xml"}, "none.xml:0: cannot be read"},
	};
	const std::string errors = (dir.path() / "errors.txt").string();
	for (const Case& c : cases)
	{
		std::string command = std::string(LEVELC_EXE) + " --table " + tablePath + " --import " + mapPath;
		// The quotes keep each path one word for the shell.
		for (const std::string& f : c.files)
			command += " '" + f + "'";
		// The shell empties the error file on each run, so the text read below belongs to this
		// case alone.
		const int status = std::system((command + " 2>" + errors).c_str());
		EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.reason;
		std::string said;
		toolfiles::ReadWholeFile(errors, said);
		EXPECT_NE(said.find(c.reason), std::string::npos) << said;
		EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
		// Checked after every case, so that a partial write is tied to the case that caused it.
		EXPECT_EQ(MapText(), original);
	}
	// The same command with a good pickup file succeeds, which shows that the refusals above came
	// from the files and not from the way the tool was called.
	const int status = std::system((std::string(LEVELC_EXE) + " --table " + tablePath + " --import " +
	                                mapPath + " " + saved[3] + " >/dev/null 2>" + errors)
	                                   .c_str());
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
} // namespace levelc::test
