/*
 * Turns sound table entries into a header of string constants. An entry is dropped at the first
 * check it fails, but the loop goes on, so a single run reports the faults of all entries. Header
 * text is written only when there are no errors, from maps sorted by constant, so the order of the
 * table doesn't affect it.
 */
#include "SoundIdHeader.h"

#include "IdHeader.h"

#include <cctype>
#include <map>

namespace soundids
{
namespace
{
struct Folder
{
	const char* prefix;
	const char* extension;
	const char* nameSpace;
};

// The order of the rows is also the order of the namespaces in the header.
constexpr Folder kFolders[] = {{"SFX/", ".sfx", "SoundId"}, {"MUSIC/", ".song", "MusicId"}};

const Folder* FolderOf(const std::string& name)
{
	// rfind with position 0 can match only at the very start, so this tests for a prefix.
	for (const Folder& f : kFolders)
		if (name.rfind(f.prefix, 0) == 0)
			return &f;
	return nullptr;
}

std::string EntryError(int line, const std::string& what)
{
	return "line " + std::to_string(line) + ": " + what;
}

std::string Quoted(const std::string& name)
{
	return "\"" + name + "\"";
}

std::string WhoLists(const SoundEntry& e)
{
	return e.bank.empty() ? "streamed sound " + Quoted(e.name)
	                      : "sound bank " + e.bank + ": " + Quoted(e.name);
}
} // namespace

std::string SourceOf(const std::string& name)
{
	const Folder* folder = FolderOf(name);
	// A name from neither folder comes back unchanged.
	return name + (folder ? folder->extension : "");
}

SoundIdsResult SoundIdHeader(const std::vector<SoundEntry>& entries,
                             const std::function<bool(const std::string&)>& hasSource,
                             const std::string& origin)
{
	SoundIdsResult result;
	// Per namespace: constant -> the first entry that gives it.
	std::map<std::string, std::map<std::string, const SoundEntry*>> constants;
	for (const SoundEntry& e : entries)
	{
		const Folder* folder = FolderOf(e.name);
		if (!folder)
		{
			result.errors.push_back(EntryError(e.line, WhoLists(e) + " is neither SFX/NAME nor MUSIC/NAME"));
			continue;
		}
		// Only the part after the folder names the constant: "SFX/m_click" gives M_CLICK. The cast
		// to unsigned char matters because toupper is undefined for negative values.
		std::string constant = e.name.substr(std::string(folder->prefix).size());
		for (char& c : constant)
			c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
		if (!toolfiles::IsIdName(constant))
		{
			result.errors.push_back(EntryError(e.line, WhoLists(e) + " gives no C name"));
			continue;
		}
		if (!hasSource(SourceOf(e.name)))
		{
			result.errors.push_back(EntryError(e.line, WhoLists(e) + " has no source " + SourceOf(e.name)));
			continue;
		}
		// emplace keeps the first entry. The same name in several banks is therefore accepted,
		// while "SFX/drip" and "SFX/DRIP" clash over DRIP. The stored pointers stay valid because
		// entries outlives the map.
		const auto [it, added] = constants[folder->nameSpace].emplace(constant, &e);
		if (!added && it->second->name != e.name)
			result.errors.push_back(EntryError(e.line, Quoted(e.name) + " and " + Quoted(it->second->name) +
			                                               " (line " + std::to_string(it->second->line) +
			                                               ") both give " + constant));
	}
	if (!result.errors.empty())
		return result;
	std::string& out = result.header;
	out = "#pragma once\n// Written by the build from " + origin + "; edit that file, not this one.\n";
	for (const Folder& f : kFolders)
	{
		out += "namespace " + std::string(f.nameSpace) + "\n{\n";
		// For a folder without entries, operator[] creates an empty map, so its namespace is still
		// written, just empty.
		for (const auto& [constant, entry] : constants[f.nameSpace])
			out += "inline constexpr const char* " + constant + " = " + Quoted(entry->name) + ";\n";
		out += "} // namespace " + std::string(f.nameSpace) + "\n";
	}
	result.ok = true;
	return result;
}
} // namespace soundids
