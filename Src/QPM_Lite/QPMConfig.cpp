/*
 * Decodes the configuration bytes into one record per game, choosing from six country tables the
 * values of the asked country. The reads follow the file's field order exactly, so a field added
 * or skipped shifts everything after it. PreviousPrices runs the same Parse on an older
 * configuration and keeps just the price texts by game code.
 */
#include "QPM_Lite/QPMConfig.h"

#include "QPM_Lite/QPMByteReader.h"
#include "QPM_Lite/QPMCountryTable.h"
#include "QPM_Lite/QPMPlainName.h"

#include <algorithm>

namespace
{
// A length byte (0..max) and that many characters.
bool ReadShortText(QPMByteReader& in, size_t max, std::string& out)
{
	// Read as signed, so a length byte of 128 or more turns negative and is refused.
	const int8_t n = int8_t(in.U8());
	if (n < 0 || size_t(n) > max)
		return false;
	out = in.Text(size_t(n));
	return in.Ok();
}
} // namespace

std::optional<std::vector<QPMGameConfig>> QPMConfig::Parse(std::span<const uint8_t> bytes,
                                                           const std::string& country)
{
	QPMByteReader in(bytes);
	const std::string version = in.Text(6);
	if (!in.Ok())
		return std::nullopt;
	if (version != kVersion)
		return std::vector<QPMGameConfig>();
	const int32_t count = in.I32();
	if (!in.Ok() || count < 0 || count > kMaxGames)
		return std::nullopt;

	std::vector<QPMGameConfig> games(static_cast<size_t>(count));
	for (QPMGameConfig& g : games)
	{
		g.code = in.Text(4);
		g.demoCode = in.Text(4);
		for (int& p : g.priority)
		{
			p = in.I32();
			if (p >= kPriorityLimit)
				return std::nullopt;
		}
		// All six lengths stand before the first table. Tables 0 to 3 fill the numbers and 4 and 5
		// the price texts, in the order of the two arrays below.
		int32_t len[6];
		for (int32_t& l : len)
		{
			l = in.I32();
			if (l < 0 || size_t(l) > QPMCountryTable::kMaxBytes)
				return std::nullopt;
		}
		if (!in.Ok())
			return std::nullopt;
		// Judged by the table lengths alone: a table that is there but lacks the country leaves
		// this false and the number at 0.
		g.noRating = len[0] == 0 && len[1] == 0 && len[2] == 0 && len[3] == 0;
		int* const numbers[4] = {&g.reviewCount, &g.rating, &g.demoReviewCount, &g.demoRating};
		std::string* const texts[2] = {&g.demoPrice, &g.price};
		for (int t = 0; t < 6; ++t)
		{
			const std::string table = in.Text(size_t(len[t]));
			std::optional<std::string> value;
			// A country without an entry is no failure and keeps the field's default; a table over
			// its limits refuses the whole file.
			if (!in.Ok() || !QPMCountryTable::Find(table, country, value))
				return std::nullopt;
			if (t < 4)
			{
				if (value)
					*numbers[t] = QPMCountryTable::ToInt(*value);
			}
			else if (value)
				*texts[t - 4] = *value;
		}
		g.rating = std::clamp(g.rating, 0, 10);
		g.demoRating = std::clamp(g.demoRating, 0, 10);
		g.md5 = in.Text(32);
		if (!ReadShortText(in, 127, g.url) || !ReadShortText(in, 14, g.fileName))
			return std::nullopt;
		g.plain =
		    IsPlainName(g.code) && IsPlainName(g.demoCode) && (g.fileName.empty() || IsPlainName(g.fileName));
	}
	return games;
}

std::map<std::string, std::string> QPMConfig::PreviousPrices(std::span<const uint8_t> bytes,
                                                             const std::string& country)
{
	std::map<std::string, std::string> prices;
	const auto games = Parse(bytes, country);
	if (!games)
		return prices;
	// Parse cannot tell an absent price from an empty one; entries are never empty.
	for (const QPMGameConfig& g : *games)
		if (!g.price.empty())
			prices[g.code] = g.price;
	return prices;
}
