/*
 * Turns wide text into painted frames or into measurements, with FontMap choosing the frame for a
 * character and GetFrameWidth its advance. There are two kinds of layout: DrawText and
 * GetLinesWidthHeight start a row only at the newline mark, while DrawPage, GetPageRow and
 * GetPageHeight wrap through GetOneLineInWidth, where that mark is just a break point. Widths
 * depend on the scale in m_renderFX, so set it before measuring as well as before drawing. A glyph
 * bank must be loaded before GetGap or a frame size is asked for, because both assert it.
 */
#include "Utility/Font.h"

#include "3D/Graphics.h"
#include "Game/Root.h"
#include "Utility/WidePrintf.h"
#include "core/zovAssert.h"
#include "video/EMaterialTypes.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

const zov::u32 Font::font_colors[8] = {0xFFFA69B7, 0xFF00A9F7, 0xFFE33131, 0xFFFDEE41,
                                       0xFFF5EFE5, 0xFF57DC01, 0xFFAE33F5, 0xFFFD8F01};

namespace
{
constexpr int kFontMaterialType = 28; // "VK Font"

CelbankPtr TakeBank(const char* fileName)
{
	CelbankManager* cache = CelbankManager::GetSingletonPtr();
	// The file name doubles as the cache name, so fonts that use one file share one bank. The
	// lookup has to come first because CreateCelbank refuses a name that is already cached.
	CelbankPtr bank = cache->GetCelbank(fileName);
	if (!bank)
		bank = cache->CreateCelbank(fileName, fileName, true);
	return bank;
}

int TextLength(const wchar_t* text, int length)
{
	return length < 0 ? static_cast<int>(std::wcslen(text)) : length;
}

// Kana, kanji and full-width forms, where a row may end before any
// character but the marks that close a phrase.
bool BreaksBefore(wchar_t c)
{
	const bool japanese = (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
	return japanese &&
	       std::wcschr(L"\u3001\u3002\u300D\u300F\uFF09\uFF01\uFF1F\u30FC\u3063\u30C3\u3083\u30E3", c) ==
	           nullptr;
}
} // namespace

Font::Font()
{
	ResetDrawSettings();
}

Font::~Font() = default;

void Font::ResetDrawSettings()
{
	m_renderFX.Reset();
}

bool Font::LoadFont(const char* fileName)
{
	// The old bank goes before the new one is tried, so a failed load leaves the font without
	// glyphs. The symbol bank is not touched.
	if (m_pSprite)
		UnLoadFont();
	CelbankPtr bank = TakeBank(fileName);
	// At least one frame is required because FontMap falls back to frame 0.
	if (!bank || bank->GetNumberOfFrames() == 0)
		return false;
	m_pSprite = bank;
	SetFontTable();
	ResetDrawSettings();
	return true;
}

bool Font::LoadSpecialSymbol(const char* fileName)
{
	if (!m_pSpecialSymbolSprite)
		m_pSpecialSymbolSprite = TakeBank(fileName);
	return static_cast<bool>(m_pSpecialSymbolSprite);
}

void Font::MapSpecialSymbol(const zov::u16* pairs, int count)
{
	ZOV_ASSERT(m_pSpecialSymbolSprite);
	// Each call replaces the whole mapping. The count is in pairs, so the array must hold twice as
	// many values.
	m_specialSymbols.clear();
	for (int i = 0; i < count; ++i)
	{
		symbol_st s;
		s.key = pairs[2 * i];
		s.frame = pairs[2 * i + 1];
		if (s.frame < m_pSpecialSymbolSprite->GetNumberOfFrames())
		{
			const CelRect r = m_pSpecialSymbolSprite->GetFrameBoundingRect(s.frame, 0);
			s.width = r.right - r.left;
			s.height = r.bottom - r.top;
		}
		else
			s.frame = -1; // the bank lacks it: the key stays unknown
		if (s.frame >= 0)
			m_specialSymbols.push_back(s);
	}
}

void Font::UnLoadFont()
{
	m_pSprite.reset();
	for (auto& b : m_buckets)
		b.clear();
	m_flag = false;
	m_twoTexture = false;
	ResetDrawSettings();
}

void Font::UnLoadSpecialSymbol()
{
	m_pSpecialSymbolSprite.reset();
	m_specialSymbols.clear();
}

void Font::SetFontColor(zov::u32 c)
{
	// Remembers the colour as well as applying it. SetDrawColor alone leaves m_fontColor as it
	// was, which lets DrawOneLine colour single characters and then return to the font's own
	// colour.
	m_fontColor = c;
	SetDrawColor(c);
}

void Font::SetDrawColor(zov::u32 c)
{
	m_renderFX.SetColors(c, c, c, c);
}

void Font::SetFontTable()
{
	for (auto& b : m_buckets)
		b.clear();
	const int frames = m_pSprite->GetNumberOfFrames();
	for (int f = 0; f < frames; ++f)
	{
		const zov::u16 c = static_cast<zov::u16>(m_pSprite->GetFrameDesc(f)[0] & 0xFFFF);
		// The low byte picks the bucket: 0x0041 and 0x3041 both land in bucket 0x41, so the full
		// code is stored and compared too. If two frames name the same character, the later frame
		// wins.
		auto& bucket = m_buckets[c % BUCKETS];
		auto it = std::find_if(bucket.begin(), bucket.end(), [c](const auto& p) { return p.first == c; });
		if (it != bucket.end())
			it->second = static_cast<zov::u16>(f);
		else
			bucket.push_back({c, static_cast<zov::u16>(f)});
	}
}

// Looks up the frame for a character, falling back to the question mark and, if the bank lacks
// that as well, to frame 0. The recursion is therefore at most one level deep. The fixed quote
// frames of the two named banks are tested first and so take precedence over the table.
int Font::FontMap(wchar_t c) const
{
	if (!m_pSprite)
		return 0;
	const char* name = m_pSprite->GetSpriteName();
	if (std::strcmp(name, "data/2d/font_t.celpack") == 0 && c == L'"')
		return 178;
	if (std::strcmp(name, "data/2d/jpfont.celpack") == 0)
	{
		if (c == L'"')
			return 488;
		if (c == L'\'')
			return 489;
	}
	// Characters outside 16 bits (and negative ones from sign-extended text) have no glyph.
	if (c >= 0 && c <= 0xFFFF)
	{
		for (const auto& p : m_buckets[c % BUCKETS])
			if (p.first == c)
				return p.second;
	}
	return c == L'?' ? 0 : FontMap(L'?');
}

bool Font::GetGlyphRect(int frame, CelRect& r) const
{
	ZOV_ASSERT(m_pSprite);
	if (frame < 0 || frame >= m_pSprite->GetNumberOfFrames())
		return false;
	if (!m_pSprite->GetFrameRect(r, frame, 0, 0))
		r = m_pSprite->GetFrameBoundingRect(frame, 0);
	return true;
}

int Font::GetFrameWidth(int frame) const
{
	CelRect r;
	if (!GetGlyphRect(frame, r))
		return 0;
	// Widths round to the nearest pixel while heights are cut off: a side of 21 at a total scale
	// of 0.75 is 15.75, which gives 16 as a width but 15 as a height.
	return static_cast<int>((r.right - r.left) * m_renderFX.GetScaleX() * m_pSprite->GetScaleX() + 0.5f);
}

int Font::GetFrameHeight(int frame) const
{
	CelRect r;
	if (!GetGlyphRect(frame, r))
		return 0;
	return static_cast<int>((r.bottom - r.top) * m_renderFX.GetScaleY() * m_pSprite->GetScaleY());
}

int Font::GetCharHeight(wchar_t c) const
{
	// Low glyphs such as a full stop still count as m_minLineHeight tall, which keeps rows of
	// small characters from collapsing.
	return std::max(GetFrameHeight(FontMap(c)), m_minLineHeight);
}

int Font::GetDefaultCharHeight() const
{
	ZOV_ASSERT(m_pSprite);
	return m_pSprite->GetModuleHeight(0);
}

int Font::GetGap() const
{
	ZOV_ASSERT(m_pSprite);
	// The gap is set in unscaled units and cut to whole pixels here: a gap of 5 at scale 0.5
	// advances 2.
	return static_cast<int>(m_gap * m_renderFX.GetScaleX() * m_pSprite->GetScaleX());
}

bool Font::GetSpecialSymbol(wchar_t key, symbol_st* out) const
{
	ZOV_ASSERT(out);
	if (key == 0)
		return false;
	for (const symbol_st& s : m_specialSymbols)
		if (s.key == key)
		{
			*out = s;
			return true;
		}
	return false;
}

// Decides whether the text after the escape mark forms a code, and how much room it takes. C and S
// codes take none, K codes take the size of their mapped symbol. A code is three characters long
// with the mark, and callers step over all three; on false they treat the mark as an ordinary
// glyph.
bool Font::GetSpecialSymbolWidthHeight(const wchar_t* escape, int& width, int& height) const
{
	if (!m_pSpecialSymbolSprite || !escape || m_specialSymbols.empty())
		return false;
	switch (escape[0])
	{
	case L'C':
	case L'c':
	case L'S':
	case L's':
		// The code character must exist: the escape skips it.
		if (escape[1] == 0)
			return false;
		width = height = 0;
		return true;
	case L'K':
	case L'k':
	{
		symbol_st s;
		if (!GetSpecialSymbol(escape[1], &s))
			return false;
		width = s.width;
		height = s.height;
		return true;
	}
	default:
		return false;
	}
}

bool Font::DrawSpecialSymbol(const wchar_t* escape, float x, float y, int flags, const RenderFX* settings,
                             int* outWidth)
{
	if (!m_pSpecialSymbolSprite || m_specialSymbols.empty() || !escape || escape[0] == 0 || escape[1] == 0)
		return false;
	symbol_st s;
	if (!GetSpecialSymbol(escape[1], &s))
		return false;
	switch (escape[0])
	{
	case L'C':
	case L'c':
	case L'S':
	case L's':
		return true;
	case L'K':
	case L'k':
	{
		if (outWidth)
			*outWidth = s.width;
		// Centres the symbol on the height of a capital H. With a height of 40, a symbol 50 tall
		// drawn at y 100 starts at 95.
		const int h = m_pSprite ? GetCharHeight(L'H') : 0;
		m_pSpecialSymbolSprite->PaintFrame(s.frame, static_cast<float>(static_cast<int>(x)),
		                                   static_cast<float>(static_cast<int>(y - (s.height - h) / 2)),
		                                   flags, settings);
		return true;
	}
	default:
		return false;
	}
}

void Font::PaintGlyph(int frame, float x, float y)
{
	Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
	// The material has to be set up before PaintFrame and the mode put back after it, or later
	// drawing would inherit the texture-only mode. Without a Graphics object the glyph is painted
	// with no such setup.
	if (m_twoTexture && g)
	{
		g->m_materialMode = Graphics::MATERIAL_MODE_TEXTURE_ONLY;
		g->m_material.setTexture(0, m_pSprite->GetTex(0));
		g->m_material.setTexture(1, m_pSprite->GetTex(1));
		g->m_material.setMaterialType(static_cast<zov::video::E_MATERIAL_TYPE>(kFontMaterialType));
	}
	m_pSprite->PaintFrame(frame, x, y, 0, &m_renderFX);
	if (m_twoTexture && g)
		g->m_materialMode = Graphics::MATERIAL_MODE_FRESH;
}

void Font::DrawChar(wchar_t c, int x, int y, int align, int* outWidth)
{
	// The two marks have no glyph of their own here and report a width of 0, so a caller that
	// advances by outWidth stays in place.
	if (c == m_newline || c == m_skip || !m_pSprite)
	{
		if (outWidth)
			*outWidth = 0;
		return;
	}
	const int frame = FontMap(c);
	const int w = GetFrameWidth(frame);
	if (outWidth)
		*outWidth = w;
	if (align == FONT_ALIGN_RIGHT)
		x -= w;
	else if (align == FONT_ALIGN_CENTER)
		x -= w / 2;
	PaintGlyph(frame, static_cast<float>(x), static_cast<float>(y));
}

// Measures text as it stands, without wrapping. A row starts at the minimum height and grows when
// a taller glyph appears, with the extra spacing added: a glyph of 50 over the default 40 makes
// the row 53. Empty text is 0 wide and one minimum row high.
bool Font::GetLinesWidthHeight(const wchar_t* text, int* outWidth, int* outHeight) const
{
	if (!text || !m_pSprite)
		return false;
	const int gap = GetGap();
	int widest = 0, lineW = 0, lineH = m_minLineHeight, total = 0;
	auto add = [&](int w, int h)
	{
		lineW += w + gap;
		if (h > lineH)
			lineH = h + m_lineExtra;
	};
	for (const wchar_t* p = text; *p; ++p)
	{
		int w, h;
		if (*p == m_skip)
			continue;
		if (*p == m_newline)
		{
			widest = std::max(widest, lineW);
			total += lineH;
			lineW = 0;
			lineH = m_minLineHeight;
		}
		else if (*p == m_escape && GetSpecialSymbolWidthHeight(p + 1, w, h))
		{
			add(w, h);
			p += 2;
		}
		else
			add(GetCharWidth(*p), GetCharHeight(*p));
	}
	widest = std::max(widest, lineW);
	// Each glyph added a gap after itself, so the last one is taken off: widths 10 and 12 with gap
	// 2 add up to 26 and give 24.
	if (outWidth)
		*outWidth = widest > 0 ? widest - gap : widest;
	if (outHeight)
		*outHeight = total + lineH;
	return true;
}

// Works in two passes, since centring and right alignment need the row's width before the first
// glyph is painted. The first pass measures up to the newline mark and counts the characters, the
// second paints exactly those. Both must recognise escapes alike, or the painted row would no
// longer match its measured width.
int Font::DrawOneLine(const wchar_t* text, int x, int y, int align, int length, const int* colourIndices,
                      int colourCount, int* outRowHeight)
{
	const int gap = GetGap();
	int lineW = 0, lineH = m_minLineHeight, used = 0;
	while (used < length)
	{
		const wchar_t c = text[used];
		int w, h;
		if (c == m_newline)
		{
			// The mark counts as used although it is not painted, so the next row starts behind
			// it.
			++used;
			break;
		}
		if (c == m_skip)
		{
			++used;
			continue;
		}
		if (c == m_escape && used + 2 < length && GetSpecialSymbolWidthHeight(text + used + 1, w, h))
		{
			lineW += w + gap;
			lineH = std::max(lineH, h);
			used += 3;
			continue;
		}
		lineW += GetCharWidth(c) + gap;
		lineH = std::max(lineH, GetCharHeight(c));
		++used;
	}
	const int width = lineW - gap;
	float cx = static_cast<float>(x);
	if (align == FONT_ALIGN_CENTER)
		cx -= width / 2;
	else if (align == FONT_ALIGN_RIGHT)
		cx -= width;

	const zov::u32 saved = m_fontColor;
	for (int i = 0; i < used; ++i)
	{
		const wchar_t c = text[i];
		if (colourIndices && colourCount > 0)
		{
			// The index is the character's position in this row, marks and escape characters
			// included, and it wraps round: with 3 colours, position 4 takes entry 1. An entry
			// outside 0 to 7 keeps the colour in force.
			const int k = colourIndices[i % colourCount];
			if (k >= 0 && k < 8)
				SetDrawColor(font_colors[k]);
		}
		if (c == m_newline || c == m_skip)
			continue;
		int w, h;
		if (c == m_escape && i + 2 < used && GetSpecialSymbolWidthHeight(text + i + 1, w, h))
		{
			int drawn = 0;
			DrawSpecialSymbol(text + i + 1, cx, static_cast<float>(y), 0, nullptr, &drawn);
			cx += w + gap;
			i += 2;
			continue;
		}
		const int frame = FontMap(c);
		PaintGlyph(frame, cx, static_cast<float>(y));
		cx += GetFrameWidth(frame) + gap;
	}
	SetDrawColor(saved);
	if (outRowHeight)
		*outRowHeight = lineH;
	return used;
}

void Font::DrawText(const wchar_t* text, int x, int y, int align, int length, const int* colourIndices,
                    int colourCount)
{
	if (!m_pSprite || !text)
		return;
	length = TextLength(text, length);
	int used = 0;
	while (used < length)
	{
		int rowHeight = 0;
		const int n =
		    DrawOneLine(text + used, x, y, align, length - used, colourIndices, colourCount, &rowHeight);
		ZOV_ASSERT(rowHeight > 0);
		// A row that used nothing would repeat for ever, so the loop ends there.
		if (n <= 0)
			break;
		used += n;
		y += rowHeight;
	}
}

// Finds how many characters fit in one row. The width up to the last break point is held in
// committed, the width since then in word, and breakAt is the index of that break point. With
// glyphs 10 wide, no gap and maxWidth 60, "aaa bbb ccc" reaches 30 + 40 at the second space, so
// the row goes back to the first space: 4 characters, 30 wide.
void Font::GetOneLineInWidth(const wchar_t* text, int length, int maxWidth, int* outCount, int* outRowHeight,
                             int* outLineWidth) const
{
	const int gap = GetGap();
	int committed = 0, word = 0, rowH = m_minLineHeight;
	int breakAt = -1;
	int count = -1, lineWidth = 0;
	auto addGlyph = [&](wchar_t c)
	{
		word += GetCharWidth(c) + gap;
		const int h = GetCharHeight(c);
		if (h > rowH)
			rowH = h + m_lineExtra;
	};
	for (int i = 0; i < length && count < 0; ++i)
	{
		const wchar_t c = text[i];
		if (c == m_newline || c == L' ' || c == m_skip)
		{
			if (committed + word >= maxWidth)
			{
				count = breakAt + 1;
				lineWidth = committed - gap;
				// The first word alone is too wide and there is no earlier break point, so one
				// character is handed out to let the caller's loop move on.
				if (breakAt < 0)
					count = 1;
				break;
			}
			committed += word;
			word = 0;
			// The blank's own width opens the next word, so a row that ends at this break does not
			// count it.
			breakAt = i;
			if (c != m_skip)
				addGlyph(c);
			continue;
		}
		// Japanese runs have no spaces: a row may end before any of their
		// characters but the closing marks.
		if (i > 0 && BreaksBefore(c))
		{
			// Leaving the loop with count still negative lets the code below cut the row at
			// breakAt. Characters 20 wide in a maxWidth of 50 stop at the fourth, giving 2
			// characters and a width of 40: the third was still pending when the limit was passed.
			if (committed + word > maxWidth && breakAt >= 0)
				break;
			committed += word;
			word = 0;
			breakAt = i - 1;
		}
		int w, h;
		if (c == m_escape && i + 2 < length && GetSpecialSymbolWidthHeight(text + i + 1, w, h))
		{
			// The whole escape joins the current word, so a row never breaks between its mark and
			// its key.
			word += w + gap;
			if (h > rowH)
				rowH = h + m_lineExtra;
			i += 2;
			continue;
		}
		addGlyph(c);
	}
	if (count < 0)
	{
		// Reached at the end of the text or from the break above. Either everything fits, or the
		// pending word is left for the next row.
		if (committed + word <= maxWidth)
		{
			count = length;
			lineWidth = committed + word - gap;
		}
		else
		{
			count = breakAt < 0 ? 1 : breakAt + 1;
			lineWidth = committed - gap;
		}
	}
	if (count == 0 && length > 0 && text[0] == m_newline)
		count = 1;
	// Empty text with a negative maxWidth gets a count of 1 above, and this brings it back to 0.
	if (count > length)
		count = length;
	if (outCount)
		*outCount = count;
	if (outRowHeight)
		*outRowHeight = rowH;
	if (outLineWidth)
		*outLineWidth = lineWidth;
}

void Font::DrawOneLineInWidth(const wchar_t* text, int x, int y, int length, int maxWidth, int align,
                              int* outCount, int* outRowHeight)
{
	int count = 0, rowH = 0, width = 0;
	GetOneLineInWidth(text, length, maxWidth, &count, &rowH, &width);
	if (outCount)
		*outCount = count;
	if (outRowHeight)
		*outRowHeight = rowH;
	if (!m_pSprite)
		return;
	const int gap = GetGap();
	float cx = static_cast<float>(x);
	if (align == FONT_ALIGN_RIGHT)
		cx += gap - width;
	else if (align == FONT_ALIGN_CENTER)
		cx -= (width - gap) / 2;
	for (int i = 0; i < count; ++i)
	{
		const wchar_t c = text[i];
		if (c == m_newline)
		{
			// The wrapping does not end a row at this mark, so it can stand in the middle of one
			// and is shown as a blank.
			cx += GetCharWidth(L' ') + gap;
			continue;
		}
		if (c == m_skip)
			continue;
		int w, h;
		if (c == m_escape && i + 2 < count && GetSpecialSymbolWidthHeight(text + i + 1, w, h))
		{
			DrawSpecialSymbol(text + i + 1, cx, static_cast<float>(y), 0, nullptr, nullptr);
			cx += w + gap;
			i += 2;
			continue;
		}
		const int frame = FontMap(c);
		PaintGlyph(frame, cx, static_cast<float>(y));
		cx += GetFrameWidth(frame) + gap;
	}
}

void Font::DrawPage(const wchar_t* text, int x, int y, int align, int maxWidth, int maxHeight, int* outCount)
{
	// Stays 0 when there is nothing to draw or when the loop ends without meeting the height
	// limit.
	if (outCount)
		*outCount = 0;
	if (!m_pSprite || !text)
		return;
	const int length = TextLength(text, -1);
	int used = 0, above = 0;
	while (used < length)
	{
		int count = 0, rowH = 0;
		DrawOneLineInWidth(text + used, x, y, length - used, maxWidth, align, &count, &rowH);
		ZOV_ASSERT(rowH > 0);
		// Tested after the row is painted, and asks whether another row of the same height would
		// still fit. With rows of 40 and maxHeight 100, the first passes at 80 and the second
		// stops at 120, so two rows are painted. A maxHeight of 0 or less sets no limit.
		if (maxHeight > 0 && above + 2 * rowH > maxHeight)
		{
			if (outCount)
				*outCount = count;
			return;
		}
		if (count <= 0)
			break;
		above += rowH;
		y += rowH + m_lineExtra;
		used += count;
	}
}

// Counts rows without painting, using DrawPage's wrapping and its look-ahead test but with a fixed
// limit of 4200. Rows of 40 stop at the 105th, which is included in the count.
int Font::GetPageRow(const wchar_t* text, int maxWidth) const
{
	if (!m_pSprite || !text)
		return 0;
	const int length = TextLength(text, -1);
	int used = 0, above = 0, rows = 0;
	while (used < length)
	{
		int count = 0, rowH = 0, width = 0;
		GetOneLineInWidth(text + used, length - used, maxWidth, &count, &rowH, &width);
		++rows;
		if (above + 2 * rowH > 4200 || count <= 0)
			break;
		above += rowH;
		used += count;
	}
	return rows;
}

int Font::GetPageHeight(const wchar_t* text, int maxWidth) const
{
	if (!m_pSprite || !text)
		return 0;
	const int length = TextLength(text, -1);
	int used = 0, height = 0;
	while (used < length)
	{
		int count = 0, rowH = 0, width = 0;
		GetOneLineInWidth(text + used, length - used, maxWidth, &count, &rowH, &width);
		if (count <= 0)
			break;
		// Must stay in step with the way DrawPage moves y: three rows of 40 with a spacing of 3
		// give 129.
		height += rowH + m_lineExtra;
		used += count;
	}
	return height;
}

int Font::Vswprintf(wchar_t* buffer, int capacity, const wchar_t* format, ...)
{
	va_list args;
	va_start(args, format);
	// The count from MQ_vsprintf is passed on unchanged; this wrapper only collects the arguments.
	const int n = MQ_vsprintf(buffer, capacity, format, args);
	va_end(args);
	return n;
}
