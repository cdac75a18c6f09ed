/*
 * Loads string tables from binary files and hands out pointers into them. A file is a four-byte
 * count followed by strings, each a two-byte length and its UTF-8 bytes; loading decodes them into
 * one wide text block with an offset per string. Tables are stored by content and by the current
 * language, so the language is set first, then tables are loaded, then strings are read. The same
 * language also decides how thousands are separated in numbers.
 */
#include "Common/LangMgr.h"

#include "Common/CFileStream.h"
#include "Common/DebugLog.h"
#include "Common/ResourceFailure.h"

#include <cwchar>
#include <string>
#include <vector>

namespace
{
// One loaded table: every string with its terminator, one after another.
struct Table
{
	std::vector<wchar_t> text;
	std::vector<int> offsets;
	bool loaded = false;
};

Table s_tables[LangMgr::TEXT_CONTENT_COUNT][LangMgr::LANG_COUNT];

bool validContent(int content)
{
	return content >= 0 && content < LangMgr::TEXT_CONTENT_COUNT;
}
} // namespace

const char* LangMgr::GetLangResPath(MULTILANG lang)
{
	switch (lang)
	{
	case LANG_FR:
		return "data/texts/menustr_fr.bin";
	case LANG_IT:
		return "data/texts/menustr_it.bin";
	case LANG_DE:
		return "data/texts/menustr_de.bin";
	case LANG_ES:
		return "data/texts/menustr_es.bin";
	case LANG_JA:
		return "data/texts/menustr_jp.bin";
	default:
		return "data/texts/menustr_en.bin";
	}
}

void LangMgr::SetLangId(MULTILANG lang)
{
	if (lang < 0 || lang >= LANG_COUNT)
		return;
	// Unloading touches only the current language's slots, so it must run before s_idLang changes,
	// or the old tables would stay in memory. Setting the same language again also empties its
	// tables.
	for (int content = 0; content < TEXT_CONTENT_COUNT; ++content)
		UnloadStringRes(static_cast<TextContent>(content));
	s_idLang = lang;
}

bool LangMgr::LoadStringRes(const char* path, TextContent content, int expectCount)
{
	CFileStream file;
	if (!file.RequestRead(path))
	{
		ResourceFailure::Note(path ? path : "(null)", "the string table cannot be read");
		return false;
	}
	if (!LoadStringResFromMemory(file.GetBuffer(), file.GetLength(), content, expectCount))
	{
		ResourceFailure::Note(path, "not a valid table of " + std::to_string(expectCount) + " strings");
		return false;
	}
	return true;
}

bool LangMgr::LoadStringResFromMemory(const unsigned char* bytes, unsigned long size, TextContent content,
                                      int expectCount)
{
	if (!validContent(content) || !bytes || size < 4)
		return false;
	// Low byte first: 2C 01 00 00 is 300.
	const int count = static_cast<int>(unsigned(bytes[0]) | (unsigned(bytes[1]) << 8) |
	                                   (unsigned(bytes[2]) << 16) | (unsigned(bytes[3]) << 24));
	// Every string takes at least its two length bytes: a larger count cannot be true.
	if (count != expectCount || count < 0 || static_cast<unsigned long>(count) > (size - 4) / 2)
		return false;

	// Decode into a new table first: a malformed file leaves the loaded one alone.
	Table table;
	table.offsets.reserve(static_cast<size_t>(count));
	// A UTF-8 byte yields at most one wide character, so the longest permitted string and its
	// terminator fit.
	wchar_t scratch[kMaxStringBytes + 2];
	unsigned long pos = 4;
	for (int i = 0; i < count; ++i)
	{
		// pos never passes size, so the unsigned subtraction cannot wrap.
		if (size - pos < 2)
			return false;
		const short length = static_cast<short>(unsigned(bytes[pos]) | (unsigned(bytes[pos + 1]) << 8));
		pos += 2;
		if (length < 0 || length > kMaxStringBytes || static_cast<unsigned long>(length) > size - pos)
			return false;
		// The returned count includes the terminator, which is copied too: "OK" and "A" fill five
		// characters, with offsets 0 and 3.
		const int chars = UTF8ToUnicode(reinterpret_cast<const char*>(bytes + pos), length, scratch,
		                                static_cast<int>(sizeof scratch / sizeof scratch[0]));
		pos += static_cast<unsigned long>(length);
		table.offsets.push_back(static_cast<int>(table.text.size()));
		table.text.insert(table.text.end(), scratch, scratch + chars);
	}
	table.loaded = true;
	s_tables[content][s_idLang] = std::move(table);
	return true;
}

