#pragma once
// The current language and its string tables: loads a language's table file
// as wide text, hands strings out by index and groups digits the language's way.
class LangMgr
{
public:
	enum MULTILANG
	{
		LANG_EN = 0,
		LANG_FR = 1,
		LANG_IT = 2,
		LANG_DE = 3,
		LANG_ES = 4,
		LANG_JA = 5,
		LANG_COUNT = 6,
	};
	enum TextContent
	{
		TEXT_MENU = 0,
		TEXT_CONTENT_1 = 1,
		TEXT_CONTENT_2 = 2,
		TEXT_CONTENT_COUNT = 3,
	};
	// The menu table (content 0) holds this many strings.
	static constexpr int kMenuStringCount = 507;
	// Longest string of a table file, in bytes.
	static constexpr int kMaxStringBytes = 1022;

	static MULTILANG GetLangId() { return s_idLang; }
	static bool IsSpanish() { return s_idLang == LANG_ES; }
	static bool IsJapanese() { return s_idLang == LANG_JA; }
	// An animation drawn once per language, the English one first: the
	// current language's.
	static int AdjustAnimByLanguage(int anim) { return anim + static_cast<int>(s_idLang); }
	static const char* GetLangResPath(MULTILANG lang);
	// Unloads the current language's tables and makes lang current (the caller
	// loads its table). Values outside 0-5 are ignored.
	static void SetLangId(MULTILANG lang);

	// Loads the table file into (content, current language). A missing or
	// malformed file, or one whose count differs from expectCount, answers
	// false (logged) and leaves the table that was loaded before.
	static bool LoadStringRes(const char* path, TextContent content, int expectCount);
	// The same from bytes already in memory.
	static bool LoadStringResFromMemory(const unsigned char* bytes, unsigned long size, TextContent content,
	                                    int expectCount);
	static void UnloadStringRes(TextContent content);
	static bool IsStringLoaded(TextContent content);

	// -1 gives an empty string; an index out of range or a table not loaded gives null.
	static const wchar_t* GetString(TextContent content, int index);
	// Inserts the language's digit-group separators into digits (a buffer of
	// capacity characters); left unchanged when the result would not fit.
	static wchar_t* GetLocalizedNumberString(wchar_t* digits, int capacity);
	// Decodes at most srcLength bytes (stopping at a zero byte) into out;
	// answers the characters written including the terminator.
	static int UTF8ToUnicode(const char* src, int srcLength, wchar_t* out, int capacity);

private:
	static inline MULTILANG s_idLang = LANG_EN;
};
