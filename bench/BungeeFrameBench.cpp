// CPU time of one bungee duel frame (the level's update, then its drawing in
// a whole scene of the driver, finished on the GL side): two heroes on
// their ropes, the opponent spinning with all 100 slime drops out, the water
// monster and the bungee camera, on a test-built duel on a headless GL ES
// context. Goal: at most 100 us a frame.
#include "AI/Bungee/CFlox.h"
#include "BenchTestLevel.h"
#include "Game/CCurrentLevel.h"
#include "Game/Camera/Camera.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_BungeeFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.clear();
	for (int i = 0; i < 2; ++i)
	{
		ActorRecord hero = qm_test::TestActor(48, 1 + i, 800, 350);
		hero.words[8] = static_cast<int16_t>(i);
		files.actors.push_back(hero);
	}
	files.actors.push_back(qm_test::TestActor(44, 5, 1125, 400));
	files.actors.push_back(qm_test::TestActor(52, 6, 800, 9110));
	qm_test::WriteColourBank("lv_bungee/bax_fly", 60, 60, 0xF0A202, 25, 25, 2, 30, 30);
	qm_test::WriteColourBank("lv_bungee/suspension_monster", 60, 60, 0xB59AD8, 29, 29, 2, 30, 30);
	qm_test::WriteColourBank("lv_bungee/water_monster", 80, 60, 0x2A6F97, 4, 4, 2, 40, 60);
	CCurrentLevel::m_maxPlayer = 2;
	GSLevel* level = bench.Load(files, LEVEL_TYPE_BUNGEE, QM_DATA_SRC_DIR "/scripts/game_config.lua");
	CFlox* flox = nullptr;
	if (level)
		for (CActor* a : level->GetAllActors())
			if (auto* f = dynamic_cast<CFlox*>(a))
				flox = f;
	if (!flox)
	{
		state.SkipWithError("the duel did not load");
		return;
	}
	level->ActivateActor(flox, true);
	// A spin that never ends, its drops all in use.
	flox->SpinEndlessly();
	int active = 0;
	for (auto _ : state)
	{
		bench.Frame();
		benchmark::DoNotOptimize(bench.Draw());
		active = static_cast<int>(level->GetActiveActorList().size());
	}
	state.counters["active"] = active;
	state.counters["heroes"] = level->GetMainPlayerCount();
	state.counters["camera_mode"] = level->GetCamera().GetCameraMode();
	CCurrentLevel::m_maxPlayer = 1;
}
BENCHMARK(BM_BungeeFrame)->Unit(benchmark::kMicrosecond);
} // namespace
