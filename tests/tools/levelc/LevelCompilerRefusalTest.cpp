/*
 * Damages a small valid level in one known way at a time and checks that compiling it throws a
 * Refusal naming the right file, line and reason. Most tests take the map text from TinyMap, edit
 * it by plain text replacement, store it with a table script through Write, and then call Compile.
 * The edits rely on the exact wording of that text, so a change to the fixture's map or table can
 * break them. Further cases compile on purpose, to show that a refusal comes from the fault and
 * not from the surrounding setup. One test also moves and deletes source files to compare the
 * levels folder with the table.
 */
#include "LevelcFixture.h"
#include "SourceCheck.h"
#include "SourceFile.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace levelc::test
{
namespace
{
// One text edit of the valid map and the refusal it must cause. Just the first occurrence of
// `find` is replaced, so it has to be specific enough to hit the intended place.
struct RefusalCase
{
	// Names the case in the trace of a failed check.
	const char* what;
	// The source with `find` replaced by `replace`.
	std::string find, replace;
	// The line holding this text (in the changed source) is the one named.
	std::string lineOf;
	// A part of the message is enough; the rest of the wording is not compared.
	std::string reason;
};

int LineOf(const std::string& text, const std::string& needle)
{
	const std::size_t at = text.find(needle);
	return at == std::string::npos
	           ? -1
	           : 1 + static_cast<int>(std::count(text.begin(), text.begin() + long(at), '\n'));
}

const std::string EndId = R"(<property name="Id" type="int" value="7"/>)";
// Must equal the hero's line in TinyMap letter for letter, because the tests search for it and put
// the actors they add in its place.
const std::string Hero = R"(<object id="7" type="CWorm" x="40" y="250"/>)";
// The hero followed by a fire with these words.
std::string WithActor(const std::string& type, const std::string& words)
{
	// The hero is kept and the new actor follows it, so the added object is the only change. Its
	// id, 20, is the number the expected messages quote.
	return Hero + R"(
  <object id="20" type=")" +
	       type + R"(" x="200" y="250">
   <properties>
    )" + words +
	       R"(
   </properties>
  </object>)";
}
std::string WithFire(const std::string& words)
{
	return WithActor("CFireActor", words);
}
// Just the start of the tag: whatever replaces it has to end inside an open tileset tag, because
// the remaining attributes follow in the map.
const std::string GroundTiles = R"(<tileset firstgid="1" name="ground")";
// A tileset file named before the map's own tiles.
std::string TilesetFile(const std::string& source)
{
	// The outside tileset takes firstgid 1 and the map's own moves to 9. The second tag is left
	// open so that the rest of the original tag completes it.
	return R"(<tileset firstgid="1" source=")" + source + R"("/>
 <tileset firstgid="9" name="ground")";
}
} // namespace

