#pragma once

// Picks the value for a language from a table in LangMgr's language order
// (EN, FR, IT, DE, ES, JA); ids outside the table read the English value.
#include "Common/LangMgr.h"

template <class T>
constexpr T ByLanguage(int lang, const T (&values)[LangMgr::LANG_COUNT])
{
	return values[lang >= 0 && lang < LangMgr::LANG_COUNT ? lang : LangMgr::LANG_EN];
}
