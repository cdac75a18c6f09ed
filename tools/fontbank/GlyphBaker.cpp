/*
 * Turns characters into RGBA cells with FreeType. Open loads the faces and derives the shared
 * ascender and line height from the first one, and Bake relies on both. Bake takes the first face
 * that has the character, renders the fill and an optional stroked border as two coverage maps
 * through blit, then mixes them into straight-alpha pixels. The faces and the library stay owned
 * by the baker until its destructor runs.
 */
#include "GlyphBaker.h"

#include <algorithm>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace fontbank
{

namespace
{

// Coverage of a rendered glyph bitmap placed in a cell whose origin (pen,
// baseline) sits at (penX, baseY); pixels outside the cell rows are dropped.
void blit(const FT_BitmapGlyph g, int penX, int baseY, int cellLeft, int width, int height,
          std::vector<std::uint8_t>& cover)
{
	const FT_Bitmap& b = g->bitmap;
	for (unsigned row = 0; row < b.rows; ++row)
	{
		const int y = baseY - g->top + static_cast<int>(row);
		// Only rows can fall outside: Bake widens the cell to the bitmaps' columns but keeps the
		// height at the line height.
		if (y < 0 || y >= height)
			continue;
		for (unsigned col = 0; col < b.width; ++col)
		{
			const int x = penX + g->left + static_cast<int>(col) - cellLeft;
			if (x < 0 || x >= width)
				continue;
			const std::uint8_t v = b.buffer[row * b.pitch + col];
			std::uint8_t& d = cover[static_cast<std::size_t>(y) * width + x];
			d = std::max(d, v);
		}
	}
}

} // namespace

GlyphBaker::~GlyphBaker()
{
	// Faces go before the library, because FT_Done_FreeType releases the faces it still holds and
	// a later FT_Done_Face would touch freed memory.
	for (FT_Face f : m_faces)
		FT_Done_Face(f);
	if (m_library)
		FT_Done_FreeType(m_library);
}

bool GlyphBaker::Open(const FontDescription& description, const std::vector<std::string>& facePaths,
                      std::string& error)
{
	m_description = description;
	if (FT_Init_FreeType(&m_library) != 0)
	{
		error = "cannot start FreeType";
		return false;
	}
	for (const std::string& path : facePaths)
	{
		FT_Face face = nullptr;
		if (FT_New_Face(m_library, path.c_str(), 0, &face) != 0)
		{
			error = "cannot open font " + path;
			return false;
		}
		// Stored before scaling, so the destructor releases the face even when the size is
		// refused.
		m_faces.push_back(face);
		if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(description.size)) != 0)
		{
			error = "font " + path + " cannot be scaled";
			return false;
		}
	}
	// The first face alone sets the line, so facePaths must not be empty. Metrics are in 1/64
	// pixel and round up: an ascender of 1104 (17.25 pixels) gives 18.
	const FT_Size_Metrics& m = m_faces.front()->size->metrics;
	m_ascender = static_cast<int>((m.ascender + 63) >> 6);
	const int descender = static_cast<int>((-m.descender + 63) >> 6);
	m_lineHeight = m_ascender + descender + 2 * description.outline;
	return true;
}

bool GlyphBaker::Has(char32_t c) const
{
	for (FT_Face f : m_faces)
		if (FT_Get_Char_Index(f, c) != 0)
			return true;
	return false;
}

