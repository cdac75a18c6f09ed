/*
 * Orders lists of games and saves their new-price flags as text. The lists hold plain pointers to
 * games owned elsewhere.
 */
#include "QPM_Lite/QPMGameLists.h"

#include "QPM_Lite/QPMGame.h"

#include <algorithm>

std::vector<QPMGame*> QPMGameLists::ByPriority(const std::vector<QPMGame*>& source, int priorityIndex,
                                               bool centred)
{
	std::vector<QPMGame*> pool;
	// Priority 0 leaves a game out, which covers those whose pack is not available.
	for (QPMGame* g : source)
		if (g->GetPriority(priorityIndex) >= 1)
			pool.push_back(g);
	const int count = int(pool.size());
	std::vector<QPMGame*> out(pool.size());
	for (int k = 0; k < count; ++k)
	{
		// min_element keeps the first among equals.
		auto it = std::min_element(pool.begin(), pool.end(),
		                           [priorityIndex](QPMGame* a, QPMGame* b)
		                           { return a->GetPriority(priorityIndex) < b->GetPriority(priorityIndex); });
		// Centred, the lowest number takes the middle and the next ones go left and right in turn.
		// For five games the places are 2, 1, 3, 0, 4, as h / 2 runs 0, -1, 1, -2, 2; every place
		// is filled once.
		const int h = (k % 2 == 0) ? k + 1 : -(k + 1);
		const int at = centred ? count / 2 + h / 2 : k;
		out[size_t(at)] = *it;
		pool.erase(it);
	}
	return out;
}

void QPMGameLists::SortByName(std::vector<QPMGame*>& list)
{
	std::stable_sort(list.begin(), list.end(), [](QPMGame* a, QPMGame* b) { return a->m_name < b->m_name; });
}

std::string QPMGameLists::PriceStateText(const std::vector<QPMGame*>& games)
{
	std::string text;
	for (const QPMGame* g : games)
		text += g->Code() + (g->m_newPrice ? "1" : "0");
	return text;
}

void QPMGameLists::ReadPriceStateText(const std::string& text, const std::vector<QPMGame*>& games)
{
	// A record is a four-character code and its flag, such as "ABCD1". A shorter rest at the end
	// is ignored, and games not named keep their flag.
	for (size_t pos = 0; pos + 5 <= text.size(); pos += 5)
	{
		const std::string code = text.substr(pos, 4);
		for (QPMGame* g : games)
			if (g->Code() == code)
				g->m_newPrice = text[pos + 4] == '1';
	}
}
