// levelc: compiles Tiled level sources into the game's level files.
//   levelc --table level_config.lua --data DATA_DIR MAP.tmx...
//   levelc --table level_config.lua --check LEVELS_DIR STAMP
//   levelc --tiled-project LEVELS_DIR OUTPUT.tiled-project
//   levelc [--table level_config.lua] --import MAP.tmx SAVED_FILE...
// Every refusal is one line "FILE:LINE: REASON" and exit status 1.
#include "LevelCompiler.h"
#include "LevelImport.h"
#include "LevelOutput.h"
#include "LevelTable.h"
#include "SourceCheck.h"
#include "SourceFile.h"
#include "TiledProject.h"
#include "ToolFiles.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Status 2 sets a wrong command line apart from the 1 of a failed run.
int Usage()
{
	std::cerr << "usage: levelc --table level_config.lua --data DATA_DIR MAP.tmx...\n"
	             "       levelc --table level_config.lua --check LEVELS_DIR STAMP\n"
	             "       levelc --tiled-project LEVELS_DIR OUTPUT.tiled-project\n"
	             "       levelc [--table level_config.lua] --import MAP.tmx SAVED_FILE...\n";
	return 2;
}

// Creates the parent folders first. A path without a folder has an empty parent; ec takes any
// error from that instead of an exception, and the result of ReplaceFile alone decides success.
bool Write(const std::string& path, const std::string& bytes)
{
	std::error_code ec;
	fs::create_directories(fs::path(path).parent_path(), ec);
	if (!toolfiles::ReplaceFile(path, bytes))
	{
		std::cerr << path << ": cannot be written\n";
		return false;
	}
	return true;
}

// "data/levels/a/b" under the data folder; the table's names stay inside it.
std::string DataPath(const std::string& dataDir, const std::string& gamePath, const std::string& tableScript)
{
	// Normalising has to come before the tests: "data/../x" becomes "x" and fails the one on the
	// first component, while "data/a/../b" becomes "data/b" and passes.
	const fs::path relative = fs::path(gamePath).lexically_normal();
	if (relative.is_absolute() || relative.empty() || *relative.begin() != "data" ||
	    std::find(relative.begin(), relative.end(), fs::path("..")) != relative.end())
		throw levelc::Refusal(tableScript, 0, "level file \"" + gamePath + "\" does not lie under data/");
	// The leading "data" is replaced by the folder given: "data/levels/a" with folder "out"
	// becomes "out/levels/a".
	return (fs::path(dataDir) / relative.lexically_relative("data")).string();
}

// Takes the maps in order, and each one is compiled and encoded in full before its first file is
// written. If a later map fails, the files of the earlier ones stay on disk.
int Compile(const levelc::LevelTable& table, const std::string& tableScript, const std::string& dataDir,
            const std::vector<std::string>& maps)
{
	const levelc::LevelCompiler compiler(table, tableScript);
	for (const std::string& map : maps)
		for (const levelc::OutputFile& file : levelc::LevelOutput::Encode(compiler.Compile(map)))
			if (!Write(DataPath(dataDir, file.gamePath, tableScript), file.bytes))
				return 1;
	return 0;
}

// args holds the map first and the saved files after it. Both calls in main check the argument
// count beforehand, so there is at least one saved file.
int Import(const std::string& tableScript, const std::vector<std::string>& args)
{
	levelc::LevelTable table;
	std::string error;
	if (!table.Load(tableScript, error))
	{
		std::cerr << error << "\n";
		return 1;
	}
	levelc::LevelImport::Run(table, tableScript, args[0],
	                         std::vector<std::string>(args.begin() + 1, args.end()));
	std::cout << args[0] << ": imported " << args.size() - 1 << " file(s)\n";
	return 0;
}
} // namespace

int main(int argc, char** argv)
{
	// Leaves out the program name, so args[0] is the first option.
	const std::vector<std::string> args(argv + 1, argv + argc);
	try
	{
		// The forms that do not use the table loaded below are tested first: this one needs no
		// table, and Import loads its own.
		if (args.size() == 3 && args[0] == "--tiled-project")
			return Write(args[2],
			             levelc::TiledProject::Text(fs::absolute(args[1]).lexically_normal().string()))
			           ? 0
			           : 1;
		if (args.size() >= 3 && args[0] == "--import")
			return Import(levelc::LevelImport::TableBeside(args[1]), {args.begin() + 1, args.end()});
		// Must come before the shared part below, which knows only --check and --data after the
		// table and would answer --import with the usage text.
		if (args.size() >= 5 && args[0] == "--table" && args[2] == "--import")
			return Import(args[1], {args.begin() + 3, args.end()});
		// From here on args[0] to args[3] exist; each remaining form tests for the rest itself.
		if (args.size() < 4 || args[0] != "--table")
			return Usage();
		levelc::LevelTable table;
		std::string error;
		if (!table.Load(args[1], error))
		{
			std::cerr << error << "\n";
			return 1;
		}
		if (args[2] == "--check" && args.size() == 5)
		{
			levelc::SourceCheck::Check(table, args[1], levelc::SourceCheck::FindSources(args[3]));
			// The empty stamp is written only after Check returns. A Refusal skips this line, so a
			// failed check leaves an existing stamp as it was.
			return Write(args[4], "") ? 0 : 1;
		}
		if (args[2] == "--data" && args.size() >= 5)
			return Compile(table, args[1], args[3], std::vector<std::string>(args.begin() + 4, args.end()));
		return Usage();
	}
	catch (const levelc::Refusal& refusal)
	{
		std::cerr << refusal.what() << "\n";
		return 1;
	}
}
