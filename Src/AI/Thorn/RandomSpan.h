#pragma once
// lo + (a random number mod the span) as the thorn creatures throw: an
// empty or negative span (missing or equal keys) gives lo, never a
// division by zero.
#include "Common/Math.h"

inline float RandomSpan(float lo, float hi)
{
	const int span = int(hi - lo);
	return span > 0 ? lo + float(Math::Rand() % span) : lo;
}
