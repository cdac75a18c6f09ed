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
	std::map<std::string, std::string> fields; // name, second, description and the tables
};

struct Manifest
{
	std::string game, version;
	std::vector<std::string> langs;
	std::vector<ManifestGame> games;
	std::array<std::vector<std::u16string>, 6> texts;
	std::vector<std::string> window; // drawing name per record
};

// Reads the sources of the folder; false with a message naming the file and line.
bool ReadManifest(const std::string& folder, Manifest& out, std::string& error);
std::u16string Utf16(const std::string& utf8);
} // namespace qpmpack
