#pragma once

// Owns one font per font type, loads each on first request and hands out the
// Japanese font for the two main text fonts while the language is Japanese.
#include "Common/Singleton.h"
#include "Utility/Font.h"

#include <memory>

enum FontType
{
	FONT_M = 0,
	FONT_T = 1,
	FONT_SPACE_NUMBERS = 2,
	FONT_JP = 3,
	FONT_FREE = 4,
	FONT_TYPE_COUNT = 6
};

class FontManager : public Singleton<FontManager>
{
public:
	FontManager() = default;
	~FontManager() override = default;

	bool AddFont(int type);
	Font* GetFont(int type);
	Font* GetFontEn(int type);
	bool LoadAllFonts();
	void Destory();

	static const char* GetFontFile(int type);

private:
	// Loads the glyph bank and, when given, the inline button symbols.
	static bool LoadInto(Font& font, const char* file, bool withSymbols);

	std::unique_ptr<Font> m_fonts[FONT_TYPE_COUNT];
};
