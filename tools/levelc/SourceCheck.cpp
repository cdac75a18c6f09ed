/*
 * Matches the map files on disk against the level table in both directions. A first pass gives
 * each source its table entry and collects the names, and a second pass uses those names to look
 * for ready entries that no source accounts for. The first mismatch ends the check with a Refusal.
 */
#include "SourceCheck.h"

#include "SourceFile.h"
#include "ToolFiles.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace levelc
{
namespace fs = std::filesystem;

namespace
{
// The five files an entry loads, as one key.
std::string FileSet(const LevelEntry& e)
{
	// The newline between the names keeps "a" + "bc" apart from "ab" + "c".
	return e.actorFile + '\n' + e.triggerFile + '\n' + e.bonusFile + '\n' + e.layerFile + '\n' +
	       e.physicsFile;
}
} // namespace

std::vector<std::string> SourceCheck::FindSources(const std::string& levelsFolder)
{
	std::vector<std::string> sources;
	std::error_code ec;
	// With ec, a folder that cannot be opened gives an empty loop instead of an exception.
	for (const fs::directory_entry& world : fs::directory_iterator(levelsFolder, ec))
	{
		if (!world.is_directory())
			continue;
		for (const fs::directory_entry& file : fs::directory_iterator(world.path(), ec))
			if (file.is_regular_file() && file.path().extension() == ".tmx")
				sources.push_back(file.path().string());
	}
	// Directory order is unspecified; sorting makes the same fault come up first on each run.
	std::sort(sources.begin(), sources.end());
	return sources;
}

void SourceCheck::Check(const LevelTable& table, const std::string& tableScript,
                        const std::vector<std::string>& sources)
{
	std::map<std::string, std::string> byName;
	for (const std::string& source : sources)
	{
		const std::string name = fs::path(source).stem().string();
		const LevelEntry* entry = table.Find(name);
		// Find may return an entry whose name differs, so the name is compared as well.
		if (!entry || entry->name != name)
			throw Refusal(source, 1, "level \"" + name + "\" has no entry in " + tableScript);
		// A failed emplace leaves the stored path alone, so byName[name] is still the first
		// source.
		if (!byName.emplace(name, source).second)
			throw Refusal(source, 1,
			              "a second source of level \"" + name + "\" (the first is " + byName[name] + ")");
	}
	std::string script;
	toolfiles::ReadWholeFile(tableScript, script);
	// A ready entry may load the files another source compiles (the duel's
	// rounds share one level).
	std::set<std::string> compiledFiles;
	for (const auto& [name, source] : byName)
		if (const LevelEntry* entry = table.Find(name))
			compiledFiles.insert(FileSet(*entry));
	for (const LevelEntry& entry : table.Entries())
	{
		if (!entry.ready || byName.count(entry.name) || compiledFiles.count(FileSet(entry)))
			continue;
		int line = 0;
		if (const std::size_t at = script.find("\"" + entry.tableName + "\""); at != std::string::npos)
			line = 1 +
			       static_cast<int>(std::count(script.begin(), script.begin() + static_cast<long>(at), '\n'));
		throw Refusal(tableScript, line,
		              "level \"" + entry.name + "\" is ready but has no source data-src/levels/<world>/" +
		                  entry.name + ".tmx");
	}
}
} // namespace levelc
