#include "StringTable.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

namespace stringtable
{
namespace
{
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

ParseResult fail(int line, const std::string& what)
{
	ParseResult r;
	r.error = "line " + std::to_string(line) + ": " + what;
	return r;
}
} // namespace

ParseResult parseSource(const std::string& text, long count)
{
	std::map<long, std::string> entries;
	std::istringstream in(text);
	std::string line;
	int number = 0;
	while (std::getline(in, line))
	{
		++number;
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
			line.erase(0, 3); // byte-order mark
		if (line.empty() || line[0] == '#')
			continue;
		const std::size_t tab = line.find('\t');
		if (tab == std::string::npos || tab == 0)
			return fail(number, "expected an index, a tab and the text");
		const std::string indexText = line.substr(0, tab);
		char* end = nullptr;
		const long index = std::strtol(indexText.c_str(), &end, 10);
		if (*end != 0 || index < 0 || index > 32767 ||
		    indexText.find_first_not_of("0123456789") != std::string::npos)
			return fail(number, "bad index \"" + indexText + "\"");
		if (count >= 0 && index >= count)
			return fail(number, "index " + indexText + " is not below the count " + std::to_string(count));
		if (entries.count(index))
			return fail(number, "index " + indexText + " appears twice");
		std::string value, error;
		if (!unescape(line.substr(tab + 1), value, error))
			return fail(number, error);
		if (!validUtf8(value))
			return fail(number, "the text is not valid UTF-8");
		if (value.size() > kMaxStringBytes)
			return fail(number, "the text is longer than " + std::to_string(kMaxStringBytes) + " bytes");
		entries[index] = value;
	}
	ParseResult r;
	const long total = count >= 0 ? count : (entries.empty() ? 0 : entries.rbegin()->first + 1);
	r.strings.resize(static_cast<std::size_t>(total));
	for (auto& [index, value] : entries)
		r.strings[static_cast<std::size_t>(index)] = std::move(value);
	r.ok = true;
	return r;
}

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
