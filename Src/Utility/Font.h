#pragma once

// A bitmap font: draws and measures wide text with glyphs from a sprite bank
// (one frame per glyph, the frame description's first character naming it),
// with line breaks, break points, inline button symbols from a second bank,
// per-character colours and width-wrapped pages.
#include "3D/RenderFX.h"
#include "Utility/CelRect.h"
#include "Utility/CelbankManager.h"

#include <cstdarg>
#include <vector>

enum FontAlign
{
	FONT_ALIGN_LEFT = 0,
	FONT_ALIGN_CENTER = 1,
	FONT_ALIGN_RIGHT = 2
};

class Font
{
public:
	// One inline symbol: its key character, its frame in the symbol bank and size.
	struct symbol_st
	{
		wchar_t key = 0;
		int frame = 0;
		int width = 0;
		int height = 0;
	};

	static constexpr int BUCKETS = 256;
	static const zov::u32 font_colors[8];

	Font();
	~Font();
	Font(const Font&) = delete;
	Font& operator=(const Font&) = delete;

	bool LoadFont(const char* fileName);
	bool LoadSpecialSymbol(const char* fileName);
	void MapSpecialSymbol(const zov::u16* pairs, int count);
	void UnLoadFont();
	void UnLoadSpecialSymbol();
	bool IsLoaded() const { return static_cast<bool>(m_pSprite); }
	CelbankPtr GetSprite() const { return m_pSprite; }

	void SetFontColor(zov::u32 c);
	zov::u32 GetFontColor() const { return m_fontColor; }
	void SetScale(float s) { m_renderFX.SetScale(s, s); }
	float GetScale() const { return m_renderFX.GetScaleX(); }
	void SetGap(int gap) { m_gap = gap; }
	void SetMinLineHeight(int h) { m_minLineHeight = h; }
	void SetTwoTexture(bool on) { m_twoTexture = on; }
	RenderFX& GetRenderFX() { return m_renderFX; }

	int FontMap(wchar_t c) const;
	int GetFrameWidth(int frame) const;
	int GetFrameHeight(int frame) const;
	int GetCharWidth(wchar_t c) const { return GetFrameWidth(FontMap(c)); }
	int GetCharHeight(wchar_t c) const;
	int GetDefaultCharHeight() const;
	int GetGap() const;
	bool GetSpecialSymbol(wchar_t key, symbol_st* out) const;
	// escape points after the "%"; false for an escape that is not valid.
	bool GetSpecialSymbolWidthHeight(const wchar_t* escape, int& width, int& height) const;

	void DrawChar(wchar_t c, int x, int y, int align, int* outWidth);
	void DrawText(const wchar_t* text, int x, int y, int align, int length = -1,
	              const int* colourIndices = nullptr, int colourCount = 0);
	bool GetLinesWidthHeight(const wchar_t* text, int* outWidth, int* outHeight) const;
	void GetOneLineInWidth(const wchar_t* text, int length, int maxWidth, int* outCount, int* outRowHeight,
	                       int* outLineWidth) const;
	void DrawOneLineInWidth(const wchar_t* text, int x, int y, int length, int maxWidth, int align,
	                        int* outCount, int* outRowHeight);
	void DrawPage(const wchar_t* text, int x, int y, int align, int maxWidth, int maxHeight, int* outCount);
	int GetPageRow(const wchar_t* text, int maxWidth) const;
	// How far DrawPage moves down over the whole text: each row's own height
	// (its tallest glyph) and the spacing, where a next text would begin.
	int GetPageHeight(const wchar_t* text, int maxWidth) const;

	// Formats into buffer, never writing more than capacity characters with the
	// terminating 0; answers the characters written.
	static int Vswprintf(wchar_t* buffer, int capacity, const wchar_t* format, ...);

private:
	// The glyph frame's first rectangle, or its bounding box when it has none;
	// false for a frame the bank does not have.
	bool GetGlyphRect(int frame, CelRect& r) const;
	void SetFontTable();
	void ResetDrawSettings();
	bool DrawSpecialSymbol(const wchar_t* escape, float x, float y, int flags, const RenderFX* settings,
	                       int* outWidth);
	// Draws one line of DrawText; answers the characters it used.
	int DrawOneLine(const wchar_t* text, int x, int y, int align, int length, const int* colourIndices,
	                int colourCount, int* outRowHeight);
	void PaintGlyph(int frame, float x, float y);
	void SetDrawColor(zov::u32 c);

	CelbankPtr m_pSprite;
	CelbankPtr m_pSpecialSymbolSprite;
	bool m_flag = false;
	bool m_twoTexture = false;
	zov::u32 m_fontColor = 0xFFFFFFFF;
	int m_minLineHeight = 40;
	int m_gap = 0;
	int m_lineExtra = 3;
	wchar_t m_newline = L'#';
	wchar_t m_skip = L'|';
	wchar_t m_escape = L'%';
	RenderFX m_renderFX;
	std::vector<std::pair<zov::u16, zov::u16>> m_buckets[BUCKETS];
	std::vector<symbol_st> m_specialSymbols;
};
