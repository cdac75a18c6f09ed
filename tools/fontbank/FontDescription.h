#pragma once
// A font bank's readable description: which faces, size and colours to bake
// and which characters the bank holds. Parsed from a ".font" file.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fontbank
{

struct FontDescription
{
	std::string image;              // atlas file name written beside the bank
	std::vector<std::string> faces; // first is the main face, the rest fill gaps
	int size = 0;                   // pixel size of the em
	int outline = 0;                // ink border in pixels
	std::uint32_t fill = 0xFFFFFFFF;
	std::uint32_t ink = 0xFF1D1A24;
	int spacing = 0;                // pixels added to every advance
	int embolden = 0;               // pixels the strokes of faces not bold by design grow
	std::vector<char32_t> chars;    // in order of appearance, no duplicates
	std::map<int, char32_t> pinned; // frame index -> character
	bool coverTexts = false;        // must hold every character of the string sources
	int atlasWidth = 1024;
};

struct DescriptionResult
{
	bool ok = false;
	std::string error; // "LINE: message" when not ok
	FontDescription description;
};

// Parses a font description (see README.md).
DescriptionResult parseDescription(const std::string& text);

// Decodes UTF-8; false on a malformed sequence.
bool decodeUtf8(const std::string& bytes, std::u32string& out);

// Encodes one character as UTF-8.
std::string encodeUtf8(char32_t c);

} // namespace fontbank
