#pragma once
// Packs glyph images into one RGBA picture (rows left to right, a power-of-two
// height for the GL ES 1.1 texture) and writes it as PNG.
#include "GlyphBaker.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fontbank
{

class Atlas
{
public:
	struct Place
	{
		int x = 0, y = 0;
	};

	explicit Atlas(int width) : m_width(width) {}

	// Places every image in order; false when one is wider than the atlas.
	bool Pack(const std::vector<GlyphImage>& glyphs);

	const std::vector<Place>& Places() const { return m_places; }
	int Width() const { return m_width; }
	int Height() const { return m_height; }

	// Writes the packed images as an 8-bit RGBA PNG with no time stamp, so the
	// same glyphs always give the same bytes. False on a write error.
	bool WritePng(const std::vector<GlyphImage>& glyphs, const std::string& path) const;

private:
	static constexpr int kPadding = 2; // keeps filtered neighbours apart
	int m_width;
	int m_height = 0;
	std::vector<Place> m_places;
};

} // namespace fontbank
