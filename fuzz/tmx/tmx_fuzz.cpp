// Feeds arbitrary text to the level compiler as the map of level "tiny" in a
// world folder that holds the art and the tileset file the seeds name. What it compiles must
// encode to files the game's readers accept.
#include "Game/LevelData/LayerGeometryReader.h"
#include "Game/LevelData/PhysicsMap.h"
#include "LevelCompiler.h"
#include "LevelOutput.h"
#include "SourceFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Holds the folder tree and the level table that every input compiles against. The process id in
// the folder name keeps fuzzers running side by side out of each other's files.
struct World
{
	World()
	{
		folder = fs::temp_directory_path() / ("quillmoth-tmx-fuzz-" + std::to_string(::getpid()));
		fs::create_directories(folder / "levels/junk/art");
		const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"/>)";
		std::ofstream(folder / "levels/junk/art/ground.svg") << svg;
		std::ofstream(folder / "levels/junk/sky.svg") << svg;
		// The numbers agree with the image: 4 columns of 16 make its width of 64, and 8 tiles in 4
		// columns make 2 rows, its height of 32.
		std::ofstream(folder / "levels/junk/art/ground.tsx")
		    << "<tileset name=\"ground\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"8\" columns=\"4\">\n"
		       " <image source=\"ground.svg\" width=\"64\" height=\"32\"/>\n</tileset>\n";
		const std::string files =
		    "actor = \"data/levels/tiny/tiny.act\", trigger = \"data/levels/tiny/tiny_trigger.xml\", "
		    "bonus = \"data/levels/tiny/tiny_bonus.xml\", bg = \"data/levels/tiny/tiny.lay\", "
		    "phy_map = \"data/levels/tiny/tiny.phy\"";
		// The temporary stream closes at the end of this statement, so the file is complete before
		// Load reads it.
		std::ofstream(folder / "level_config.lua")
		    << "local levels = { { en_name = \"tiny\", " << files << " }, { en_name = \"@other\", " << files
		    << " } }\nfunction GetLevelNumber() return #levels end\nfunction GetLevelInfo(n) return "
		       "levels[n] end\n";
		std::string error;
		if (!table.Load((folder / "level_config.lua").string(), error))
			std::abort();
	}
	~World()
	{
		// The error_code overload reports a failed removal without throwing, which a destructor
		// must not do.
		std::error_code ec;
		fs::remove_all(folder, ec);
	}

	fs::path folder;
	levelc::LevelTable table;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static World world;
	const levelc::LevelCompiler compiler(world.table, "level_config.lua");
	levelc::CompiledLevel level;
	try
	{
		// The map's text is passed in directly and no tiny.tmx is written; the path only says
		// where the map would lie.
		level = compiler.Compile((world.folder / "levels/junk/tiny.tmx").string(),
		                         std::string(reinterpret_cast<const char*>(data), size));
	}
	catch (const levelc::Refusal&)
	{
		return 0;
	}
	for (const levelc::OutputFile& file : levelc::LevelOutput::Encode(level))
	{
		const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes.data());
		std::string error;
		LayerGeometry scenery;
		PhysicsMap ground;
		// The suffix picks the reader; files with other endings are encoded but not read back.
		if (file.gamePath.ends_with(".lay") &&
		    !LayerGeometryReader::Read(bytes, file.bytes.size(), scenery, error))
			std::abort();
		if (file.gamePath.ends_with(".phy") &&
		    !ground.Read(bytes, file.bytes.size(), PhysicsMap::Reader::Level, error))
			std::abort();
	}
	return 0;
}
