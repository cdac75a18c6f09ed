/*
 * Turns table rows into games of the list: paid rows are list positions as they stand, while free
 * rows are found by rescanning for games that have demo files.
 */
#include "QPM_Lite/QPMCatalogRows.h"

#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMGameFace.h"

#include <algorithm>

int QPMCatalogRows::Count() const
{
	if (m_paid)
		return int(m_list.size());
	return int(
	    std::count_if(m_list.begin(), m_list.end(), [](const QPMGame* g) { return g->hasDemoAndFiles(); }));
}

int QPMCatalogRows::PositionOf(int row) const
{
	if (m_paid)
		return row;
	int seen = 0;
	// The post-increment counts matching games from 0: if only games 0 and 2 have demo files, row
	// 1 gives position 2.
	for (size_t i = 0; i < m_list.size(); ++i)
		if (m_list[i]->hasDemoAndFiles() && seen++ == row)
			return int(i);
	return 0;
}

QPMGame* QPMCatalogRows::GameAt(int row) const
{
	const int at = PositionOf(row);
	return at >= 0 && size_t(at) < m_list.size() ? m_list[size_t(at)] : nullptr;
}

std::wstring QPMCatalogRows::Label(int row) const
{
	const QPMGame* g = GameAt(row);
	return std::to_wstring(row + 1) + L". " + (g ? QPMGameFace(*g, m_paid).Name() : std::wstring());
}
