#pragma once
// One country table of the configuration: "FR:4;DE:5;" entries scanned in
// order; the last entry of the asked country gives the value.
#include <optional>
#include <string>
#include <string_view>

class QPMCountryTable
{
public:
	static constexpr size_t kMaxBytes = 1023;
	static constexpr int kMaxEntries = 200;

	// False when the table breaks the limits (too long, too many entries);
	// otherwise value holds the country's value, or nothing without one.
	static bool Find(std::string_view table, std::string_view country, std::optional<std::string>& value);
	// A decimal value; anything else gives 0.
	static int ToInt(const std::string& value);
};
