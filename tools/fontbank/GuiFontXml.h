#pragma once
// Writes baked glyphs as the engine GUI's image font: an XML file naming the
// glyph picture and, per character, its box in the picture and the pixels it
// reaches left of the pen (u) and adds after its image (o).
#include "Atlas.h"
#include "GlyphBaker.h"

#include <string>
#include <vector>

namespace fontbank
{

// The XML text (one character per glyph; fillers are left out).
std::u32string guiFontXml(const std::string& image, const std::vector<char32_t>& order,
                          const std::vector<GlyphImage>& glyphs, const Atlas& atlas);

// The text as UTF-32 little endian with its byte order mark: the engine's XML
// reader widens 8-bit files byte by byte, so UTF-8 would break non-ASCII glyphs.
std::string utf32LittleEndian(const std::u32string& text);

} // namespace fontbank
