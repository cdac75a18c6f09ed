// Renders the engine's built-in GUI font: DejaVu Sans, monochrome, at the
// largest pixel size whose glyph boxes fit the fixed layout, followed by the
// skin's icons, as a 128 x 128 four-bit BMP with corner-marked glyph boxes.
// Writes a C++ source that defines the image bytes (and the BMP itself when
// a third argument is given).
#include "IconMasks.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr int ImageSize = 128;
constexpr int BoxHeight = 10;
constexpr int RowStep = 11;
constexpr int MinWidth = 2;
constexpr int MaxWidth = 9;
constexpr int GlyphCount = 247;
constexpr int CharacterGlyphs = 225; // codes 32 to 256
constexpr int RowCounts[] = {27, 21, 21, 27, 39, 26, 20, 21, 24, 17, 4};

// Palette indices.
enum : std::uint8_t
{
	Black = 0,
	LowerRight = 1,
	Background = 2,
	UpperLeft = 3,
	White = 4
};
const std::uint8_t Palette[5][3] = {{0, 0, 0}, {255, 0, 0}, {24, 255, 0}, {255, 255, 0}, {255, 255, 255}};

struct Glyph
{
	int width = MinWidth;
	// Ink rows x columns, row 0 at the box top; the top-left pixel holds the
	// box's corner marker and takes no ink.
	std::vector<std::uint8_t> ink = std::vector<std::uint8_t>(BoxHeight * MaxWidth, Background);
	void set(int x, int y, std::uint8_t c)
	{
		if (x >= 0 && x < width && y >= 0 && y < BoxHeight && !(x == 0 && y == 0))
			ink[y * MaxWidth + x] = c;
	}
};

bool isBar(unsigned code)
{
	return (code >= 127 && code <= 159) || code == 256;
}

// Renders the 225 character glyphs at a pixel size; false when the size breaks the layout.
bool renderCharacters(FT_Face face, int pixelSize, std::vector<Glyph>& glyphs)
{
	if (FT_Set_Pixel_Sizes(face, 0, pixelSize))
		return false;
	// Ascent and descent of the printable ASCII set decide the baseline.
	int ascent = 0;
	int descent = 0;
	for (unsigned code = 33; code < 127; ++code)
	{
		if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
			return false;
		const FT_GlyphSlot g = face->glyph;
		ascent = std::max(ascent, g->bitmap_top);
		descent = std::max(descent, static_cast<int>(g->bitmap.rows) - g->bitmap_top);
	}
	if (ascent + descent > BoxHeight)
		return false;
	// Spare rows go above the letters, where Latin-1 accents need them.
	const int baseline = BoxHeight - descent - (ascent + descent < BoxHeight ? 1 : 0);

	glyphs.assign(CharacterGlyphs, Glyph());
	for (int k = 0; k < CharacterGlyphs; ++k)
	{
		const unsigned code = 32 + static_cast<unsigned>(k);
		Glyph& out = glyphs[k];
		if (isBar(code))
		{
			out.width = MinWidth;
			for (int y = 1; y < BoxHeight; ++y)
				out.set(0, y, White);
			continue;
		}
		if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
			return false;
		const FT_GlyphSlot g = face->glyph;
		const int advance = static_cast<int>((g->advance.x + 32) >> 6);
		out.width = std::clamp(advance, MinWidth, MaxWidth);
		// Ink beyond the box (a negative bearing, a wide glyph) is clipped.
		for (unsigned row = 0; row < g->bitmap.rows; ++row)
			for (unsigned col = 0; col < g->bitmap.width; ++col)
			{
				const std::uint8_t byte = g->bitmap.buffer[row * g->bitmap.pitch + col / 8];
				if (byte & (0x80 >> (col % 8)))
					out.set(g->bitmap_left + static_cast<int>(col),
					        baseline - g->bitmap_top + static_cast<int>(row), White);
			}
	}
	return true;
}

void addIcons(std::vector<Glyph>& glyphs)
{
	for (const builtinfont::IconMask& mask : builtinfont::IconMasks)
	{
		Glyph g;
		g.width = static_cast<int>(std::string(mask.rows[0]).size());
		for (int y = 0; y < BoxHeight; ++y)
			for (int x = 0; x < g.width; ++x)
			{
				const char c = mask.rows[y][x];
				if (c == '#')
					g.set(x, y, White);
				else if (c == 'o')
					g.set(x, y, Black);
			}
		glyphs.push_back(g);
	}
}

