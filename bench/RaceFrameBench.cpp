// CPU time of one space race frame (GSLevel::Update and Draw): two rocket
// heroes, 60 pooled race objects, 80 rings, the rival, the race HUD and the
// starfield on a test-built race level with the real tuning on a headless GL
// ES context.
// Goal: at most 200 us a frame.
#include "BenchTestLevel.h"

#include "AI/Space/CFlyWorm.h"
#include "AI/Space/SpaceRace.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_RaceFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors = {qm_test::TestActor(34, 1, 640, 0)};
	for (int i = 0; i < 2; ++i)
	{
		ActorRecord hero = qm_test::TestActor(29, 2 + i, 640, 0);
		hero.words[8] = static_cast<int16_t>(i);
		files.actors.push_back(hero);
	}
	files.actors.push_back(qm_test::TestActor(22, 4, 640, 0));
	for (int i = 0; i < 80; ++i)
		files.actors.push_back(qm_test::TestActor(23, 10 + i, 640, 0));
	for (int i = 0; i < 60; ++i)
		files.actors.push_back(qm_test::TestActor(16 + i % 4, 100 + i, 240 + (i % 9) * 100, -20 - 12 * i));
	// A far last object puts the finish some 10000 frames ahead: every timed
	// frame is a frame of the race, not of its end.
	files.actors.back().words[ActorRecord::POSY] = -32000;
	qm_test::WriteColourBank("lv02/space", 32, 32, 0x4FD1E8, 109, 26, 2, 16, 16);
	qm_test::WriteColourBank("lv02/effect_rocket", 16, 16, 0xFFB238, 4, 4, 2, 8, 8);
	qm_test::WriteColourBank("lv02/bax_rocket", 80, 80, 0x8D96A6, 19, 19, 2, 40, 40);
	qm_test::WriteColourBank("lv02/space_gorvane", 80, 80, 0x5B3FA8, 3, 3, 2, 40, 40);
	qm_test::WriteColourBank("lv02/bg_space", 512, 256, 0x241C5A);
	GSLevel* level = bench.Load(files, LEVEL_TYPE_SPACE_RACE, QM_DATA_SRC_DIR "/scripts/game_config.lua");
	if (!level)
	{
		state.SkipWithError("the race level did not load");
		return;
	}
	int active = 0;
	for (auto _ : state)
	{
		bench.Frame();
		level->Draw();
		active = static_cast<int>(level->GetActiveActorList().size());
	}
	state.counters["active"] = active;
	state.counters["heroes"] = level->GetMainPlayerCount();
	state.counters["ended"] = level->IsEnded();
	if (const CFlyWorm* hero = SpaceRace::Hero(level, 0))
		state.counters["distance"] = hero->Distance();
}
// A fixed count keeps every timed frame short of the finish.
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
} // namespace
