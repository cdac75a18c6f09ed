#include "os/Randomizer.h"

namespace zov::os
{
s32 Randomizer::seed = 0x0F0F0F0F;

void Randomizer::reset(s32 value)
{
	// The generator needs a seed in 1 .. m - 1.
	constexpr s32 m = 2147483399;
	value %= m;
	if (value <= 0)
		value += m - 1;
	seed = value;
}

s32 Randomizer::rand()
{
	// seed * 40692 mod 2147483399 without overflow (Schrage: m = a * q + r).
	constexpr s32 m = 2147483399;
	constexpr s32 a = 40692;
	constexpr s32 q = 52774;
	constexpr s32 r = 3791;

	const s32 t = seed / q;
	seed = (seed - t * q) * a - t * r;
	if (seed < 0)
		seed += m;
	return seed;
}
} // namespace zov::os
