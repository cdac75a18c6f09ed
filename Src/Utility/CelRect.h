#pragma once

// An integer rectangle of a sprite bank: a frame's bounding or collision
// rectangle in design pixels, y growing downwards.
#include "core/zovTypes.h"

struct CelRect
{
	zov::s32 left = 0;
	zov::s32 top = 0;
	zov::s32 right = 0;
	zov::s32 bottom = 0;

	bool operator==(const CelRect&) const = default;
};
