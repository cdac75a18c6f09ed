// Engine strings and arrays against their standard counterparts.
#include "zov.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Each benchmark builds its container afresh inside the timed loop, so allocation, growth and
// destruction all count, and DoNotOptimize keeps the compiler from discarding the result.
static void BM_ZovStringAppend(benchmark::State& state)
{
	for (auto _ : state)
	{
		zov::core::stringc s;
		for (int i = 0; i < 64; ++i)
			s.append("word ");
		benchmark::DoNotOptimize(s.c_str());
	}
}
BENCHMARK(BM_ZovStringAppend);

static void BM_StdStringAppend(benchmark::State& state)
{
	for (auto _ : state)
	{
		std::string s;
		for (int i = 0; i < 64; ++i)
			s.append("word ");
		benchmark::DoNotOptimize(s.c_str());
	}
}
BENCHMARK(BM_StdStringAppend);

static void BM_ZovArrayPushBack(benchmark::State& state)
{
	for (auto _ : state)
	{
		zov::core::array<int> a;
		for (int i = 0; i < 1024; ++i)
			a.push_back(i);
		benchmark::DoNotOptimize(a.pointer());
	}
}
BENCHMARK(BM_ZovArrayPushBack);

static void BM_ZovArraySortSearch(benchmark::State& state)
{
	zov::core::array<int> source;
	// 7919 is odd, so the products modulo 4096 give each value from 0 to 4095 once, out of order;
	// 1234 is therefore found.
	for (int i = 0; i < 4096; ++i)
		source.push_back((i * 7919) % 4096);
	for (auto _ : state)
	{
		// Sorting works in place, so each round needs its own unsorted copy.
		zov::core::array<int> a(source);
		a.set_sorted(false);
		a.sort();
		benchmark::DoNotOptimize(a.binary_search(1234));
	}
}
BENCHMARK(BM_ZovArraySortSearch);
