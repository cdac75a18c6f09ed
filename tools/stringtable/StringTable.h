#pragma once
// The string-table source format and the game's table file layout: parse a
// readable text source into indexed strings and encode them as a
// "menustr_XX.bin" file; parse the names the game's code gives strings.
#include "IdHeader.h"

#include <string>
#include <vector>

namespace stringtable
{
// Longest string the game reads, in UTF-8 bytes.
constexpr std::size_t kMaxStringBytes = 1022;

struct ParseResult
{
	bool ok = false;
	std::string error; // "line N: ..." when not ok
	std::vector<std::string> strings;
};

// Parses a source text (see README.md). count < 0: as many strings as the
// highest index + 1; otherwise exactly count strings (an index >= count is an error).
ParseResult parseSource(const std::string& text, long count = -1);

struct NamesResult
{
	bool ok = false;
	std::string error;                     // "line N: ..." when not ok
	std::vector<toolfiles::NamedId> names; // in the file's order
};

// Parses a names file: lines of an index, a tab and the C name the game's
// code uses for that string. Names and indices are unique; with count >= 0
// every index is below it.
NamesResult parseNames(const std::string& text, long count = -1);

// The bytes of a table file holding the strings in index order.
std::string encodeTable(const std::vector<std::string>& strings);
} // namespace stringtable