// Each fault of a source is refused with its file, its line and the reason.
TEST_F(LevelcFixture, FaultsAreRefusedWithFileLineAndReason)
{
	// Each row gives the name, the text to find, its replacement, the text marking the reported
	// line, and the reason. The marker may span lines to pick one of several matches: in the
	// duplicate id case two triggers have value 7, and the following transferparam.id line singles
	// out the changed one. A missing word is reported at the object itself, as for the fire
	// without FIRE_TYPE, whose kind is given as -1; a wrong word is reported at its own line.
	const RefusalCase cases[] = {
	    {"unknown class", R"(type="CWorm")", R"(type="CWormy")", R"(type="CWormy")",
	     "unknown actor class \"CWormy\""},
	    {"unknown trigger type", R"(type="LevelEnd")", R"(type="LevelStart")", R"(type="LevelStart")",
	     "unknown trigger type"},
	    {"word out of range", R"(name="KILLSCORE" type="int" value="100")",
	     R"(name="KILLSCORE" type="int" value="40000")", "KILLSCORE", "outside -32768..32767"},
	    {"word of no name", R"(name="KILLSCORE")", R"(name="KILL_SCORE")", "KILL_SCORE",
	     "names no actor word"},
	    {"polygon not convex", R"(points="0,0 0,40 40,40")", R"(points="0,0 0,40 20,20 40,40 40,0")",
	     R"(x="100" y="200")", "not convex"},
	    {"polygon of two points", R"(points="0,0 0,40 40,40")", R"(points="0,0 0,40")", R"(x="100" y="200")",
	     "3 to 8 points"},
	    {"polygon of nine points", R"(points="0,0 0,40 40,40")",
	     R"(points="0,0 10,-5 20,-8 30,-9 40,-8 50,-5 60,0 30,30 10,20")", R"(x="100" y="200")",
	     "3 to 8 points, not 9"},
	    {"duplicate trigger id", R"(name="Id" type="int" value="3")", R"(name="Id" type="int" value="7")",
	     R"(name="Id" type="int" value="7"/>
    <property name="transferparam.id")",
	     "7 is already the id of the trigger on line"},
	    {"transfer to no level", R"(value="other")", R"(value="nowhere")", R"(value="nowhere")",
	     "names no level of the level table"},
	    {"missing art", R"(source="sky.svg")", R"(source="clouds.svg")", R"(source="clouds.svg")",
	     "missing art \"clouds.svg\""},
	    {"art outside the world", R"(source="sky.svg")", R"(source="../sky.svg")", R"(source="../sky.svg")",
	     "outside the world folder"},
	    {"binding to no trigger", R"(value="7, 3")", R"(value="7, 4")", R"(value="7, 4")",
	     "\"4\", no trigger id"},
	    {"field of another kind", R"(name="lock.type")", R"(name="JumpParam.speed")", "JumpParam.speed",
	     "no field of a CameraLock trigger"},
	    {"layer groups that skip", R"(name="group" type="int" value="1")",
	     R"(name="group" type="int" value="2")", R"(name="group")", "stay or rise by one"},
	    {"image layer repeated", R"(<imagelayer id="1" name="sky">)",
	     R"(<imagelayer id="1" name="sky" repeatx="1">)", "repeatx", "repeated images are not supported"},
	    {"tile layer with parallax", R"(<layer id="2" name="tiles")",
	     R"(<layer id="2" name="tiles" parallaxx="0.5")", "parallaxx", "parallax factors are not supported"},
	    {"group layer", R"( <objectgroup id="7" name="route"/>)", R"( <group id="8" name="more"/>)", "<group",
	     "group layers are not supported"},
	    {"unknown object layer", R"(name="route")", R"(name="enemies")", R"(name="enemies")",
	     "unknown object layer"},
	    {"missing tileset file", GroundTiles, TilesetFile("art/none.tsx"), "none.tsx",
	     "missing tileset \"art/none.tsx\""},
	    {"tileset file name too long", GroundTiles, TilesetFile("art/" + std::string(4000, 'x') + ".tsx"),
	     "xxxx.tsx", "missing tileset \"art/xxx"},
	    {"fire of kind 4", Hero, WithFire(R"(<property name="FIRE_TYPE" type="int" value="4"/>)"),
	     R"(name="FIRE_TYPE")", "fire object 20: FIRE_TYPE is 0..3, not 4"},
	    {"fire of no kind", Hero, WithFire(R"(<property name="FIRELINE_RANGE" type="int" value="100"/>)"),
	     R"(id="20")", "fire object 20: FIRE_TYPE is 0..3, not -1"},
	    {"rolling fire at speed 0", Hero, WithFire(R"(<property name="FIRE_TYPE" type="int" value="3"/>
    <property name="FIREROLL_SPEED" type="int" value="0"/>)"),
	     R"(name="FIREROLL_SPEED")", "fire object 20: a rolling fire (FIRE_TYPE 3) needs a FIREROLL_SPEED"},
	    {"spider without a thread", Hero,
	     WithActor("CSpider", R"(<property name="SPIDER_GOSSAMER_MAX" type="int" value="0"/>
    <property name="SPIDER_GOSSAMER_ANGLE" type="int" value="30"/>)"),
	     R"(name="SPIDER_GOSSAMER_MAX")", "spider object 20: SPIDER_GOSSAMER_MAX must be above 0"},
	    {"spider without a swing", Hero,
	     WithActor("CSpider", R"(<property name="SPIDER_GOSSAMER_MAX" type="int" value="200"/>)"),
	     R"(id="20")", "spider object 20: SPIDER_GOSSAMER_ANGLE must be above 0"},
	    {"maggot segment behind no segment", Hero, Hero + R"(
  <object id="21" type="CMaggotPlatform" x="200" y="250">
   <properties>
    <property name="ID" type="int" value="30"/>
    <property name="MAGGOT_PLATFORM_PREVIOUS" type="int" value="30"/>
    <property name="MAGGOT_PLATFORM_BACK" type="int" value="31"/>
   </properties>
  </object>)",
	     R"(id="21")", "maggot segment: MAGGOT_PLATFORM_BACK 31 is the ID of no maggot segment"},
	    {"two actors of one ID", Hero, R"(<object id="7" type="CWorm" x="40" y="250">
   <properties><property name="ID" value="12"/></properties>
  </object>
  <object id="20" type="CBalloon" x="200" y="250">
   <properties>
    <property name="ID" type="int" value="12"/>
   </properties>
  </object>)",
	     R"(name="ID" type="int")", "actor ID 12 is already the ID of the actor on line"},
	    {"malformed XML", "<point/>\n  </object>\n  <object id=\"10\"",
	     "<point>\n  </object>\n  <object id=\"10\"", "</object>\n  <object id=\"10\"", "not XML"},
	};
	// Every round starts from a fresh map, so no fault carries over into the next case.
	for (const RefusalCase& c : cases)
	{
		SCOPED_TRACE(c.what);
		std::string map = TinyMap();
		const std::size_t at = map.find(c.find);
		// Without this check, a changed fixture would leave the edit with nothing to replace. A
		// failure here ends the whole test, including the cases still to come.
		ASSERT_NE(at, std::string::npos);
		map.replace(at, c.find.size(), c.replace);
		Write(map, TableScript());
		try
		{
			Compile();
			// Reached when nothing was thrown. An exception of another type is not caught below
			// and fails the test through the framework.
			ADD_FAILURE() << "compiled";
		}
		catch (const Refusal& refusal)
		{
			EXPECT_EQ(refusal.File(), mapPath);
			// The line is looked up in the changed map, since a replacement can add lines and
			// shift what follows it.
			EXPECT_EQ(refusal.Line(), LineOf(map, c.lineOf)) << refusal.what();
			EXPECT_NE(std::string(refusal.what()).find(c.reason), std::string::npos) << refusal.what();
		}
	}
}

