#pragma once
// The catalog's own texts ("strings.bar"): 51 strings in each of six
// languages, fetched by index.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QPMcStr
{
public:
	static constexpr int kStrings = 51;
	static constexpr size_t kOffsetsBlobBytes = 104;

	// Character capacity of a language (0 en .. 5 ja); 0 for another index.
	static int CharacterCapacity(int language);
	// Loads one language from the container's bytes; false (and the texts
	// kept) when the container or the language's blobs are malformed.
	static bool LoadTexts(std::span<const uint8_t> container, int language);
	// Loads "strings.bar" from a file.
	static bool LoadTextsFile(const std::string& path, int language);
	static void Free();
	// String starts from byte offsets stored modulo 65536.
	static std::vector<uint32_t> ConvertOffsets(std::span<const uint16_t> byteOffsets);
	// Text n (0..50); empty outside that range or before loading.
	static std::wstring GetNSString(int n);

private:
	static std::vector<char32_t> s_chars;
	static std::vector<uint32_t> s_starts;
};
