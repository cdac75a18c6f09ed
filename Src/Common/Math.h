#pragma once
// The game's random number generator: a 48-bit linear congruential generator
// that is never reseeded, so every run draws the same sequence.
#include <cstdint>

class Math
{
public:
	// The top `bits` bits of the next 48-bit state.
	static int NextRandom(int bits);
	// A value in [min(a, b), max(a, b)]; the third argument is unused.
	static int Rand(int a, int b, int unused = 0);
	static int Rand(int n) { return Rand(0, n); }
	static int Rand();

	static void SetSeed(uint64_t seed) { s_seed = seed & kMask; }
	static uint64_t GetSeed() { return s_seed; }

private:
	static constexpr uint64_t kMask = (uint64_t(1) << 48) - 1;
	static inline uint64_t s_seed = 0;
};
