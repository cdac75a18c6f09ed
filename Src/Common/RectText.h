#pragma once
// An integer rectangle as text: left, top, right, bottom in decimal,
// separated by commas (the level files keep trigger boxes this way).
#include "core/rect.h"
#include "core/zovString.h"

zov::core::stringw rectToString(const zov::core::rect<int>& r);
// Missing or unreadable numbers read as 0; numbers beyond int are clamped.
zov::core::rect<int> stringToRect(const wchar_t* text);
