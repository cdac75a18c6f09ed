#pragma once
// The fall of the junkyard bosses' loose parts and the belt's junk: 2200
// until a garbage truck reads the hero's gravity into it.
inline constexpr float kJunkStartGravity = 2200.f;
inline float G_ACCELERATE = kJunkStartGravity;

// Back to the start value, as before any truck (tests that run many levels
// in one process).
inline void ResetJunkGravity()
{
	G_ACCELERATE = kJunkStartGravity;
}
