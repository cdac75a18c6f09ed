// Per-frame scratch churn: the process-buffer heap against the general allocator.
#include "zov.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
// A frame's worth of scratch buffers, given back mostly but not always in reverse order.
constexpr int Sizes[] = {4096, 960, 36, 12000, 288, 64, 1500, 8};
constexpr int Count = sizeof(Sizes) / sizeof(Sizes[0]);
} // namespace

static void BM_ProcessBufferHeapChurn(benchmark::State& state)
{
	zov::setProcessBufferHeapSize(0x40000);
	void* blocks[Count];
	for (auto _ : state)
	{
		for (int i = 0; i < Count; ++i)
			blocks[i] = zov::allocProcessBuffer(Sizes[i]);
		benchmark::DoNotOptimize(blocks);
		zov::releaseProcessBuffer(blocks[2]);
		zov::releaseProcessBuffer(blocks[5]);
		for (int i = Count - 1; i >= 0; --i)
			if (i != 2 && i != 5)
				zov::releaseProcessBuffer(blocks[i]);
	}
	zov::setProcessBufferHeapSize(0);
}
BENCHMARK(BM_ProcessBufferHeapChurn);

static void BM_MallocChurn(benchmark::State& state)
{
	void* blocks[Count];
	for (auto _ : state)
	{
		for (int i = 0; i < Count; ++i)
			blocks[i] = std::malloc(static_cast<std::size_t>(Sizes[i]));
		benchmark::DoNotOptimize(blocks);
		std::free(blocks[2]);
		std::free(blocks[5]);
		for (int i = Count - 1; i >= 0; --i)
			if (i != 2 && i != 5)
				std::free(blocks[i]);
	}
}
BENCHMARK(BM_MallocChurn);
