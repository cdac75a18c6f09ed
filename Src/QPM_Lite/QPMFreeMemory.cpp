/*
 * Reads /proc/meminfo as text and turns its MemAvailable line into bytes, with the parsing kept
 * apart from the file so that it works on any text.
 */
#include "QPM_Lite/QPMFreeMemory.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

namespace QPMFreeMemory
{
std::optional<std::uint64_t> FromMeminfo(const std::string& text)
{
	std::istringstream lines(text);
	std::string line;
	while (std::getline(lines, line))
	{
		std::istringstream words(line);
		std::string key, number, unit, rest;
		if (!(words >> key) || key != "MemAvailable:")
			continue;
		// Only "DIGITS kB" with nothing after it is read; a value too large for bytes is refused.
		std::uint64_t kib = 0;
		if (!(words >> number >> unit) || unit != "kB" || (words >> rest))
			return std::nullopt;
		// The whole word must be digits, so "12x" is refused because the parse stops before its
		// end.
		const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), kib);
		if (error != std::errc() || end != number.data() + number.size() ||
		    kib > std::numeric_limits<std::uint64_t>::max() / 1024)
			return std::nullopt;
		// "MemAvailable: 2048 kB" gives 2048 * 1024 = 2097152.
		return kib * 1024;
	}
	return std::nullopt;
}

std::optional<std::uint64_t> Current()
{
	std::ifstream in("/proc/meminfo");
	if (!in)
		return std::nullopt;
	std::ostringstream text;
	text << in.rdbuf();
	return FromMeminfo(text.str());
}
} // namespace QPMFreeMemory