// Every level kind of fire compiles; a rolling fire may roll either way.
TEST_F(LevelcFixture, FiresOfTheLevelKindsCompile)
{
	// A rolling fire, kind 3, is tried at -800 and 800: the sign is free, and the refusal cases
	// above cover speed 0. Kinds 0 and 2 are given no speed at all.
	const char* const fires[] = {
	    R"(<property name="FIRE_TYPE" type="int" value="0"/>)",
	    R"(<property name="FIRE_TYPE" type="int" value="2"/>)",
	    R"(<property name="FIRE_TYPE" type="int" value="3"/>
    <property name="FIREROLL_SPEED" type="int" value="-800"/>)",
	    R"(<property name="FIRE_TYPE" type="int" value="3"/>
    <property name="FIREROLL_SPEED" type="int" value="800"/>)",
	};
	for (const char* words : fires)
	{
		SCOPED_TRACE(words);
		std::string map = TinyMap();
		// The position is not checked first: if the hero's text were missing, replace would throw
		// std::out_of_range and the test would fail here.
		map.replace(map.find(Hero), Hero.size(), WithFire(words));
		Write(map, TableScript());
		EXPECT_NO_THROW(Compile());
	}
}

// Faults of the level table are refused at the table's line.
TEST_F(LevelcFixture, TableFaultsAreRefusedAtTheTable)
{
	// The map is the valid one, so the bank name in the table text is the only fault.
	Write(TinyMap(), TableScript(R"(foregrounds = { { anim = "data/2d/lv_scrapton/no_such.celpack" } },)"));
	try
	{
		Compile();
		ADD_FAILURE() << "compiled";
	}
	catch (const Refusal& refusal)
	{
		// The fault lies in the table, so the refusal names the table's path and a line of it, not
		// the map.
		EXPECT_EQ(refusal.File(), tablePath);
		EXPECT_EQ(refusal.Line(), 2);
		EXPECT_NE(std::string(refusal.what()).find("not in the bank table"), std::string::npos)
		    << refusal.what();
	}

	// The same foregrounds text with another bank name compiles, so the refusal above was about
	// the name and not about the form of the entry.
	Write(TinyMap(),
	      TableScript(R"(foregrounds = { { anim = "data/2d/lv_scrapton/effect_cloud.celpack" } },)"));
	EXPECT_NO_THROW(Compile());
}

