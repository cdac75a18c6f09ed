#pragma once
// A game's pack of pictures and texts (splash, icon, name, second text,
// description, screenshot), and the index of the packs that come in the
// bundle's "textures" file.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct QPMPackContent
{
	std::vector<uint8_t> splash, icon, screenshot; // encoded images
	std::wstring name, secondText, description;
};

struct QPMPackIndexEntry
{
	std::string name; // at most 15 characters
	size_t offset = 0;
};

class QPMPack
{
public:
	// The pack at the offset of the file; without the splash when the game
	// is in no cover list. Null when an entry or text does not fit.
	static std::optional<QPMPackContent> Read(std::span<const uint8_t> file, size_t offset, bool withSplash);
	// Only the screenshot of the pack.
	static std::optional<std::vector<uint8_t>> ReadScreenshot(std::span<const uint8_t> file, size_t offset);
	// The index at the start of "textures"; null when it runs past the
	// file or an offset lies outside it.
	static std::optional<std::vector<QPMPackIndexEntry>> ReadIndex(std::span<const uint8_t> file);
	// The first entry of that name, or -1.
	static int Find(const std::vector<QPMPackIndexEntry>& index, const std::string& name);
};
