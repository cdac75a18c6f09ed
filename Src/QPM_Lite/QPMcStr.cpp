/*
 * Loads one language of the text container into two static tables and cuts single texts out of
 * them by index. LoadTexts() builds and checks local vectors and moves them into the tables last,
 * so a failed load leaves the former texts usable.
 */
#include "QPM_Lite/QPMcStr.h"

#include "QPM_Lite/QPMByteReader.h"
#include "QPM_Lite/QPMFiles.h"
#include "QPM_Lite/QPMResLib.h"

std::vector<char32_t> QPMcStr::s_chars;
std::vector<uint32_t> QPMcStr::s_starts;

int QPMcStr::CharacterCapacity(int language)
{
	static const int kCharacters[6] = {1596, 1988, 1828, 2074, 2066, 1096};
	return language >= 0 && language < 6 ? kCharacters[language] : 0;
}

std::vector<uint32_t> QPMcStr::ConvertOffsets(std::span<const uint16_t> byteOffsets)
{
	std::vector<uint32_t> starts;
	uint32_t previous = 0;
	for (uint16_t off : byteOffsets)
	{
		uint32_t start = off / 2u;
		// Starts never decrease, so a smaller one means a wrap: byte offsets 65000 and 100 give
		// 32500 and 50 + 32768 = 32818.
		if (start < previous)
			start += 32768; // the byte offsets wrapped past 65535
		starts.push_back(start);
		previous = start;
	}
	return starts;
}

bool QPMcStr::LoadTexts(std::span<const uint8_t> container, int language)
{
	const auto lib = QPMResLib::Open(container);
	const int capacity = CharacterCapacity(language);
	if (!lib || capacity == 0)
		return false;
	// Each language has two neighbouring entries: language 2 reads 4 and 5.
	const auto chars = lib->ReadFile(2 * language);
	const auto offsets = lib->ReadFile(2 * language + 1);
	if (chars.size() % 2 != 0 || chars.size() / 2 > size_t(capacity) || offsets.size() != kOffsetsBlobBytes)
		return false;

	QPMByteReader in(offsets);
	// The 104 bytes are this count and 51 offsets of two bytes each.
	if (in.U16() != kStrings)
		return false;
	std::vector<uint16_t> byteOffsets;
	for (int i = 0; i < kStrings; ++i)
		byteOffsets.push_back(in.U16());
	std::vector<uint32_t> starts = ConvertOffsets(byteOffsets);
	const size_t count = chars.size() / 2;
	// A start equal to count is allowed and reads as an empty text.
	for (uint32_t s : starts)
		if (s > count)
			return false;

	std::vector<char32_t> text;
	QPMByteReader c(chars);
	for (size_t i = 0; i < count; ++i)
		text.push_back(c.U16());
	s_chars = std::move(text);
	s_starts = std::move(starts);
	return true;
}

bool QPMcStr::LoadTextsFile(const std::string& path, int language)
{
	std::vector<uint8_t> bytes;
	return QPMFiles::ReadWhole(path, bytes) && LoadTexts(bytes, language);
}

void QPMcStr::Free()
{
	s_chars.clear();
	s_starts.clear();
}

std::wstring QPMcStr::GetNSString(int n)
{
	if (n < 0 || n >= kStrings || s_starts.empty())
		return {};
	// Entry n - 1 holds the start of text n; text 0 has no entry and starts at 0.
	size_t pos = n == 0 ? 0 : s_starts[size_t(n) - 1];
	std::wstring out;
	while (pos < s_chars.size() && s_chars[pos] != 0)
		out += wchar_t(s_chars[pos++]);
	return out;
}
