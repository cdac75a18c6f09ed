/*
 * Builds a throwaway game folder and swaps single levels in it. The constructor links the built
 * data into the temporary folder; Replace writes a map beside links to the junkyard art, compiles
 * it and puts the output files over the linked ones. Call Replace before starting a game on the
 * folder, so that the game loads the new level.
 */
#include "RouteLevel.h"

#include "LevelCompiler.h"
#include "LevelOutput.h"
#include "LevelTable.h"
#include "LinkedCopy.h"

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace route
{
// Needs m_dir declared before m_game, as members are initialised in that order.
RouteLevel::RouteLevel() : m_game(m_dir.path() / "game")
{
	zov::test::LinkedCopy(QM_DATA_DIR, m_game / "data");
}

fs::path RouteLevel::Replace(const std::string& name, const std::string& mapText)
{
	const fs::path sources = fs::path(QM_DATA_SRC_DIR);
	const fs::path world = m_dir.path() / "src" / "junkyard";
	fs::create_directories(world);
	// The exists test lets Replace run again on the same folder, where create_symlink would throw.
	for (const fs::directory_entry& art : fs::directory_iterator(sources / "levels" / "junkyard"))
		if (art.path().extension() == ".svg" && !fs::exists(world / art.path().filename()))
			fs::create_symlink(art.path(), world / art.path().filename());
	const fs::path map = world / (name + ".tmx");
	// The unnamed stream closes at the end of this statement, so the map is fully on disk before
	// the compiler reads it.
	std::ofstream(map, std::ios::binary) << mapText;

	levelc::LevelTable table;
	std::string error;
	const std::string script = (sources / "scripts" / "level_config.lua").string();
	if (!table.Load(script, error))
		throw std::runtime_error(error);
	levelc::LevelCompiler compiler(table, script);
	compiler.SkipMapEnds();
	for (const levelc::OutputFile& file : levelc::LevelOutput::Encode(compiler.Compile(map.string())))
	{
		// The copy's files are links to the build's: replace the link, not what it names.
		const fs::path target = m_game / file.gamePath;
		fs::remove(target);
		fs::create_directories(target.parent_path());
		std::ofstream(target, std::ios::binary) << file.bytes;
	}
	return map;
}
} // namespace route
