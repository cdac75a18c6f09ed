/*
 * Converts between property texts and integers through ReadInt, which moves its pointer past the
 * number so a point's second field can follow.
 */
#include "GameState/Editor/PropertyText.h"

#include <climits>

namespace
{
bool IsBlank(wchar_t c)
{
	return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

// Reads one number at p; false (p unchanged) when none stands there.
bool ReadInt(const wchar_t*& p, int& out)
{
	const wchar_t* s = p;
	while (IsBlank(*s))
		++s;
	bool negative = false;
	if (*s == L'+' || *s == L'-')
		negative = *s++ == L'-';
	if (*s < L'0' || *s > L'9')
		return false;
	long long value = 0;
	// One larger for negatives, so -2147483648 is reached exactly; held in long long because its
	// magnitude does not fit an int.
	const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
	// Digits past the limit are still consumed, leaving p after the whole number.
	for (; *s >= L'0' && *s <= L'9'; ++s)
		if (value < limit)
			value = value * 10 + (*s - L'0') > limit ? limit : value * 10 + (*s - L'0');
	out = static_cast<int>(negative ? -value : value);
	p = s;
	return true;
}
} // namespace

std::wstring intToString(int value)
{
	return std::to_wstring(value);
}

int stringToInt(const wchar_t* text)
{
	int value = 0;
	if (text)
		ReadInt(text, value);
	return value;
}

int stringToInt(const std::wstring& text)
{
	return stringToInt(text.c_str());
}

std::wstring point2DToString(const zov::core::position2d<int>& p)
{
	return std::to_wstring(p.X) + L"," + std::to_wstring(p.Y);
}

zov::core::position2d<int> stringToPoint2D(const wchar_t* text)
{
	zov::core::position2d<int> p(0, 0);
	// The comma must follow directly: "3 ,4" gives (3, 0).
	if (text && ReadInt(text, p.X) && *text == L',')
	{
		++text;
		ReadInt(text, p.Y);
	}
	return p;
}
