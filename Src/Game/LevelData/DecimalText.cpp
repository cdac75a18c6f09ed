/*
 * Parses digits into a wider type than the target and stores the result only once it is known to
 * fit, so a failed call leaves the value as it was.
 */
#include "Game/LevelData/DecimalText.h"

#include <limits>

bool DecimalText::ParseInt(const wchar_t* text, int32_t& value)
{
	if (!text)
		return false;
	const bool negative = *text == L'-';
	if (negative)
		++text;
	if (*text == 0)
		return false;
	int64_t magnitude = 0;
	for (; *text; ++text)
	{
		if (*text < L'0' || *text > L'9')
			return false;
		magnitude = magnitude * 10 + (*text - L'0');
		// One past the maximum is let through for -2147483648; checking at each digit keeps the
		// 64-bit sum from overflowing.
		if (magnitude > int64_t(std::numeric_limits<int32_t>::max()) + 1)
			return false;
	}
	const int64_t result = negative ? -magnitude : magnitude;
	if (result > std::numeric_limits<int32_t>::max())
		return false;
	value = static_cast<int32_t>(result);
	return true;
}

bool DecimalText::ParseInt16(const wchar_t* text, int16_t& value)
{
	int32_t wide = 0;
	if (!ParseInt(text, wide) || wide < std::numeric_limits<int16_t>::min() ||
	    wide > std::numeric_limits<int16_t>::max())
		return false;
	value = static_cast<int16_t>(wide);
	return true;
}
