/*
 * Scans a table text once from front to back, checking the limits as it goes, and converts a found
 * value to a number. Text after the last complete entry is ignored.
 */
#include "QPM_Lite/QPMCountryTable.h"

#include <charconv>

bool QPMCountryTable::Find(std::string_view table, std::string_view country,
                           std::optional<std::string>& value)
{
	value.reset();
	if (table.size() > kMaxBytes)
		return false;
	int entries = 0;
	size_t pos = 0;
	while (pos < table.size())
	{
		const size_t colon = table.find(':', pos);
		if (colon == std::string_view::npos)
			break;
		const size_t semi = table.find(';', colon + 1);
		if (semi == std::string_view::npos)
			break;
		const std::string_view key = table.substr(pos, colon - pos);
		const std::string_view val = table.substr(colon + 1, semi - colon - 1);
		pos = semi + 1;
		// Skipped before the count and the comparison, so "FR:4;FR:;" still gives 4.
		if (key.empty() || val.empty())
			continue;
		if (++entries > kMaxEntries)
			return false;
		if (key == country)
			value = std::string(val);
	}
	return true;
}

int QPMCountryTable::ToInt(const std::string& value)
{
	int n = 0;
	const char* end = value.data() + value.size();
	const auto [ptr, ec] = std::from_chars(value.data(), end, n);
	// The whole text has to be digits: "4x" stops before its end and gives 0.
	if (ec != std::errc() || ptr != end)
		return 0;
	return n;
}
