#pragma once
// Writers of the catalog's file formats: identity, configuration, resource
// container, string pack, packs and their index, demo data. The qpmpack tool
// builds the game's catalog data with them; the tests build their fixtures.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qpmpack
{
using Bytes = std::vector<uint8_t>;

// One game of a configuration; tables are "FR:4;DE:5;" texts in the order
// review count, rating, demo review count, demo rating, demo price, price.
struct ConfigGame
{
	std::string code;
	std::string demoCode = "XXXX";
	std::array<int32_t, 4> priority{1, 1, 1, 1};
	std::array<std::string, 6> tables;
	std::string md5 = std::string(32, '0');
	std::string url;
	std::string fileName;
};

// A pack's entries; the screenshot may instead refer to the icon's entry.
struct PackContent
{
	Bytes splash, icon, screenshot;
	std::u16string name, secondText, description;
	bool screenshotRefersToIcon = false;
};

Bytes Identity(const std::string& game, const std::string& version, const std::vector<std::string>& langs);
Bytes Config(const std::vector<ConfigGame>& games, const std::string& version = "v1.4.0");
Bytes Container(const std::vector<Bytes>& blobs);
// 51 texts for each of six languages.
Bytes StringsBar(const std::array<std::vector<std::u16string>, 6>& texts);
// A pack written at base (its position in the file it will be part of).
Bytes Pack(const PackContent& pack, size_t base = 0);
// "textures": the index, then the packs.
Bytes Textures(const std::vector<std::pair<std::string, PackContent>>& packs);
// "window": records of a 32-bit length and the bytes.
Bytes Records(const std::vector<Bytes>& records);
// "demodata": per demo game its files (name, data) in order.
Bytes DemoData(const std::vector<std::vector<std::pair<std::string, Bytes>>>& games);
std::string Md5Hex(const Bytes& bytes);
} // namespace qpmpack
