// CPU time of one level frame of the junkyard (GSLevel::Update): the junk
// heap firing without pause, the conveyor belt with about 20 pieces of junk,
// 10 dogs, 10 ravens with their feathers, a hero and the physics step, on a
// test-built level with the real tuning. Goal: at most 300 us a frame.
#include "AI/Hero/CWorm.h"
#include "AI/Junkyard/CChunkManager.h"
#include "AI/Junkyard/CConveyBelt.h"
#include "AI/Junkyard/CRaven.h"
#include "BankFixture.h"
#include "BenchTestLevel.h"

#include <benchmark/benchmark.h>

namespace
{
template <typename T>
T* FindActor(GSLevel* level)
{
	for (CActor* a : level->GetAllActors())
		if (auto* t = dynamic_cast<T*>(a))
			return t;
	return nullptr;
}

void BM_JunkyardFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.resize(1);
	files.actors.push_back(qm_test::TestActor(25, 2, 1100, 500));
	files.actors.push_back(qm_test::TestActor(27, 3, 600, 400));
	for (int i = 0; i < 10; ++i)
		files.actors.push_back(qm_test::TestActor(13, 10 + i, 500 + i * 60, 500));
	for (int i = 0; i < 10; ++i)
		files.actors.push_back(qm_test::TestActor(14, 30 + i, 200 + i * 70, 250));
	qm_test::WriteColourBank("lv_scrapton/dog", 64, 48, 0xC04020, 8, 8, 2, 32, 48);
	qm_test::WriteColourBank("lv_scrapton/bird", 64, 40, 0x202020, 12, 12, 2, 32, 20);
	qm_test::WriteColourBank("lv_scrapton/conveybelt", 48, 48, 0x806040, 5, 1, 2, 24, 24);
	qm_test::WriteColourBank("lv_scrapton/chunk", 96, 96, 0x607080, 17, 17, 2, 48, 96);
	qm_test::WriteColourBank("lv_scrapton/garbage_truck", 160, 120, 0x40A040, 9, 9, 2, 80, 120);
	GSLevel* level = bench.Load(files, LEVEL_TYPE_NORMAL, QM_DATA_SRC_DIR "/scripts/game_config.lua");
	CChunkManager* heap = level ? FindActor<CChunkManager>(level) : nullptr;
	CConveyBelt* belt = level ? FindActor<CConveyBelt>(level) : nullptr;
	if (!heap || !belt)
	{
		state.SkipWithError("the test level did not load");
		return;
	}
	// The heap weakened and set off; the belt's drops timed to keep about
	// 20 pieces on it (each rides about 12 s).
	level->ActivateActor(heap, true);
	heap->SetHP(heap->GetMaxHP() - heap->Tuning().chunkShootHitNumber);
	heap->AddAttacker(level->GetMainWorm(0), 100, WP_WHIP);
	CConveyBeltTuning paced = belt->Tuning();
	paced.stuffIntervalSliceNum = 1.9f;
	belt->SetTuning(paced);
	for (int i = 0; i < 800; ++i)
		bench.Frame();
	for (CActor* a : level->GetAllActors())
		if (auto* raven = dynamic_cast<CRaven*>(a))
			raven->AddAttacker(level->GetMainWorm(0), 1, WP_WHIP);
	int active = 0;
	for (auto _ : state)
	{
		bench.Frame();
		active = static_cast<int>(level->GetActiveActorList().size());
	}
	state.counters["active"] = active;
	state.counters["pieces"] = static_cast<double>(belt->GetActiveStuff().size());
	state.counters["fish"] = heap->GetFishIndex();
}
BENCHMARK(BM_JunkyardFrame)->Unit(benchmark::kMicrosecond);
} // namespace
