/*
 * Turns numbered text lines into a list of strings or names, and packs strings into bytes.
 * parseSource and parseNames share one path: forEachLine feeds them lines, splitIndexed separates
 * the index from the rest, and each lambda runs its own checks before storing. A non-empty error
 * text ends the walk at the first bad line. encodeTable checks nothing itself, so it relies on
 * parseSource having limited the string lengths.
 */
#include "StringTable.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

namespace stringtable
{
namespace
{
// The lead byte sets how many continuation bytes of the form 10xxxxxx must follow. For 0xC3 and
// then '(' one is expected, but 0x28 & 0xC0 is 0, so the text is refused.
bool validUtf8(const std::string& s)
{
	for (std::size_t i = 0; i < s.size();)
	{
		const unsigned char b = static_cast<unsigned char>(s[i]);
		int extra = -1;
		if (b < 0x80)
			extra = 0;
		else if ((b & 0xE0) == 0xC0)
			extra = 1;
		else if ((b & 0xF0) == 0xE0)
			extra = 2;
		else if ((b & 0xF8) == 0xF0)
			extra = 3;
		if (extra < 0)
			return false;
		// The bounds test comes first, so a sequence cut off by the end of the string is refused
		// without reading past it.
		for (int k = 1; k <= extra; ++k)
			if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
				return false;
		i += static_cast<std::size_t>(extra) + 1;
	}
	return true;
}

bool unescape(const std::string& in, std::string& out, std::string& error)
{
	out.clear();
	for (std::size_t i = 0; i < in.size(); ++i)
	{
		if (in[i] != '\\')
		{
			out.push_back(in[i]);
			continue;
		}
		// Steps onto the escape letter; the loop's own increment then passes it.
		if (++i == in.size())
		{
			error = "a backslash ends the line";
			return false;
		}
		switch (in[i])
		{
		case 'n':
			out.push_back('\n');
			break;
		case 't':
			out.push_back('\t');
			break;
		case '\\':
			out.push_back('\\');
			break;
		default:
			error = std::string("unknown escape \\") + in[i];
			return false;
		}
	}
	return true;
}

// Leaves ok at its default of false. main.cpp skips the first five characters of the message to
// print FILE:N, so it must keep starting with "line ".
template <typename Result = ParseResult>
Result fail(int line, const std::string& what)
{
	Result r;
	r.error = "line " + std::to_string(line) + ": " + what;
	return r;
}

// Splits "INDEX<TAB>REST" and checks the index; false with error set otherwise.
bool splitIndexed(const std::string& line, long& index, std::string& rest, std::string& error)
{
	const std::size_t tab = line.find('\t');
	if (tab == std::string::npos || tab == 0)
	{
		error = "expected an index, a tab and the text";
		return false;
	}
	const std::string indexText = line.substr(0, tab);
	char* end = nullptr;
	index = std::strtol(indexText.c_str(), &end, 10);
	// strtol accepts leading spaces and a sign, so the digit search is what refuses "+5" or "-0".
	// A number too large for long comes back as LONG_MAX and fails the range test.
	if (*end != 0 || index < 0 || index > 32767 ||
	    indexText.find_first_not_of("0123456789") != std::string::npos)
	{
		error = "bad index \"" + indexText + "\"";
		return false;
	}
	rest = line.substr(tab + 1);
	return true;
}

// Walks the lines of a source, skipping comments and blank lines; calls
// take(number, line) for the others until it returns false.
template <typename Take>
void forEachLine(const std::string& text, Take take)
{
	std::istringstream in(text);
	std::string line;
	int number = 0;
	while (std::getline(in, line))
	{
		++number;
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		// Has to happen before the '#' test, or a first-line comment behind the mark would be
		// taken for an entry.
		if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
			line.erase(0, 3); // byte-order mark
		if (line.empty() || line[0] == '#')
			continue;
		if (!take(number, line))
			return;
	}
}
} // namespace

ParseResult parseSource(const std::string& text, long count)
{
	std::map<long, std::string> entries;
	ParseResult failed;
	forEachLine(text,
	            [&](int number, const std::string& line)
	            {
		            long index = 0;
		            std::string rest, value, error;
		            // The size is tested after unescaping, so the limit counts decoded bytes: a
		            // backslash and n in the source count as one.
		            if (!splitIndexed(line, index, rest, error))
			            failed = fail(number, error);
		            else if (count >= 0 && index >= count)
			            failed = fail(number, "index " + std::to_string(index) + " is not below the count " +
			                                      std::to_string(count));
		            else if (entries.count(index))
			            failed = fail(number, "index " + std::to_string(index) + " appears twice");
		            else if (!unescape(rest, value, error))
			            failed = fail(number, error);
		            else if (!validUtf8(value))
			            failed = fail(number, "the text is not valid UTF-8");
		            else if (value.size() > kMaxStringBytes)
			            failed = fail(number, "the text is longer than " + std::to_string(kMaxStringBytes) +
			                                      " bytes");
		            else
			            entries[index] = std::move(value);
		            return failed.error.empty();
	            });
	if (!failed.error.empty())
		return failed;
	ParseResult r;
	// The map is sorted, so its last key is the highest index: 0, 1, 2 and 4 give five strings,
	// with 3 left empty.
	const long total = count >= 0 ? count : (entries.empty() ? 0 : entries.rbegin()->first + 1);
	r.strings.resize(static_cast<std::size_t>(total));
	for (auto& [index, value] : entries)
		r.strings[static_cast<std::size_t>(index)] = std::move(value);
	r.ok = true;
	return r;
}

NamesResult parseNames(const std::string& text, long count)
{
	NamesResult r;
	// Two maps catch a repeated index or name and let the message quote the earlier entry, while
	// r.names keeps the line order.
	std::map<long, std::string> byIndex;
	std::map<std::string, long> byName;
	forEachLine(text,
	            [&](int number, const std::string& line)
	            {
		            long index = 0;
		            std::string name, error;
		            if (!splitIndexed(line, index, name, error))
			            r = fail<NamesResult>(number, error);
		            else if (count >= 0 && index >= count)
			            r = fail<NamesResult>(number, "index " + std::to_string(index) +
			                                              " is not below the count " + std::to_string(count));
		            else if (!toolfiles::IsIdName(name))
			            r = fail<NamesResult>(number, "\"" + name + "\" is not a usable C name");
		            else if (byIndex.count(index))
			            r = fail<NamesResult>(number, "index " + std::to_string(index) +
			                                              " is already named " + byIndex[index]);
		            else if (byName.count(name))
			            r = fail<NamesResult>(number, "the name " + name + " is already given to index " +
			                                              std::to_string(byName[name]));
		            else
		            {
			            byIndex[index] = name;
			            byName[name] = index;
			            r.names.push_back({name, index});
		            }
		            return r.error.empty();
	            });
	r.ok = r.error.empty();
	if (!r.ok)
		r.names.clear();
	return r;
}

// Writes a 32-bit count, then a 16-bit byte length and the unterminated bytes of each string.
// Numbers go low byte first: 1022 is 0x3FE and becomes FE 03.
std::string encodeTable(const std::vector<std::string>& strings)
{
	std::string out;
	const uint32_t count = static_cast<uint32_t>(strings.size());
	for (int i = 0; i < 4; ++i)
		out.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
	for (const std::string& s : strings)
	{
		const uint32_t length = static_cast<uint32_t>(s.size());
		out.push_back(static_cast<char>(length & 0xFF));
		out.push_back(static_cast<char>((length >> 8) & 0xFF));
		out += s;
	}
	return out;
}
} // namespace stringtable
