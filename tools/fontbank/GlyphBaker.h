#pragma once
// Renders glyphs with FreeType: white-ish fill over an ink outline, in cells
// of one line height so every glyph shares the baseline.
#include "FontDescription.h"

#include <cstdint>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace fontbank
{

struct GlyphImage
{
	char32_t c = 0;
	int advance = 0;                 // cell width: what the game measures
	int left = 0;                    // pixels reaching left of the cell (<= 0)
	int width = 0;                   // pixel width of the image, >= 1
	int height = 0;                  // the line height
	std::vector<std::uint32_t> rgba; // width * height, 0xAABBGGRR
};

class GlyphBaker
{
public:
	GlyphBaker() = default;
	~GlyphBaker();
	GlyphBaker(const GlyphBaker&) = delete;
	GlyphBaker& operator=(const GlyphBaker&) = delete;

	// Opens the description's faces (paths as given). False with a message on failure.
	bool Open(const FontDescription& description, const std::vector<std::string>& facePaths,
	          std::string& error);

	// Whether one of the faces has a glyph for c.
	bool Has(char32_t c) const;

	// Renders c (which must be Has(c)). False on a FreeType error.
	bool Bake(char32_t c, GlyphImage& out, std::string& error) const;

	int LineHeight() const { return m_lineHeight; }

private:
	FT_Library m_library = nullptr;
	std::vector<FT_Face> m_faces;
	FontDescription m_description;
	int m_ascender = 0;
	int m_lineHeight = 0;
};

} // namespace fontbank
