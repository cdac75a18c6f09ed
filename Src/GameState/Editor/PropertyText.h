#pragma once
// The editor's property texts: decimal integers and "x,y" points as wide
// text, read the way the Properties window's users type them. Only ASCII
// digits count, numbers past int saturate, and missing numbers read as 0.
#include "core/vector2d.h"

#include <string>

std::wstring intToString(int value);
// Leading blanks, a sign, then ASCII digits; no number gives 0.
int stringToInt(const wchar_t* text);
int stringToInt(const std::wstring& text);
std::wstring point2DToString(const zov::core::position2d<int>& p);
// "x,y"; a field that cannot be read stays 0 (and so do those after it).
zov::core::position2d<int> stringToPoint2D(const wchar_t* text);
