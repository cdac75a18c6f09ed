#pragma once

// Colour channels read from files as floats (1.0 is full): the value times
// 255, cut toward zero, low 8 bits kept. Values past the integer range (huge,
// infinite or not a number) are held at its ends (NaN at 0) instead of making
// the conversion undefined.
#include "core/zovTypes.h"

namespace zov::video
{
inline u32 colorChannelFromFloat(f32 unit)
{
	const f32 scaled = unit * 255.0f;
	if (!(scaled == scaled))
		return 0;
	if (scaled >= 2147483520.f)
		return 0xFFu;
	if (scaled <= -2147483648.f)
		return 0;
	return static_cast<u32>(static_cast<s32>(scaled)) & 0xFFu;
}
} // namespace zov::video
