/*
 * Reads and writes attribute values as text, with results kept in range where a plain cast or a
 * running sum would overflow. Null text reads as zero. readFloat hands short integer parts to the
 * engine's reader and sums longer ones in f64, returning where it stopped so that the caller can
 * tell what was left unread.
 */
#include "AttributeText.h"

#include "core/fast_atof.h"
#include "core/zovMath.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace zov::io::attributes
{
namespace
{
bool isDigit(char c)
{
	return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

s32 truncateToInt(f32 value)
{
	if (std::isnan(value))
		return 0;
	// The largest s32 has no exact f32, so the test uses 2147483648, the next one up.
	if (value >= 2147483648.f)
		return INT_MAX;
	if (value <= -2147483648.f)
		return INT_MIN;
	return static_cast<s32>(value);
}

s32 textToInt(const char* text)
{
	if (!text)
		return 0;
	while (isSpace(*text))
		++text;
	bool negative = false;
	if (*text == '-' || *text == '+')
		negative = *text++ == '-';
	s64 value = 0;
	for (; isDigit(*text); ++text)
	{
		value = value * 10 + (*text - '0');
		// Capped at each digit, so long input cannot overflow; 2147483648 itself is kept because
		// negated it is the smallest s32.
		if (value > 2147483648LL)
			value = 2147483648LL;
	}
	if (negative)
		value = -value;
	if (value > INT_MAX)
		return INT_MAX;
	return static_cast<s32>(value);
}

const char* readFloat(const char* text, f32& out)
{
	out = 0.f;
	if (!text)
		return text;
	const char* p = text;
	const bool negative = *p == '-';
	if (negative)
		++p;
	const char* digits = p;
	while (isDigit(*p))
		++p;
	// Up to nine digits never wrap: leave them to the engine's reader.
	if (p - digits <= 9)
		return core::fast_atof_move(text, out);

	f64 value = 0.0;
	for (const char* d = digits; d < p; ++d)
		value = value * 10.0 + (*d - '0');
	if (*p == '.')
	{
		++p;
		f64 scale = 0.1;
		u32 count = 0;
		for (; isDigit(*p); ++p, ++count)
			if (count < 15)
			{
				value += (*p - '0') * scale;
				scale *= 0.1;
			}
		if (*p == 'e')
		{
			++p;
			const bool negativeExponent = *p == '-';
			if (negativeExponent)
				++p;
			s32 exponent = 0;
			for (; isDigit(*p); ++p)
				if (exponent < 100000)
					exponent = exponent * 10 + (*p - '0');
			// Zero stays zero (0 times an infinite power is not a number).
			if (value != 0.0)
				value *= std::pow(10.0, negativeExponent ? -exponent : exponent);
		}
	}
	out = core::narrowToF32(negative ? -value : value);
	return p;
}

f32 textToFloat(const char* text)
{
	f32 value = 0.f;
	readFloat(text, value);
	return value;
}

core::stringc floatText(f32 value)
{
	char buffer[256];
	// The largest f32 has 39 digits before the point, so sign, point and six decimals fit easily.
	std::snprintf(buffer, sizeof(buffer), "%0.6f", static_cast<f64>(value));
	return core::stringc(buffer);
}
} // namespace zov::io::attributes
