#pragma once

// Writes a small level's files into a folder with the game's own level file
// writers, for tests that load levels. Header only: the support library does
// not link the game, the tests that include this do.
#include "Game/LevelData/ActorFileWriter.h"
#include "Game/LevelData/BonusFile.h"
#include "Game/LevelData/LayerGeometryWriter.h"
#include "Game/LevelData/TriggerFile.h"
#include "zov.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zov::test
{
struct TestLevel
{
	std::vector<ActorRecord> actors;
	// The actor file as XML (named "<name>_actors.xml") instead of binary.
	bool actorsAsXml = false;
	std::vector<TriggerRecord> triggers;
	std::vector<BonusFile::Pickup> pickups;
	LayerGeometry scenery;
};

// Where WriteTestLevel put each file.
struct TestLevelPaths
{
	std::filesystem::path actors, triggers, pickups, scenery;
};

inline void WriteXmlFile(const std::filesystem::path& path, const std::function<void(io::IXMLWriter&)>& write)
{
	io::IWriteFile* file = io::createWriteFile(path.c_str(), false);
	io::IXMLWriter* writer = io::createIXMLWriter(file);
	write(*writer);
	writer->drop();
	if (file)
		file->drop();
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
	std::ofstream(path, std::ios::binary)
	    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes "<name>_actors.bin" (or .xml), "<name>_triggers.xml", "<name>_bonus.xml"
// and "<name>.bg" into the folder. Triggers with id 0 get their ids here.
inline TestLevelPaths WriteTestLevel(const std::filesystem::path& folder, const std::string& name,
                                     TestLevel& level)
{
	std::filesystem::create_directories(folder);
	TestLevelPaths paths{folder / (name + (level.actorsAsXml ? "_actors.xml" : "_actors.bin")),
	                     folder / (name + "_triggers.xml"), folder / (name + "_bonus.xml"),
	                     folder / (name + ".bg")};
	if (level.actorsAsXml)
		WriteXmlFile(paths.actors, [&](io::IXMLWriter& w) { ActorFileWriter::WriteXml(w, level.actors); });
	else
		WriteBytes(paths.actors, ActorFileWriter::EncodeBinary(level.actors));
	int largestId = 0;
	for (const TriggerRecord& t : level.triggers)
		largestId = std::max(largestId, t.id);
	WriteXmlFile(paths.triggers,
	             [&](io::IXMLWriter& w) { TriggerFile::Write(w, level.triggers, largestId); });
	WriteXmlFile(paths.pickups, [&](io::IXMLWriter& w) { BonusFile::Write(w, level.pickups); });
	WriteBytes(paths.scenery, LayerGeometryWriter::Encode(level.scenery));
	return paths;
}
} // namespace zov::test
