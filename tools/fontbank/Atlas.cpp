/*
 * Arranges glyph images in rows and writes them out as one PNG. Pack must succeed before WritePng,
 * and both need the same glyph list in the same order: WritePng takes glyph i's position from
 * m_places[i] and the picture's height from Pack.
 */
#include "Atlas.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <png.h>

namespace fontbank
{

bool Atlas::Pack(const std::vector<GlyphImage>& glyphs)
{
	m_places.clear();
	int x = kPadding, y = kPadding, rowHeight = 0;
	for (const GlyphImage& g : glyphs)
	{
		// A glyph that does not fit with padding on both sides would not fit in a fresh row
		// either.
		if (g.width + 2 * kPadding > m_width)
			return false;
		// In a 64 wide atlas, a second glyph of width 30 would start at x 34 and need 34 + 30 + 2
		// = 66, so it opens a new row.
		if (x + g.width + kPadding > m_width)
		{
			x = kPadding;
			y += rowHeight + kPadding;
			rowHeight = 0;
		}
		m_places.push_back({x, y});
		x += g.width + kPadding;
		rowHeight = std::max(rowHeight, g.height);
	}
	const int used = y + rowHeight + kPadding;
	// Rounds up to a power of two: 70 used rows give a height of 128.
	m_height = 1;
	while (m_height < used)
		m_height *= 2;
	return true;
}

bool Atlas::WritePng(const std::vector<GlyphImage>& glyphs, const std::string& path) const
{
	std::vector<std::uint8_t> pixels(static_cast<std::size_t>(m_width) * m_height * 4, 0);
	for (std::size_t i = 0; i < glyphs.size(); ++i)
	{
		const GlyphImage& g = glyphs[i];
		for (int row = 0; row < g.height; ++row)
			for (int col = 0; col < g.width; ++col)
			{
				const std::uint32_t px = g.rgba[static_cast<std::size_t>(row) * g.width + col];
				std::uint8_t* d =
				    &pixels[(static_cast<std::size_t>(m_places[i].y + row) * m_width + m_places[i].x + col) *
				            4];
				// The lowest byte of a glyph pixel is red, the next ones green, blue and alpha.
				for (int k = 0; k < 4; ++k)
					d[k] = static_cast<std::uint8_t>(px >> (8 * k));
			}
	}
	FILE* f = std::fopen(path.c_str(), "wb");
	if (!f)
		return false;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	volatile bool ok = false; // set after setjmp
	if (png && info && setjmp(png_jmpbuf(png)) == 0)
	{
		png_init_io(png, f);
		png_set_IHDR(png, info, static_cast<png_uint_32>(m_width), static_cast<png_uint_32>(m_height), 8,
		             PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
		             PNG_FILTER_TYPE_DEFAULT);
		png_set_compression_level(png, 9);
		png_write_info(png, info);
		for (int row = 0; row < m_height; ++row)
			png_write_row(png, &pixels[static_cast<std::size_t>(row) * m_width * 4]);
		png_write_end(png, nullptr);
		ok = true;
	}
	png_destroy_write_struct(&png, &info);
	// fclose comes first so that the file is closed even after a libpng error; its result counts
	// because buffered data may fail to be written only then.
	return std::fclose(f) == 0 && ok;
}

} // namespace fontbank
