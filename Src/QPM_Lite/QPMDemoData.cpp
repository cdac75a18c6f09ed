/*
 * Unpacks a bundle of demo files into memory and checks a size total against a text list. Parse
 * hands back the files only after the last one has been read, so a bad length or name midway
 * leaves the caller with no partial set.
 */
#include "QPM_Lite/QPMDemoData.h"

#include "QPM_Lite/QPMByteReader.h"
#include "QPM_Lite/QPMFiles.h"
#include "QPM_Lite/QPMPlainName.h"

#include <string>

std::optional<std::vector<QPMDemoFile>> QPMDemoData::Parse(std::span<const uint8_t> bytes, int langCount)
{
	QPMByteReader in(bytes);
	const int32_t games = in.I32();
	// With two languages each game has 5 files: one icon and two texts per language.
	const int perGame = 1 + 2 * langCount;
	if (!in.Ok() || games < 0 || langCount < 0 || games > 100)
		return std::nullopt;
	std::vector<QPMDemoFile> files;
	for (int32_t g = 0; g < games; ++g)
		for (int f = 0; f < perGame; ++f)
		{
			QPMDemoFile file;
			const int32_t nameLength = in.I32();
			if (!in.Ok() || nameLength <= 0 || size_t(nameLength) > kMaxName)
				return std::nullopt;
			file.name = in.Text(size_t(nameLength));
			// The name is cut at its first NUL before the plain-name check, so padding does not
			// count as part of it.
			file.name = file.name.substr(0, file.name.find('\0'));
			const int32_t dataLength = in.I32();
			if (!in.Ok() || !IsPlainName(file.name) || dataLength < 0 ||
			    size_t(dataLength) > QPMFiles::kScratchBytes)
				return std::nullopt;
			const auto data = in.Bytes(size_t(dataLength));
			if (!in.Ok())
				return std::nullopt;
			file.data.assign(data.begin(), data.end());
			files.push_back(std::move(file));
		}
	return files;
}

bool QPMDemoData::SizeListMatches(std::string_view list, std::string_view lang, size_t total)
{
	const std::string size = std::to_string(total);
	const size_t langAt = list.find(lang);
	const size_t sizeAt = list.find(size);
	if (lang.empty() || langAt == std::string_view::npos || sizeAt == std::string_view::npos)
		return false;
	// For "en" and a total of 1500, "en:1500" matches: the language is at 0 and the number at 3.
	return sizeAt == langAt + 3;
}
