#pragma once

// The engine's one process-wide pseudo-random generator (minimal standard
// multiplicative congruential generator); it is never reseeded, so a run
// always yields the same sequence.
#include "core/zovTypes.h"

namespace zov::os
{
class Randomizer
{
public:
	// Next value, in 1 .. 2147483398.
	static s32 rand();
	// Restarts the sequence from a seed (the initial one by default), so that
	// a run can be repeated.
	static void reset(s32 value = 0x0F0F0F0F);

private:
	static s32 seed;
};
} // namespace zov::os
