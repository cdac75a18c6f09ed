/*
 * Builds the XML of an image font and encodes it as UTF-32. Glyphs and atlas places are read in
 * step, one per character that is not a filler. The text stays in char32_t until the last step, so
 * a character outside ASCII needs no entity.
 */
#include "GuiFontXml.h"

#include <cstdint>

namespace fontbank
{
namespace
{

std::u32string widen(const std::string& ascii)
{
	return std::u32string(ascii.begin(), ascii.end());
}

// The value sits between double quotes, so a bare quote would end it early.
std::u32string attribute(char32_t c)
{
	switch (c)
	{
	case U'&':
		return U"&amp;";
	case U'<':
		return U"&lt;";
	case U'>':
		return U"&gt;";
	case U'"':
		return U"&quot;";
	default:
		return std::u32string(1, c);
	}
}

} // namespace

std::u32string guiFontXml(const std::string& image, const std::vector<char32_t>& order,
                          const std::vector<GlyphImage>& glyphs, const Atlas& atlas)
{
	std::u32string x = U"<?xml version=\"1.0\"?>\n<font type=\"bitmap\">\n";
	x += U"<Texture index=\"0\" filename=\"" + widen(image) + U"\" hasAlpha=\"true\"/>\n";
	// Counts glyphs, not frames: for the order a, 0, b the letter b is module 1.
	std::size_t module = 0;
	for (char32_t c : order)
	{
		if (c == 0)
			continue;
		const GlyphImage& g = glyphs[module];
		const Atlas::Place& p = atlas.Places()[module];
		++module;
		// The pen moves by u, draws the image and moves on by its width plus o:
		// u + width + o is the advance.
		const int overhang = g.advance - g.width - g.left;
		// Right and bottom are exclusive: x 3 with width 12 writes 15.
		x += U"<c c=\"" + attribute(c) + U"\" r=\"" +
		     widen(std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.x + g.width) +
		           ", " + std::to_string(p.y + g.height)) +
		     U"\" u=\"" + widen(std::to_string(g.left)) + U"\" o=\"" + widen(std::to_string(overhang)) +
		     U"\" i=\"0\"/>\n";
	}
	x += U"</font>\n";
	return x;
}

std::string utf32LittleEndian(const std::u32string& text)
{
	// The two zero bytes are appended apart, since a C string literal would end at the first one.
	std::string bytes = "\xFF\xFE";
	bytes.append(2, '\0');
	for (char32_t c : text)
		for (int shift = 0; shift < 32; shift += 8)
			bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(c) >> shift) & 0xFF));
	return bytes;
}

} // namespace fontbank