// Sources and table entries must match: a source without an entry, a ready
// entry without a source.
TEST_F(LevelcFixture, SourcesAndReadyEntriesMustMatch)
{
	const std::string levels = (dir.path() / "levels").string();
	// The untouched fixture passes first, which ties the refusals below to the file changes made
	// between them.
	EXPECT_NO_THROW(SourceCheck::Check(table_, tablePath, SourceCheck::FindSources(levels)));

	// One rename gives "stray" a source without an entry and takes the source of "tiny" away. The
	// refusal expected is the one about "stray".
	std::filesystem::rename(mapPath, dir.path() / "levels/junk/stray.tmx");
	try
	{
		SourceCheck::Check(table_, tablePath, SourceCheck::FindSources(levels));
		ADD_FAILURE() << "accepted a source without an entry";
	}
	catch (const Refusal& refusal)
	{
		EXPECT_NE(std::string(refusal.what()).find("level \"stray\" has no entry"), std::string::npos);
	}
	// The compiler refuses such a source by itself too, without the folder check having run.
	EXPECT_THROW(LevelCompiler(table_, tablePath).Compile((dir.path() / "levels/junk/stray.tmx").string()),
	             Refusal);

	// The stray file has to go before the next check, or it would still be a source without an
	// entry.
	std::filesystem::remove(dir.path() / "levels/junk/stray.tmx");
	Write(TinyMap(), TableScript("", true));
	// Write has just stored the map again along with the ready entry, so the map is removed
	// afterwards to leave the entry alone.
	std::filesystem::remove(mapPath);
	try
	{
		SourceCheck::Check(table_, tablePath, SourceCheck::FindSources(levels));
		ADD_FAILURE() << "accepted a ready entry without a source";
	}
	catch (const Refusal& refusal)
	{
		EXPECT_EQ(refusal.File(), tablePath);
		EXPECT_EQ(refusal.Line(), 2);
		EXPECT_NE(std::string(refusal.what()).find("\"tiny\" is ready but has no source"), std::string::npos);
	}

	// A ready entry loading the files of another entry's source needs no
	// source of its own; one loading files nothing compiles does.
	std::string shared = TableScript("", true);
	const std::size_t other = shared.find("\"@other\"");
	ASSERT_NE(other, std::string::npos);
	// The piece runs from the entry's name up to, but not including, its next closing brace. Text
	// added at its end therefore still lies inside the entry.
	const std::string otherEntry = shared.substr(other, shared.find('}', other) - other);
	std::string sharing = otherEntry;
	// Replaces all mentions, so "other/other.act" becomes "tiny/tiny.act". The loop ends because
	// the new text does not contain the searched one; 11 is the length of "other/other".
	for (std::size_t at; (at = sharing.find("other/other")) != std::string::npos;)
		sharing.replace(at, 11, "tiny/tiny");
	shared.replace(other, otherEntry.size(), sharing + "ready = true ");
	// Also brings back the map of "tiny" that was deleted above, the source both entries now
	// depend on.
	Write(TinyMap(), shared);
	EXPECT_NO_THROW(SourceCheck::Check(table_, tablePath, SourceCheck::FindSources(levels)));
	// Changes just the first mention in the table; 13 is the length of "tiny/tiny.act". The two
	// entries then disagree about the actor file, and one of them loads a file that no source
	// gives.
	shared.replace(shared.find("tiny/tiny.act"), 13, "tiny/gone.act");
	Write(TinyMap(), shared);
	EXPECT_THROW(SourceCheck::Check(table_, tablePath, SourceCheck::FindSources(levels)), Refusal);
}

