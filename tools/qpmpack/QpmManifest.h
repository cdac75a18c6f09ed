#pragma once
// The catalog's readable sources: games.txt (identity, games, their pack
// texts and country tables), strings/<lang>.txt and window.txt.
#include <array>
#include <map>
#include <string>
#include <vector>

namespace qpmpack
{
struct ManifestGame
{
	std::string code, demoCode, place;
	std::array<int, 4> priority{};
	// name, second, description (the first language's; "second.FR" and so on
	// for the others) and the tables
	std::map<std::string, std::string> fields;
};

struct Manifest
{
	std::string game, version;
	std::vector<std::string> langs;
	std::vector<ManifestGame> games;
	std::array<std::vector<std::u16string>, 6> texts;
	std::vector<std::string> window; // drawing name per record
};

// The key of a pack text in a language other than the first ("description.FR").
std::string TranslatedKey(const std::string& key, const std::string& lang);

// Reads the sources of the folder; false with a message naming the file and
// line, or the game whose pack text lacks a language.
bool ReadManifest(const std::string& folder, Manifest& out, std::string& error);
std::u16string Utf16(const std::string& utf8);
} // namespace qpmpack
