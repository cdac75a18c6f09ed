#pragma once
// Strict decimal numbers in the level files' attributes: an optional minus
// sign and digits, nothing else, within the target's range.
#include <cstdint>

class DecimalText
{
public:
	static bool ParseInt(const wchar_t* text, int32_t& value);
	static bool ParseInt16(const wchar_t* text, int16_t& value);
};
