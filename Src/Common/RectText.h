#pragma once
// An integer rectangle as text: left, top, right, bottom in decimal,
// separated by commas (the level files keep trigger boxes this way).
#include "core/rect.h"
#include "core/zovString.h"

zov::core::stringw rectToString(const zov::core::rect<int>& r);
// Coordinates beyond this are clamped: sums of two edges and small offsets
// from an edge must still fit an int (levels are far smaller).
constexpr int RECT_TEXT_LIMIT = 1000000000;

// Missing or unreadable numbers read as 0; larger ones are clamped to
// +-RECT_TEXT_LIMIT.
zov::core::rect<int> stringToRect(const wchar_t* text);
