// CPU time of one running level frame (GSLevel::Update): 200 active actors
// with physics bodies in view of the camera, activation and deactivation
// tests, the physics step, line ground, camera, backgrounds and HUD, on a
// test-built level on a headless GL ES context. Goal: at most 1 ms a frame.
#include "AI/CPlaceholderActor.h"
#include "BenchTestLevel.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_LevelUpdate200Actors(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	for (int i = 0; i < 200; ++i)
		files.actors.push_back(qm_test::TestActor(13, 100 + i, 100 + (i % 20) * 45, 300 + (i / 20) * 20));
	GSLevel* level = bench.Load(files);
	if (!level)
	{
		state.SkipWithError("the test level did not load");
		return;
	}
	// Every actor gets a body.
	for (CPlaceholderActor* a : level->GetAllActors())
	{
		level->InActivateActor(a);
		a->SetHasCollision(true);
		level->ActivateActor(a, true);
	}
	int active = 0;
	for (auto _ : state)
	{
		bench.Frame();
		active = static_cast<int>(level->GetActiveActorList().size());
	}
	state.counters["active"] = active;
}
BENCHMARK(BM_LevelUpdate200Actors)->Unit(benchmark::kMillisecond);
} // namespace
