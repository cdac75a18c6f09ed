#pragma once
// The catalog configuration ("QPMCFG_<lang>_<country>" or the bundle's
// "QPMConfig"): which games to promote, their priorities, country values and
// pack. A file that breaks the format's limits is refused as a whole.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct QPMGameConfig
{
	std::string code;
	std::string demoCode;
	std::array<int, 4> priority{};
	bool noRating = false;
	int reviewCount = 0;
	int rating = 0; // half stars, 0..10
	int demoReviewCount = 0;
	int demoRating = 0;
	std::string demoPrice;
	std::string price;
	std::string md5;
	std::string url;
	std::string fileName;
	// Code, demo code and pack name are plain; a game that is not stays unavailable.
	bool plain = true;
};

class QPMConfig
{
public:
	static constexpr const char* kVersion = "v1.4.0";
	static constexpr int kMaxGames = 100;
	static constexpr int kPriorityLimit = 0xFFFFF;

	// Null when the file is refused; an empty list for another version.
	static std::optional<std::vector<QPMGameConfig>> Parse(std::span<const uint8_t> bytes,
	                                                       const std::string& country);
	// Each game's price text for the country from a previous configuration
	// (games without one are absent); empty for a refused file.
	static std::map<std::string, std::string> PreviousPrices(std::span<const uint8_t> bytes,
	                                                         const std::string& country);
};
