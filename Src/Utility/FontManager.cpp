/*
 * Holds one Font per type and fills a slot the first time it is asked for. GetFont picks the type
 * by language and passes it to GetFontEn, which calls AddFont for an empty slot; LoadInto then
 * loads glyphs, symbols and colour. The Japanese slot is filled as a side effect of loading a text
 * font, so a text font has to be requested before it.
 */
#include "Utility/FontManager.h"

#include "Common/LangMgr.h"
#include "Common/ResourceFailure.h"

namespace
{
const char* const kSymbolBank = "data/2d/botton.celpack";
// Keys and frames of the inline button symbols.
const zov::u16 kSymbols[] = {L'A', 3, L'B', 5, L'X', 2, L'Y', 4, L'D', 1, L'E', 0};
} // namespace

const char* FontManager::GetFontFile(int type)
{
	switch (type)
	{
	case FONT_M:
		return "data/2d/font_m.celpack";
	case FONT_T:
		return "data/2d/font_t.celpack";
	case FONT_SPACE_NUMBERS:
		return "data/2d/space_numbers.celpack";
	case FONT_JP:
		return "data/2d/jpfont.celpack";
	case FONT_FREE:
		return "data/2d/font_free.celpack";
	default:
		return nullptr;
	}
}

bool FontManager::LoadInto(Font& font, const char* file, bool withSymbols)
{
	if (!font.LoadFont(file))
	{
		ResourceFailure::NoteUnlessSaid(file ? file : "(null)", "missing, or not a valid font bank");
		return false;
	}
	if (withSymbols)
	{
		if (!font.LoadSpecialSymbol(kSymbolBank))
		{
			ResourceFailure::NoteUnlessSaid(kSymbolBank, "missing, or not a valid sprite bank");
			return false;
		}
		// The array holds key and frame in turn, so its 12 values make 6 pairs.
		font.MapSpecialSymbol(kSymbols, static_cast<int>(sizeof(kSymbols) / sizeof(kSymbols[0]) / 2));
	}
	// Comes after LoadFont, which resets the draw settings that hold the colour.
	font.SetFontColor(0xFFFFFFFF);
	return true;
}

bool FontManager::AddFont(int type)
{
	if (type < 0 || type >= FONT_TYPE_COUNT)
		return false;
	if (!m_fonts[FONT_JP])
		m_fonts[FONT_JP] = std::make_unique<Font>();
	if (m_fonts[type] && type != FONT_JP)
		return true;
	if (!m_fonts[type])
		m_fonts[type] = std::make_unique<Font>();
	switch (type)
	{
	case FONT_M:
	case FONT_T:
	case FONT_FREE:
		// Runs again for each text font added. The same Font object is reused and its bank comes
		// from the cache, so pointers to it stay valid, but its draw settings start afresh.
		if (!LoadInto(*m_fonts[FONT_JP], GetFontFile(FONT_JP), true))
			return false;
		if (!LoadInto(*m_fonts[type], GetFontFile(type), true))
			return false;
		break;
	case FONT_SPACE_NUMBERS:
		if (!LoadInto(*m_fonts[type], GetFontFile(type), false))
			return false;
		break;
	default:
		// The Japanese font is loaded by the others; the last slot has no file.
		return true;
	}
	return true;
}

Font* FontManager::GetFontEn(int type)
{
	if (type < 0 || type >= FONT_TYPE_COUNT)
		return nullptr;
	if (!m_fonts[type] && !AddFont(type))
		return nullptr;
	Font* f = m_fonts[type].get();
	// A slot can hold a Font with no bank, as the Japanese one does until a text font loads it;
	// callers get null for that.
	return f && f->IsLoaded() ? f : nullptr;
}

Font* FontManager::GetFont(int type)
{
	if ((type == FONT_M || type == FONT_T) && LangMgr::IsJapanese())
	{
		// Asked for first because loading this type is what loads the Japanese bank.
		if (!GetFontEn(type))
			return nullptr;
		return GetFontEn(FONT_JP);
	}
	return GetFontEn(type);
}

bool FontManager::LoadAllFonts()
{
	for (int t = FONT_M; t <= FONT_FREE; ++t)
		if (!AddFont(t))
			return false;
	return true;
}

void FontManager::Destory()
{
	// Pointers handed out earlier dangle after this. The banks themselves remain in
	// CelbankManager's map, so loading again finds them there.
	for (int t = FONT_M; t <= FONT_FREE; ++t)
		m_fonts[t].reset();
}
