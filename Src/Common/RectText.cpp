/*
 * Writes a rectangle's edges as comma-separated numbers and parses such text back, field by field,
 * without ever failing.
 */
#include "Common/RectText.h"

#include <algorithm>
#include <cwchar>
#include <string>

zov::core::stringw rectToString(const zov::core::rect<int>& r)
{
	const std::wstring s =
	    std::to_wstring(r.UpperLeftCorner.X) + L"," + std::to_wstring(r.UpperLeftCorner.Y) + L"," +
	    std::to_wstring(r.LowerRightCorner.X) + L"," + std::to_wstring(r.LowerRightCorner.Y);
	return zov::core::stringw(s.c_str());
}

zov::core::rect<int> stringToRect(const wchar_t* text)
{
	int v[4] = {};
	const wchar_t* p = text;
	for (int i = 0; p && i < 4; ++i)
	{
		wchar_t* end = nullptr;
		const long long n = std::wcstoll(p, &end, 10);
		if (end != p)
			v[i] = static_cast<int>(std::clamp<long long>(n, -RECT_TEXT_LIMIT, RECT_TEXT_LIMIT));
		// The search starts at the field's beginning, so trailing junk is skipped and an empty
		// field keeps its place: "10,,30" gives 10, 0, 30, 0.
		const wchar_t* comma = std::wcschr(p, L',');
		p = comma ? comma + 1 : nullptr;
	}
	return {v[0], v[1], v[2], v[3]};
}
