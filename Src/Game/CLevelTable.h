#pragma once
// The game's list of levels as the Lua level table gives it: names, menu
// titles and animations, and where each main level starts.
#include <string>
#include <vector>

class CLevelTable
{
public:
	CLevelTable() = delete;

	// Reads the level list once (no current level) or the current level's
	// settings from the Lua level table.
	static void InitLevelInfo();
	// No levels: the table is empty, as before it was read.
	static void ReleaseLevelInfo();
	// Empty text for an index outside the table.
	static const wchar_t* GetLevelName(int i);
	static bool IsLevelSelectable(int i);
	// Whether level i's files exist so that it may be started (the level
	// table's "ready"); false outside the table or without a table.
	static bool IsLevelReady(int i);
	// Levels up to this one take their title from the string tables (every
	// language), the later ones the table's English `menu_title`.
	static constexpr int kLastStringTitleLevel = 29;
	static const wchar_t* GetLevelMenuTitle(int i);
	static int GetLevelMenuAnimID(int i);
	static int GetLevelIdxByName(const wchar_t* name);
	// -1 outside the table; level 0 answers for the previous level when that is set.
	static int GetMainLevelIdByLevel(int i);

	inline static int m_totalLevelNumber = 0;
	inline static std::vector<std::wstring> m_pAllLevelNames;
	inline static std::vector<std::wstring> m_pAllLevelMenuTitles;
	inline static std::vector<int> m_pAllLevelMenuAnimIDs;
	inline static std::vector<int> m_mainLevelStartIndex;
	inline static int m_mainLevelCount = 0;

private:
	static void ReadLevelList();

	inline static bool m_levelListBuilt = false;
};
