#pragma once
// The levels of the game's level table by kind, so that a table of cases over
// every level takes a new level in without naming it.
#include <string>
#include <vector>

namespace route
{
// Every ready platform level (entered running or falling) with a map of its
// own, by its own name, in the table's order.
std::vector<std::string> PlatformLevels();
} // namespace route
