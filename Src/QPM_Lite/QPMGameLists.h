#pragma once
// The catalog's game lists: by one priority (smallest first), either in
// order or centred around the middle, and sorted by name.
#include <string>
#include <vector>

class QPMGame;

class QPMGameLists
{
public:
	// Games whose priority at the index is 1 or more, smallest first, the
	// first in source order among equals; centred puts the first in the
	// middle and the next ones alternately left and right of it.
	static std::vector<QPMGame*> ByPriority(const std::vector<QPMGame*>& source, int priorityIndex,
	                                        bool centred);
	// Ascending by name, equal names kept in their order.
	static void SortByName(std::vector<QPMGame*>& list);
	// Each game's code and its new-price digit, as the price-state file holds them.
	static std::string PriceStateText(const std::vector<QPMGame*>& games);
	// Sets each game's new-price flag from a price-state text; games it
	// does not name keep theirs.
	static void ReadPriceStateText(const std::string& text, const std::vector<QPMGame*>& games);
};