bool GlyphBaker::Bake(char32_t c, GlyphImage& out, std::string& error) const
{
	FT_Face face = nullptr;
	FT_UInt index = 0;
	// The order of the faces is their priority; index 0 is FreeType's mark for a missing
	// character.
	for (FT_Face f : m_faces)
		if ((index = FT_Get_Char_Index(f, c)) != 0)
		{
			face = f;
			break;
		}
	if (!face || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0)
	{
		error = "cannot load the glyph";
		return false;
	}
	// A light face drawn beside a bold one thickens its strokes to match it.
	int grown = 0;
	// The strength is in 1/64 pixel, so embolden 2 passes 128. When a condition fails, grown stays
	// 0 and the advance is not widened.
	if (m_description.embolden > 0 && !(face->style_flags & FT_STYLE_FLAG_BOLD) &&
	    face->glyph->format == FT_GLYPH_FORMAT_OUTLINE &&
	    FT_Outline_Embolden(&face->glyph->outline, m_description.embolden * 64) == 0)
		grown = m_description.embolden;
	// Copied after the emboldening, so that the border below follows the thickened shape.
	FT_Glyph fill = nullptr;
	if (FT_Get_Glyph(face->glyph, &fill) != 0)
	{
		error = "cannot copy the glyph";
		return false;
	}
	FT_Glyph border = nullptr;
	if (m_description.outline > 0 && fill->format == FT_GLYPH_FORMAT_OUTLINE)
	{
		FT_Stroker stroker = nullptr;
		FT_Stroker_New(m_library, &stroker);
		FT_Stroker_Set(stroker, m_description.outline * 64, FT_STROKER_LINECAP_ROUND,
		               FT_STROKER_LINEJOIN_ROUND, 0);
		// The stroke replaces the glyph it is given, so it works on a copy and leaves the fill
		// intact.
		FT_Glyph_Copy(fill, &border);
		FT_Glyph_StrokeBorder(&border, stroker, 0, 1);
		FT_Stroker_Done(stroker);
		FT_Glyph_To_Bitmap(&border, FT_RENDER_MODE_NORMAL, nullptr, 1);
	}
	const int advance = static_cast<int>((face->glyph->advance.x + 32) >> 6) + grown;
	FT_Glyph_To_Bitmap(&fill, FT_RENDER_MODE_NORMAL, nullptr, 1);

	const int penX = m_description.outline;
	const int baseY = m_description.outline + m_ascender;
	out.c = c;
	out.advance = std::max(1, advance + 2 * m_description.outline + m_description.spacing);
	out.height = m_lineHeight;
	// The image covers at least the advance and widens for overhangs: with outline 2, a bitmap
	// left of -3 starts at -1, so lo becomes -1.
	int lo = 0, hi = out.advance;
	for (FT_Glyph g : {fill, border})
	{
		if (!g)
			continue;
		const auto* b = reinterpret_cast<FT_BitmapGlyph>(g);
		lo = std::min(lo, penX + b->left);
		hi = std::max(hi, penX + b->left + static_cast<int>(b->bitmap.width));
	}
	out.left = lo;
	out.width = hi - lo;
	std::vector<std::uint8_t> fc(static_cast<std::size_t>(out.width) * out.height, 0);
	std::vector<std::uint8_t> bc(fc.size(), 0);
	blit(reinterpret_cast<FT_BitmapGlyph>(fill), penX, baseY, lo, out.width, out.height, fc);
	if (border)
		blit(reinterpret_cast<FT_BitmapGlyph>(border), penX, baseY, lo, out.width, out.height, bc);
	FT_Done_Glyph(fill);
	if (border)
		FT_Done_Glyph(border);

	// Fill painted over the ink, straight alpha.
	out.rgba.assign(fc.size(), 0);
	for (std::size_t i = 0; i < fc.size(); ++i)
	{
		const unsigned f = fc[i], s = bc[i];
		// The ink shows only where the fill leaves room: f 128 and s 255 give a 255, and white
		// over black then gives 128 per channel.
		const unsigned a = f + s * (255 - f) / 255;
		if (a == 0)
			continue;
		std::uint32_t px = a << 24;
		for (int shift = 0; shift < 24; shift += 8)
		{
			// Swaps the channel order: an opaque fill of 0xFFFF8000 is stored as 0xFF0080FF.
			const unsigned fv = (m_description.fill >> (16 - shift)) & 0xFF; // RGB from #RRGGBB
			const unsigned iv = (m_description.ink >> (16 - shift)) & 0xFF;
			const unsigned v = (fv * f + iv * s * (255 - f) / 255 + a / 2) / a;
			px |= std::min(v, 255u) << shift;
		}
		out.rgba[i] = px;
	}
	return true;
}

} // namespace fontbank
