// CPU time of one level frame full of the common objects (GSLevel::Update):
// 100 floating organs, 20 pulleys, 10 walkway belts, 300 pickups and two
// heroes on a test-built level on a headless GL ES context. Goal: at most
// 1000 us a frame.
#include "BankFixture.h"
#include "BenchTestLevel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
void BM_CommonObjectsFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.resize(1);
	files.actors.push_back(qm_test::TestActor(1, 2, 360, 500));
	for (int i = 0; i < 100; ++i)
		files.actors.push_back(qm_test::TestActor(32, 100 + i, 100 + (i % 20) * 55, 100 + (i / 20) * 60));
	for (int i = 0; i < 20; ++i)
		files.actors.push_back(qm_test::TestActor(39, 300 + i, 80 + i * 55, 60));
	for (int i = 0; i < 10; ++i)
	{
		ActorRecord belt = qm_test::TestActor(74, 400 + i, 40 + i * 110, 480);
		belt.words[23] = 1;
		belt.words[24] = 100;
		belt.words[25] = -1;
		files.actors.push_back(belt);
	}
	for (int i = 0; i < 300; ++i)
		files.pickups.push_back({i % 6, 20 + (i % 30) * 40, 200 + (i / 30) * 25});
	qm_test::WriteColourBank("lv_common/pink_organ", 64, 64, 0xD9707E, 3, 3, 2, 32, 32);
	qm_test::WriteColourBank("lv_common/pulley", 32, 48, 0x8D96A6, 3, 3, 2, 16, 0);
	bankfixture::WriteBank("data/2d/lv05/track.celpack",
	                       "image p_t0.png\nimage p_t1.png\nimage p_t2.png\nmodule seg 0 0 0 64 32\n"
	                       "frame -\n  piece seg 0 0\nanim -\n  show 0 2\n",
	                       64, 32);
	for (const char* image : {"p_t0.png", "p_t1.png", "p_t2.png"})
		bankfixture::WritePng(std::string("data/2d/lv05/") + image, 64, 32);
	GSLevel* level = bench.Load(files);
	if (!level)
	{
		state.SkipWithError("the test level did not load");
		return;
	}
	int active = 0;
	for (auto _ : state)
	{
		bench.Frame();
		active = static_cast<int>(level->GetActiveActorList().size());
	}
	state.counters["active"] = active;
	state.counters["heroes"] = level->GetMainPlayerCount();
}
BENCHMARK(BM_CommonObjectsFrame)->Unit(benchmark::kMicrosecond);
} // namespace
