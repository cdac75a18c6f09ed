#pragma once
// Demo files: the bundle's "demodata" (the first set, unpacked once) and the
// check of a downloaded set against the server's size list.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct QPMDemoFile
{
	std::string name;
	std::vector<uint8_t> data;
};

class QPMDemoData
{
public:
	static constexpr size_t kMaxName = 48;

	// Every file of every demo game (an icon, then a title and a description
	// per language). Null when a length runs past the file or its limit or
	// a name is not plain: then nothing is to be written.
	static std::optional<std::vector<QPMDemoFile>> Parse(std::span<const uint8_t> bytes, int langCount);
	// True when the size list names the language and, three characters after
	// its first occurrence, the decimal total of the three documents.
	static bool SizeListMatches(std::string_view list, std::string_view lang, size_t total);
};
