#pragma once

// The built-in font image (a BMP file), generated at build time by the
// builtinfont tool and compiled into the engine.
#include "core/zovTypes.h"

namespace zov::gui
{
extern const u8 BuiltInFontData[];
extern const u32 BuiltInFontDataSize;
} // namespace zov::gui
