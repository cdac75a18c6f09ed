#pragma once
// Decides which character each frame of a font bank shows (pinned frames at
// their fixed indices, the rest in order) and writes the celpack manifest.
#include "Atlas.h"
#include "FontDescription.h"
#include "GlyphBaker.h"
#include "TextChars.h"

#include <string>
#include <vector>

namespace fontbank
{

// Character of each frame; 0 marks a filler frame that only keeps a pinned
// frame at its index. Characters of character sets that no face has are
// left out; a text or pinned character without a glyph is an error
// ("FILE:LINE: ..." for text characters, "FONT: ..." for pins).
bool frameOrder(const FontDescription& description, const TextChars& texts, const GlyphBaker& baker,
                const std::string& descriptionName, const std::string& bankName, std::vector<char32_t>& order,
                std::string& error);

// The celpack manifest of the baked glyphs: one module and one frame per
// glyph, the frame's description being its character and its bounds the
// glyph cell (advance by line height) the game measures.
std::string manifestText(const std::string& image, const std::string& descriptionName,
                         const std::vector<char32_t>& order, const std::vector<GlyphImage>& glyphs,
                         const Atlas& atlas);

} // namespace fontbank