// Places the boxes row by row; false when a row overflows the image.
bool layOut(const std::vector<Glyph>& glyphs, std::vector<std::uint8_t>& pixels)
{
	pixels.assign(ImageSize * ImageSize, Background);
	int k = 0;
	for (int row = 0; row < static_cast<int>(std::size(RowCounts)); ++row)
	{
		const int top = row * RowStep;
		int left = 0;
		for (int i = 0; i < RowCounts[row]; ++i, ++k)
		{
			const Glyph& g = glyphs[k];
			const int right = left + g.width;
			if (right >= ImageSize)
			{
				if (std::getenv("BUILTINFONT_DEBUG"))
					std::fprintf(stderr, "row %d overflows at box %d\n", row, i);
				return false;
			}
			for (int y = 0; y < BoxHeight; ++y)
				for (int x = 0; x < g.width; ++x)
					pixels[(top + y) * ImageSize + left + x] = g.ink[y * MaxWidth + x];
			pixels[top * ImageSize + left] = UpperLeft;
			pixels[(top + BoxHeight) * ImageSize + right] = LowerRight;
			left = right + 1;
		}
	}
	// The key colours follow the first box's marker on the top row.
	pixels[1] = LowerRight;
	pixels[2] = Background;
	return k == GlyphCount;
}

void put16(std::vector<std::uint8_t>& b, unsigned v)
{
	b.push_back(v & 0xFF);
	b.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& b, unsigned v)
{
	put16(b, v & 0xFFFF);
	put16(b, v >> 16);
}

std::vector<std::uint8_t> encodeBMP(const std::vector<std::uint8_t>& pixels)
{
	const unsigned paletteSize = 5 * 4;
	const unsigned dataOffset = 14 + 40 + paletteSize;
	const unsigned rowBytes = ImageSize / 2;
	const unsigned dataSize = rowBytes * ImageSize;
	std::vector<std::uint8_t> b;
	b.push_back('B');
	b.push_back('M');
	put32(b, dataOffset + dataSize);
	put32(b, 0);
	put32(b, dataOffset);
	put32(b, 40);
	put32(b, ImageSize);
	put32(b, ImageSize);
	put16(b, 1);
	put16(b, 4);
	put32(b, 0);
	put32(b, dataSize);
	put32(b, 2835);
	put32(b, 2835);
	put32(b, 5);
	put32(b, 5);
	for (const auto& c : Palette)
	{
		b.push_back(c[2]);
		b.push_back(c[1]);
		b.push_back(c[0]);
		b.push_back(0);
	}
	for (int y = ImageSize - 1; y >= 0; --y)
		for (int x = 0; x < ImageSize; x += 2)
			b.push_back(
			    static_cast<std::uint8_t>((pixels[y * ImageSize + x] << 4) | pixels[y * ImageSize + x + 1]));
	return b;
}
} // namespace

int main(int argc, char** argv)
{
	if (argc < 3)
	{
		std::fprintf(stderr, "usage: builtinfont FONT.ttf OUTPUT.cpp [OUTPUT.bmp]\n");
		return 2;
	}
	FT_Library library;
	FT_Face face;
	if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face))
	{
		std::fprintf(stderr, "builtinfont: cannot open %s\n", argv[1]);
		return 1;
	}

	std::vector<std::uint8_t> pixels;
	int chosen = 0;
	for (int size = 16; size >= 6 && !chosen; --size)
	{
		std::vector<Glyph> glyphs;
		if (!renderCharacters(face, size, glyphs))
			continue;
		addIcons(glyphs);
		if (layOut(glyphs, pixels))
			chosen = size;
	}
	FT_Done_Face(face);
	FT_Done_FreeType(library);
	if (!chosen)
	{
		std::fprintf(stderr, "builtinfont: no size fits the layout\n");
		return 1;
	}

	const std::vector<std::uint8_t> bmp = encodeBMP(pixels);
	std::ofstream out(argv[2], std::ios::binary);
	out << "// Generated by tools/builtinfont from DejaVu Sans at " << chosen << " pixels; do not edit.\n"
	    << "#include \"core/zovTypes.h\"\n\nnamespace zov::gui\n{\nextern const u8 BuiltInFontData[];\n"
	    << "extern const u32 BuiltInFontDataSize;\nconst u8 BuiltInFontData[] = {";
	for (size_t i = 0; i < bmp.size(); ++i)
		out << (i % 24 ? "" : "\n    ") << static_cast<unsigned>(bmp[i]) << ",";
	out << "\n};\nconst u32 BuiltInFontDataSize = " << bmp.size() << ";\n} // namespace zov::gui\n";
	if (!out)
		return 1;
	if (argc > 3)
	{
		std::ofstream image(argv[3], std::ios::binary);
		image.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
	}
	return 0;
}
