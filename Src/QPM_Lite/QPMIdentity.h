#pragma once
// The catalog's identity from the bundle file "qpmdata": this game's code, the
// catalog data version, the language of the catalog and the device's country.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct QPMIdentity
{
	std::string game;    // 4 characters
	std::string version; // 5 characters
	int langCount = 0;
	std::string lang;    // 2 letters; empty when the index is past the list
	std::string country; // 2 letters, "XX" when the locale has none

	// Null when the bytes are short or the code or version is not plain.
	static std::optional<QPMIdentity> Parse(std::span<const uint8_t> bytes, int langIndex);
};