// The hero's ends: the ground must reach them (a camera lock no actor
// switches brings an end in to its edge), and the table's view must not
// reach past the map; both are refused at the map's root.
TEST_F(LevelcFixture, GroundShortOfTheHerosEndsOrAViewPastTheMapIsRefused)
{
	// These three texts must match TinyMap exactly, as the cases below find and replace them.
	const std::string floor = R"(x="0" y="288" width="960")";
	// The case names give the middle of the lock: x 400 and width 20 make 410.
	const std::string lock = R"(type="CameraLock" x="400" y="0" width="20")";
	const std::string lockKind = R"(<property name="lock.dir" value="right"/>
    <property name="lock.type" value="locker"/>)";
	// The expected ends lie 56 in from an edge: 0 + 56 on the left, and 610 - 56 = 554 with the
	// lock at 610. A floor ending at 500 is too short for 554, but with the lock at 410 the same
	// margin gives 354 and it compiles. Behind the left blocker at 480 the margin gives 536, which
	// a floor starting at 500 reaches. The race's course has the floor of the first case and still
	// compiles, so `ltype = 2` lifts the rule.
	const struct
	{
		const char* what;
		// Applied in order, each to the result of the one before. An empty list leaves the map
		// valid, so that the table text alone causes the refusal.
		std::vector<std::pair<std::string, std::string>> changes;
		// Extra text handed to TableScript; empty leaves the table as it is.
		std::string table;
		// Empty: it compiles.
		std::string reason;
	} cases[] = {
	    {"floor from x 100",
	     {{floor, R"(x="100" y="288" width="860")"}},
	     "",
	     "does not reach the hero's left end at x 56"},
	    {"floor to x 500, lock at 610",
	     {{floor, R"(x="0" y="288" width="500")"}, {lock, R"(type="CameraLock" x="600" y="0" width="20")"}},
	     "",
	     "does not reach the hero's right end at x 554"},
	    {"floor to x 500, lock at 410", {{floor, R"(x="0" y="288" width="500")"}}, "", ""},
	    {"floor from x 500 behind a left blocker",
	     {{floor, R"(x="500" y="288" width="460")"},
	      {lock, R"(type="CameraLock" x="470" y="0" width="20")"},
	      {lockKind, R"(<property name="lock.dir" value="left"/>
    <property name="lock.type" value="blocker"/>)"},
	      {R"(type="CWorm" x="40")", R"(type="CWorm" x="600")"}},
	     "",
	     ""},
	    {"the view 2000 px wide", {}, "rightFringe = 2000,", "its view reaches 2000 x 0"},
	    {"the view 400 px deep", {}, "bottomFringe = 400,", "past the map's 960 x 320"},
	    {"a race's course", {{floor, R"(x="100" y="288" width="860")"}}, "ltype = 2,", ""},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		std::string map = TinyMap();
		for (const auto& [find, replace] : c.changes)
		{
			const std::size_t at = map.find(find);
			// A text that is not found names itself in the failure, since a case can make several
			// changes.
			ASSERT_NE(at, std::string::npos) << find;
			map.replace(at, find.size(), replace);
		}
		Write(map, TableScript(c.table));
		if (c.reason.empty())
		{
			EXPECT_NO_THROW(Compile());
			// Skips the part below, which counts a successful compile as a failure.
			continue;
		}
		try
		{
			Compile();
			ADD_FAILURE() << "compiled";
		}
		catch (const Refusal& refusal)
		{
			EXPECT_EQ(refusal.File(), mapPath);
			// The line is that of the map's opening tag, even where a floor was edited or the
			// value came from the table.
			EXPECT_EQ(refusal.Line(), LineOf(map, "<map ")) << refusal.what();
			EXPECT_NE(std::string(refusal.what()).find(c.reason), std::string::npos) << refusal.what();
		}
	}
}
} // namespace levelc::test
