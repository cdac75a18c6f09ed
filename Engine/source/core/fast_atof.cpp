#include "core/fast_atof.h"

#include "core/zovMath.h"

#include <cmath>

namespace zov::core
{
const f32 fast_atof_table[16] = {0.f,   0.1f,  0.01f,  0.001f, 0.0001f, 1e-5f,  1e-6f,  1e-7f,
                                 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f,  1e-13f, 1e-14f, 1e-15f};

namespace
{
bool isDigit(char c)
{
	return c >= '0' && c <= '9';
}

// Digits as an unsigned 32-bit value that wraps on overflow; counts every digit read.
const char* readDigits(const char* in, u32& value, u32& count)
{
	value = 0;
	count = 0;
	while (isDigit(*in))
	{
		// Digits past the table's reach are consumed but no longer accumulated.
		if (count < 15)
			value = value * 10u + static_cast<u32>(*in - '0');
		++count;
		++in;
	}
	return in;
}
} // namespace

const char* fast_atof_move(const char* in, f32& out)
{
	out = 0.f;
	if (!in)
		return in;

	const bool negative = (*in == '-');
	if (negative)
		++in;

	// The integer part wraps freely; only the fraction is capped at 15 digits.
	u32 integer = 0;
	while (isDigit(*in))
	{
		integer = integer * 10u + static_cast<u32>(*in - '0');
		++in;
	}
	f32 value = static_cast<f32>(integer);

	if (*in == '.')
	{
		++in;
		u32 fraction = 0;
		u32 count = 0;
		in = readDigits(in, fraction, count);
		if (count > 15)
			count = 15;
		value += static_cast<f32>(fraction) * fast_atof_table[count];

		if (*in == 'e')
		{
			++in;
			const bool negativeExponent = (*in == '-');
			if (negativeExponent)
				++in;
			// Saturated: any exponent this large already gives infinity or zero.
			s32 exponent = 0;
			while (isDigit(*in))
			{
				if (exponent < 100000)
					exponent = exponent * 10 + (*in - '0');
				++in;
			}
			if (negativeExponent)
				exponent = -exponent;
			// Zero stays zero (10 to a huge power is infinity, and 0 times that is not a number).
			if (value != 0.f)
			{
				const f64 scaled = static_cast<f64>(value) * std::pow(10.0, static_cast<f64>(exponent));
				value = narrowToF32(scaled);
			}
		}
	}

	out = negative ? -value : value;
	return in;
}

f32 fast_atof(const char* in)
{
	f32 value = 0.f;
	fast_atof_move(in, value);
	return value;
}
} // namespace zov::core
