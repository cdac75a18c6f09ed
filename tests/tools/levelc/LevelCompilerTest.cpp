/*
 * Compiles the fixture's small level and reads the resulting bytes back with the game's own
 * readers, comparing them with values worked out from the source. Files turns a compiled level
 * into a map from output path to content, which the tests hand to the readers from memory. The
 * further tests compare whole outputs: two runs must agree byte for byte, and a tileset moved to
 * its own file must change nothing. Another has the table name an XML actor file and checks that
 * the records survive the other format.
 */
#include "Game/LevelData/ActorFileReader.h"
#include "Game/LevelData/BonusFile.h"
#include "Game/LevelData/LayerGeometryReader.h"
#include "Game/LevelData/PhysicsMap.h"
#include "Game/LevelData/TriggerFile.h"
#include "LevelOutput.h"
#include "LevelcFixture.h"
#include "io/CMemoryReadFile.h"
#include "io/IZovXMLReader.h"

#include <functional>
#include <map>

namespace levelc::test
{
namespace
{
// The pointer leads into the string's own storage, so the string must stay alive and unchanged
// while a reader uses it.
const unsigned char* Bytes(const std::string& s)
{
	return reinterpret_cast<const unsigned char*>(s.data());
}

// `bytes` is a copy owned by this call and outlives the file object and the reader built on it,
// both released before it returns. A failed ASSERT inside `read` leaves just the callback, so the
// two drops still run.
void ReadXml(std::string bytes, const std::function<void(zov::io::IXMLReader&)>& read)
{
	zov::io::IReadFile* file =
	    zov::io::createMemoryReadFile(bytes.data(), static_cast<long>(bytes.size()), "level.xml", false);
	zov::io::IXMLReader* reader = zov::io::createIXMLReader(file);
	read(*reader);
	reader->drop();
	file->drop();
}

// Common start of the output paths; a test adds an ending such as ".lay" or "_trigger.xml".
const std::string Dir = "data/levels/tiny/tiny";
} // namespace

// What the compiler writes, the game's readers read back as the source says.
TEST_F(LevelcFixture, CompiledLevelReadsBackThroughTheGameReaders)
{
	std::map<std::string, std::string> files = Files(Compile());
	// The count is checked first because looking up a missing path with [] would quietly add an
	// empty entry.
	ASSERT_EQ(files.size(), 5u);

	LayerGeometry scenery;
	std::string error;
	ASSERT_TRUE(
	    LayerGeometryReader::Read(Bytes(files[Dir + ".lay"]), files[Dir + ".lay"].size(), scenery, error))
	    << error;
	// The names are those of PNG files, although the source names sky.svg and art/ground.svg. They
	// keep the source's folder, junk, while the level's own files go under tiny.
	ASSERT_EQ(scenery.textureNames,
	          (std::vector<std::string>{"data/levels/junk/sky.png", "data/levels/junk/art/ground.png"}));
	ASSERT_EQ(scenery.layers.size(), 2u);
	EXPECT_EQ(scenery.layers[0].group, 0);
	EXPECT_EQ(scenery.layers[1].group, 1);
	EXPECT_EQ(scenery.layers[1].texture, 1);
	ASSERT_EQ(scenery.layers[0].QuadCount(), 1u);
	// Vertex 2 is the corner opposite vertex 0. At 960 x 320 with texture position 1, 1 it shows
	// the sky picture covering the whole map once.
	const LayerGeometry::Vertex& skyCorner = scenery.layers[0].vertices[2];
	EXPECT_EQ(std::make_tuple(skyCorner.x, skyCorner.y, skyCorner.u, skyCorner.v),
	          std::make_tuple(960.f, 320.f, 1.f, 1.f));
	// Tile 1 at the bottom left, tile 2 mirrored at the bottom right.
	ASSERT_EQ(scenery.layers[1].QuadCount(), 2u);
	// Four vertices make a quad, so the second tile starts at index 4. A tile is 16 pixels, a
	// quarter of the picture's width and half its height: the first spans u 0 to 0.25 and y 304 to
	// 320.
	const auto& tiles = scenery.layers[1].vertices;
	EXPECT_EQ(std::make_tuple(tiles[0].x, tiles[0].y, tiles[0].u, tiles[0].v),
	          std::make_tuple(0.f, 304.f, 0.f, 0.f));
	EXPECT_EQ(std::make_tuple(tiles[2].x, tiles[2].y, tiles[2].u, tiles[2].v),
	          std::make_tuple(16.f, 320.f, 0.25f, 0.5f));
	// The last tile starts at 960 - 16 = 944. Tile 2 covers u 0.25 to 0.5, and mirroring makes it
	// run from 0.5 back to 0.25.
	EXPECT_EQ(std::make_tuple(tiles[4].x, tiles[4].u, tiles[5].u), std::make_tuple(944.f, 0.5f, 0.25f));
	// Two screen blocks; each lists what a camera inside it can see: its view
	// of 1080 x 720 reaches both ends of the map from anywhere in either.
	EXPECT_EQ(std::make_pair(scenery.blocksAcross, scenery.blocksDown), std::make_pair(2, 1));
	// One inner list for each screen block, holding the indexes of the quads to draw there.
	EXPECT_EQ(scenery.layers[0].blocks, (std::vector<std::vector<uint16_t>>{{0}, {0}}));
	EXPECT_EQ(scenery.layers[1].blocks, (std::vector<std::vector<uint16_t>>{{0, 1}, {0, 1}}));

	PhysicsMap ground;
	const std::string& phy = files[Dir + ".phy"];
	ASSERT_TRUE(ground.Read(reinterpret_cast<const uint8_t*>(phy.data()), phy.size(),
	                        PhysicsMap::Reader::Level, error))
	    << error;
	ASSERT_EQ(ground.objects.size(), 3u);
	EXPECT_EQ(ground.headerSize, 6);
	// Turns the points into plain pairs so that a whole outline is compared in one check, its
	// order included.
	auto points = [](const PhysicsMapObject& o)
	{
		std::vector<std::pair<int, int>> p;
		for (const PhysicsMapPoint& v : o.points)
			p.emplace_back(v.x, v.y);
		return p;
	};
	EXPECT_EQ(ground.objects[0].header, (std::vector<int16_t>{0, 1, 16, 0, 0, 0}));
	EXPECT_EQ(points(ground.objects[0]),
	          (std::vector<std::pair<int, int>>{{0, 288}, {960, 288}, {960, 320}, {0, 320}}));
	// Drawn the other way round in the source, stored in the game's order.
	EXPECT_EQ(ground.objects[1].header, (std::vector<int16_t>{3, 1, 2, 5, 0, 7}));
	// The source gives 0,0 0,40 40,40 from the object's place at 100,200, which makes 100,200 then
	// 100,240 then 140,240. The stored list is that one backwards.
	EXPECT_EQ(points(ground.objects[1]),
	          (std::vector<std::pair<int, int>>{{140, 240}, {100, 240}, {100, 200}}));
	EXPECT_TRUE(ground.objects[2].isLine);
	EXPECT_EQ(ground.objects[2].header[2], 1);
	EXPECT_EQ(points(ground.objects[2]),
	          (std::vector<std::pair<int, int>>{{300, 250}, {350, 240}, {400, 250}}));

	std::vector<ActorRecord> actors;
	const std::string& act = files[Dir + ".act"];
	ASSERT_TRUE(ActorFileReader::ReadBinary(
	    Bytes(act), act.size(),
	    [&](const ActorRecord& r)
	    {
		    actors.push_back(r);
		    return true;
	    },
	    error))
	    << error;
	ASSERT_EQ(actors.size(), 2u);
	ActorRecord hero, balloon;
	// Words that are not set here are expected to hold whatever a new ActorRecord starts with.
	hero.words[0] = 1, hero.words[2] = 40, hero.words[3] = 250;
	balloon.words[0] = 32, balloon.words[2] = 600, balloon.words[3] = 151;
	balloon.words[ActorRecord::POSZ] = -1, balloon.words[ActorRecord::KILLSCORE] = 100;
	balloon.words[67] = 2, balloon.words[68] = 7, balloon.words[69] = 3;
	// The comparison stops before BandedPosition; words from there on are not checked.
	for (int w = 0; w < ActorRecord::BandedPosition; ++w)
	{
		EXPECT_EQ(actors[0].words[w], hero.words[w]) << "hero word " << w;
		EXPECT_EQ(actors[1].words[w], balloon.words[w]) << "balloon word " << w;
	}

	std::vector<TriggerRecord> triggers;
	int largest = 0;
	ReadXml(files[Dir + "_trigger.xml"], [&](zov::io::IXMLReader& r)
	        { ASSERT_TRUE(TriggerFile::Read(r, triggers, largest, error)) << error; });
	// A failed ASSERT in the callback above does not end this test, so the count is checked before
	// the list is indexed.
	ASSERT_EQ(triggers.size(), 3u);
	EXPECT_EQ(std::make_tuple(triggers[0].type, triggers[0].id, triggers[0].left, triggers[0].top,
	                          triggers[0].right, triggers[0].bottom),
	          std::make_tuple(int32_t(TriggerRecord::LevelEnd), 7, 900, 200, 940, 280));
	EXPECT_TRUE(triggers[0].elements.empty());
	// Without an id the trigger is numbered after the largest.
	EXPECT_EQ(std::make_tuple(triggers[1].type, triggers[1].id, triggers[1].flags),
	          std::make_tuple(int32_t(TriggerRecord::CameraLock), 8, 16));
	// The dot in a property name splits it: lock.dir and lock.type become one element "lock" with
	// the attributes "dir" and "type".
	EXPECT_EQ(triggers[1].elements,
	          (std::vector<TriggerRecord::Element>{{L"lock", {{L"dir", L"right"}, {L"type", L"locker"}}}}));
	EXPECT_EQ(triggers[2].elements,
	          (std::vector<TriggerRecord::Element>{
	              {L"transferparam", {{L"id", L"other"}, {L"x", L"10"}, {L"y", L"20"}}}}));

	std::vector<BonusFile::Pickup> pickups;
	ReadXml(files[Dir + "_bonus.xml"],
	        [&](zov::io::IXMLReader& r) { ASSERT_TRUE(BonusFile::Read(r, pickups, error)) << error; });
	EXPECT_EQ(pickups, (std::vector<BonusFile::Pickup>{{2, 320, 240}, {0, 330, 240}}));
}

TEST_F(LevelcFixture, CompilingTwiceGivesTheSameBytes)
{
	// Compares paths as well as contents, so output that varied from run to run in order or in
	// unset bytes could fail here.
	EXPECT_EQ(Files(Compile()), Files(Compile()));
}

// An actor file the table names as XML is written as XML, with the same records.
TEST_F(LevelcFixture, ActorFileIsXmlWhenTheTableNamesItSo)
{
	std::string table = TableScript();
	// Just the file name is swapped, 8 being the length of "tiny.act". The folder before it stays,
	// which gives the path looked up below.
	table.replace(table.find("tiny.act"), 8, "tiny_actors.xml");
	Write(TinyMap(), table);
	std::map<std::string, std::string> files = Files(Compile());
	std::vector<ActorRecord> actors;
	std::string error;
	ReadXml(files["data/levels/tiny/tiny_actors.xml"],
	        [&](zov::io::IXMLReader& r)
	        {
		        ASSERT_TRUE(ActorFileReader::ReadXml(
		            r,
		            [&](const ActorRecord& a)
		            {
			            actors.push_back(a);
			            return true;
		            },
		            error))
		            << error;
	        });
	ASSERT_EQ(actors.size(), 2u);
	// The balloon is the second record. A few of its words suffice here, as the binary test
	// compares them at length.
	EXPECT_EQ(actors[1].words[0], 32);
	EXPECT_EQ(actors[1].words[ActorRecord::KILLSCORE], 100);
	EXPECT_EQ(actors[1].words[69], 3);
}
} // namespace levelc::test

namespace levelc::test
{
// A tileset kept in a .tsx file (its picture named from the file's own
// folder) compiles to the same level as the same tileset inline.
TEST_F(LevelcFixture, TilesetFileGivesTheSameLevelAsInline)
{
	// Taken before the map is rewritten, since the later Compile sees the changed source.
	const std::map<std::string, std::string> inlined = Files(Compile());
	std::string map = TinyMap();
	const std::size_t from = map.find(" <tileset");
	// The cut includes the line break after the closing tag, so the one-line reference put in its
	// place leaves the rest of the map as it was.
	const std::size_t to = map.find("</tileset>\n") + std::string("</tileset>\n").size();
	std::string tileset = map.substr(from, to - from);
	// The new file lies in art, so a picture still called art/ground.svg would be looked for in
	// art/art. 14 is the length of the replaced text.
	tileset.replace(tileset.find("art/ground.svg"), 14, "ground.svg");
	map.replace(from, to - from, " <tileset firstgid=\"1\" source=\"art/ground.tsx\"/>\n");
	dir.write("levels/junk/art/ground.tsx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + tileset);
	Write(map, TableScript());
	EXPECT_EQ(Files(Compile()), inlined);
}
} // namespace levelc::test