void LangMgr::UnloadStringRes(TextContent content)
{
	if (validContent(content))
		s_tables[content][s_idLang] = Table();
}

bool LangMgr::IsStringLoaded(TextContent content)
{
	return validContent(content) && s_tables[content][s_idLang].loaded;
}

const wchar_t* LangMgr::GetString(TextContent content, int index)
{
	// Index -1 stands for no text and gives an empty string even when no table is loaded.
	if (index == -1)
		return L"";
	if (!validContent(content) || index < -1 || (content == TEXT_MENU && index >= kMenuStringCount))
	{
		debug_printf("param textContent = %d\n", static_cast<int>(content));
		debug_printf("param idx = %d\n", index);
		return nullptr;
	}
	const Table& table = s_tables[content][s_idLang];
	if (!table.loaded || index >= static_cast<int>(table.offsets.size()))
		return nullptr;
	// Points into the table, so it holds only until that table is reloaded or unloaded.
	return table.text.data() + table.offsets[static_cast<size_t>(index)];
}

wchar_t* LangMgr::GetLocalizedNumberString(wchar_t* digits, int capacity)
{
	if (!digits)
		return digits;
	wchar_t separator = L',';
	bool groupFour = true;
	switch (s_idLang)
	{
	case LANG_DE:
		separator = L'.';
		break;
	case LANG_IT:
		separator = L' ';
		break;
	case LANG_FR:
	case LANG_ES:
		separator = L' ';
		groupFour = false;
		break;
	default:
		break;
	}
	const int n = static_cast<int>(std::wcslen(digits));
	// French and Spanish leave four digits together: 1234 stays, while German gives 1.234.
	if (n <= 3 || (n == 4 && !groupFour))
		return digits;
	const int groups = (n - 1) / 3;
	// The grouped text and its terminator must both fit.
	if (n + groups >= capacity)
		return digits;
	int out = n + groups;
	digits[out] = 0;
	// Works from the right in the same buffer: 1234567 grows from 7 to 9 characters, and the write
	// position never falls below the read position, so unread digits survive.
	for (int i = n - 1, counted = 1; i >= 0; --i, ++counted)
	{
		digits[--out] = digits[i];
		if (counted % 3 == 0 && i > 0)
			digits[--out] = separator;
	}
	return digits;
}

int LangMgr::UTF8ToUnicode(const char* src, int srcLength, wchar_t* out, int capacity)
{
	if (!out || capacity <= 0)
		return 0;
	const unsigned char* s = reinterpret_cast<const unsigned char*>(src);
	int used = 0;
	int written = 0;
	// One slot stays free for the terminator; a null source gives an empty string and returns 1.
	while (s && used < srcLength && written < capacity - 1)
	{
		const unsigned b0 = s[used];
		if (b0 == 0)
			break;
		const int left = srcLength - used;
		unsigned code = '?';
		int step = 1;
		if (b0 < 0x80)
			code = b0;
		else if ((b0 & 0xE0) == 0xC0 && left >= 2)
		{
			// For example, C3 A9 gives C0 | 29 = E9, the letter é.
			code = ((b0 & 0x1F) << 6) | (s[used + 1] & 0x3F);
			step = 2;
		}
		else if ((b0 & 0xF0) == 0xE0 && left >= 3)
		{
			code = ((b0 & 0x0F) << 12) | ((s[used + 1] & 0x3F) << 6) | (s[used + 2] & 0x3F);
			step = 3;
		}
		else if ((b0 & 0xF8) == 0xF0 && left >= 4)
		{
			code = ((b0 & 0x07) << 18) | ((s[used + 1] & 0x3F) << 12) | ((s[used + 2] & 0x3F) << 6) |
			       (s[used + 3] & 0x3F);
			step = 4;
		}
		// Stray continuation bytes, longer lead bytes and sequences cut off by
		// the end of the source each become one '?'.
		if (code == 0)
			break;
		out[written++] = static_cast<wchar_t>(code);
		used += step;
	}
	out[written] = 0;
	return written + 1;
}
