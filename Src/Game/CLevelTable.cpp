/*
 * Caches the Lua level table in parallel vectors indexed from 0, where Lua counts from 1.
 * InitLevelInfo renews the level count on each call, but builds the list only when no level is
 * current and it has not been built since the last release. A leading '@' in a name marks a level
 * that belongs to the main level before it: it is not selectable, and the mark is dropped from
 * returned text. Lookups into the vectors go through InTable first.
 */
#include "Game/CLevelTable.h"

#include "Common/LangMgr.h"
#include "Common/LuaBootstrap.h"
#include "Common/lua_tinker.h"
#include "Game/CCurrentLevel.h"
#include "generated/MenuText.h"

#include <algorithm>
#include <cwchar>

namespace
{
const wchar_t kEmpty[] = L"";

// Level names and titles are 8-bit text, widened byte by byte.
std::wstring Widen(const std::string& text)
{
	std::wstring wide;
	wide.reserve(text.size());
	// The unsigned type keeps bytes above 127 positive: 0xE9 widens to 0x00E9, not to a
	// sign-extended value.
	for (unsigned char c : text)
		wide.push_back(static_cast<wchar_t>(c));
	return wide;
}

// The result points into name, so callers may hold it only until the list is rebuilt or released.
const wchar_t* WithoutAt(const std::wstring& name)
{
	return !name.empty() && name[0] == L'@' ? name.c_str() + 1 : name.c_str();
}

// The count alone is not enough: InitLevelInfo can renew it while a level is current without
// filling the vectors.
bool InTable(int i)
{
	return i >= 0 && i < CLevelTable::m_totalLevelNumber &&
	       static_cast<std::size_t>(i) < CLevelTable::m_pAllLevelNames.size();
}
} // namespace

void CLevelTable::InitLevelInfo()
{
	// A negative count would turn into a huge size in the assign calls of ReadLevelList.
	m_totalLevelNumber = std::max(0, lua_tinker::call<int>(L, "GetLevelNumber"));
	if (CCurrentLevel::m_curLevelId >= 0)
		CCurrentLevel::ReadCurrentLevel();
	else if (!m_levelListBuilt)
		ReadLevelList();
}

void CLevelTable::ReadLevelList()
{
	m_levelListBuilt = true;
	m_pAllLevelNames.assign(m_totalLevelNumber, std::wstring());
	m_pAllLevelMenuTitles.assign(m_totalLevelNumber, std::wstring());
	m_pAllLevelMenuAnimIDs.assign(m_totalLevelNumber, 0);
	m_mainLevelStartIndex.clear();
	m_mainLevelStartIndex.reserve(m_totalLevelNumber);
	for (int i = 0; i < m_totalLevelNumber; ++i)
	{
		const auto t = lua_tinker::call<lua_tinker::table>(L, "GetLevelInfo", i + 1);
		m_pAllLevelNames[i] = Widen(t.get<std::string>("en_name"));
		m_pAllLevelMenuTitles[i] = Widen(t.get<std::string>("menu_title"));
		m_pAllLevelMenuAnimIDs[i] = t.get<int>("menu_animID");
		if (m_pAllLevelNames[i].empty() || m_pAllLevelNames[i][0] != L'@')
			m_mainLevelStartIndex.push_back(i);
	}
	m_mainLevelCount = static_cast<int>(m_mainLevelStartIndex.size());
}

void CLevelTable::ReleaseLevelInfo()
{
	m_totalLevelNumber = 0;
	m_pAllLevelNames.clear();
	m_pAllLevelMenuTitles.clear();
	m_pAllLevelMenuAnimIDs.clear();
	m_mainLevelStartIndex.clear();
	m_mainLevelCount = 0;
	m_levelListBuilt = false;
}

const wchar_t* CLevelTable::GetLevelName(int i)
{
	return InTable(i) ? WithoutAt(m_pAllLevelNames[i]) : kEmpty;
}

bool CLevelTable::IsLevelSelectable(int i)
{
	return InTable(i) && (m_pAllLevelNames[i].empty() || m_pAllLevelNames[i][0] != L'@');
}

const wchar_t* CLevelTable::GetLevelMenuTitle(int i)
{
	if (i >= 0 && i <= kLastStringTitleLevel)
	{
		// The titles lie in two runs of string ids: level 1 reads LEVEL_TITLE_0 + 1, level 5 reads
		// LEVEL_TITLE_2 + 3.
		const wchar_t* text = LangMgr::GetString(
		    LangMgr::TEXT_MENU, i <= 1 ? MenuText::LEVEL_TITLE_0 + i : MenuText::LEVEL_TITLE_2 + (i - 2));
		return text ? text : kEmpty;
	}
	return InTable(i) && static_cast<std::size_t>(i) < m_pAllLevelMenuTitles.size()
	           ? WithoutAt(m_pAllLevelMenuTitles[i])
	           : kEmpty;
}

int CLevelTable::GetLevelMenuAnimID(int i)
{
	return InTable(i) && static_cast<std::size_t>(i) < m_pAllLevelMenuAnimIDs.size()
	           ? m_pAllLevelMenuAnimIDs[i]
	           : 0;
}

int CLevelTable::GetLevelIdxByName(const wchar_t* name)
{
	if (!name)
		return -1;
	// With duplicate names the lowest index wins.
	for (int i = 0; InTable(i); ++i)
		if (std::wcscmp(WithoutAt(m_pAllLevelNames[i]), name) == 0)
			return i;
	return -1;
}

int CLevelTable::GetMainLevelIdByLevel(int i)
{
	// Level 0 stands in for the level the space race recorded; that level is
	// looked up as itself (it may be 0 too).
	if (i == 0 && CCurrentLevel::m_preLevelId != 0)
		i = CCurrentLevel::m_preLevelId;
	if (!InTable(i))
		return -1;
	// Counts the main levels starting at or before i. With starts 0, 3 and 5, level 4 counts two
	// and yields index 1; a level before the first start yields -1.
	int starts = 0;
	for (int start : m_mainLevelStartIndex)
		if (start <= i)
			++starts;
	return starts - 1;
}

bool CLevelTable::IsLevelReady(int i)
{
	if (!L || !InTable(i))
		return false;
	return lua_tinker::call<bool>(L, "IsLevelReady", i + 1);
}
