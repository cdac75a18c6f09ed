#include "Common/Math.h"

int Math::NextRandom(int bits)
{
	s_seed = (s_seed * 0x5DEECE66DULL + 11) & kMask;
	return static_cast<int>(static_cast<uint32_t>(s_seed >> (48 - bits)));
}

int Math::Rand(int a, int b, int)
{
	if (a == b)
		return a;
	const int lo = a < b ? a : b;
	const int hi = a < b ? b : a;
	// The span may exceed int range (e.g. INT_MIN..INT_MAX); do it unsigned.
	const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
	const uint32_t draw = static_cast<uint32_t>(NextRandom(32));
	return static_cast<int>(int64_t(lo) + int64_t(draw % span));
}

int Math::Rand()
{
	const int v = NextRandom(32);
	// The most negative value has no positive counterpart and stays as it is.
	return v == INT32_MIN ? v : (v < 0 ? -v : v);
}
