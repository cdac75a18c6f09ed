// The levels the data build compiles from data-src/levels: each of the five
// files reads back through the game's readers, every texture the scenery
// names was rendered, and each level has its hero and its level end; the
// hero is there in a one-player game of every difficulty and no actor is
// kept out of every game by its system flags.
#include "Game/LevelData/ActorFileReader.h"
#include "Game/LevelData/BonusFile.h"
#include "Game/LevelData/LayerGeometryReader.h"
#include "Game/LevelData/PhysicsMap.h"
#include "Game/LevelData/TriggerFile.h"
#include "GameState/Level/ActorSysFlags.h"
#include "io/CMemoryReadFile.h"
#include "io/IZovXMLReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
std::string Read(const fs::path& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

template <typename ReadFn>
bool ReadXml(std::string bytes, ReadFn read)
{
	zov::io::IReadFile* file =
	    zov::io::createMemoryReadFile(bytes.data(), static_cast<long>(bytes.size()), "level.xml", false);
	zov::io::IXMLReader* reader = zov::io::createIXMLReader(file);
	const bool ok = read(*reader);
	reader->drop();
	file->drop();
	return ok;
}
} // namespace

TEST(BuiltLevels, EveryCompiledLevelReadsBackWhole)
{
	const fs::path data(QM_DATA_DIR);
	int levels = 0;
	for (const fs::directory_entry& dir : fs::directory_iterator(data / "levels"))
	{
		const std::string name = dir.path().filename().string();
		const fs::path base = dir.path() / name;
		if (!fs::is_regular_file(base.string() + ".lay"))
			continue; // a world's art folder
		SCOPED_TRACE(name);
		++levels;
		std::string error;

		const std::string lay = Read(base.string() + ".lay");
		LayerGeometry scenery;
		ASSERT_TRUE(LayerGeometryReader::Read(reinterpret_cast<const unsigned char*>(lay.data()), lay.size(),
		                                      scenery, error))
		    << error;
		EXPECT_FALSE(scenery.layers.empty());
		for (const std::string& texture : scenery.textureNames)
			EXPECT_TRUE(fs::is_regular_file(data.parent_path() / texture)) << texture;

		const std::string phy = Read(base.string() + ".phy");
		PhysicsMap ground;
		ASSERT_TRUE(ground.Read(reinterpret_cast<const uint8_t*>(phy.data()), phy.size(),
		                        PhysicsMap::Reader::Level, error))
		    << error;
		EXPECT_FALSE(ground.objects.empty());

		const std::string act = Read(base.string() + ".act");
		int heroes = 0;
		// A race has the rocket hero and ends at its finish line, the rope
		// duel has the bungee hero and ends with the opponent's last fall, the
		// crow's level when the crow is beaten, the cat's at its last life,
		// the puppy escort at the puppy's good-bye at its door, the flying
		// chicken's at its death: none at a trigger.
		bool race = false, duel = false, crow = false, escort = false;
		ASSERT_TRUE(ActorFileReader::ReadBinary(
		    reinterpret_cast<const unsigned char*>(act.data()), act.size(),
		    [&](const ActorRecord& r)
		    {
			    const auto flags = static_cast<uint16_t>(r.words[ActorRecord::EX_FLAGS]);
			    bool inSomeGame = false, inEverySoloGame = true;
			    for (int difficulty = 0; difficulty < 4; ++difficulty)
			    {
				    inSomeGame = inSomeGame || ActorSysFlags::Passes(flags, 2, difficulty);
				    inEverySoloGame = inEverySoloGame && ActorSysFlags::Passes(flags, 1, difficulty);
			    }
			    EXPECT_TRUE(inSomeGame) << "actor " << r.words[ActorRecord::ID] << " of class "
			                            << r.words[ActorRecord::CLASS_ID] << ": EX_FLAGS " << flags;
			    race = race || r.words[ActorRecord::CLASS_ID] == 34;
			    crow = crow || r.words[ActorRecord::CLASS_ID] == 26 || r.words[ActorRecord::CLASS_ID] == 28 ||
			           r.words[ActorRecord::CLASS_ID] == 98;
			    duel = duel || r.words[ActorRecord::CLASS_ID] == 48;
			    escort = escort || r.words[ActorRecord::CLASS_ID] == 94;
			    const int16_t cls = r.words[ActorRecord::CLASS_ID];
			    if (cls == 1 || cls == 29 || cls == 48)
			    {
				    ++heroes;
				    EXPECT_TRUE(inEverySoloGame) << "the hero's EX_FLAGS " << flags;
			    }
			    return true;
		    },
		    error))
		    << error;
		EXPECT_EQ(heroes, 1);

		std::vector<TriggerRecord> triggers;
		int largest = 0;
		ASSERT_TRUE(ReadXml(Read(base.string() + "_trigger.xml"), [&](zov::io::IXMLReader& r)
		                    { return TriggerFile::Read(r, triggers, largest, error); }))
		    << error;
		// A level without a level end ends at a transfer to another level.
		const auto ends =
		    std::count_if(triggers.begin(), triggers.end(),
		                  [](const TriggerRecord& t) { return t.type == TriggerRecord::LevelEnd; });
		const bool transfers =
		    std::any_of(triggers.begin(), triggers.end(),
		                [](const TriggerRecord& t) { return t.type == TriggerRecord::Transfer; });
		EXPECT_EQ(ends, race || duel || crow || escort || (transfers && ends == 0) ? 0 : 1);

		std::vector<BonusFile::Pickup> pickups;
		EXPECT_TRUE(ReadXml(Read(base.string() + "_bonus.xml"),
		                    [&](zov::io::IXMLReader& r) { return BonusFile::Read(r, pickups, error); }))
		    << error;
	}
	EXPECT_GE(levels, 1);
}
