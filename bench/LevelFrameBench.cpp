// Benchmarks of one level frame: the update of 200 actors (placeholders)
// with physics bodies in view of the camera, activation and deactivation
// tests, the physics step, line ground, camera, backgrounds and HUD, on a
// test-built level on a headless GL ES context. Goal: at most 1 ms a frame.
// And of one firing hero's update among many targets.
#include "AI/Framework/AttachActorManager.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WormBase.h"
#include "BenchTestLevel.h"
#include "CPlaceholderActor.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "Game/Root.h"
#include "Game/Save/CSaveState.h"

#include <benchmark/benchmark.h>

namespace
{
// The test level with 200 dogs in rows over the first screens.
zov::test::TestLevel DogsLevel()
{
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	for (int i = 0; i < 200; ++i)
		files.actors.push_back(qm_test::TestActor(13, 100 + i, 100 + (i % 20) * 45, 300 + (i / 20) * 20));
	return files;
}

void BM_LevelUpdate200Actors(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	GSLevel* level = bench.Load(DogsLevel());
	if (!level)
	{
		state.SkipWithError("the test level did not load");
		return;
	}
	// Every actor gets a body.
	for (CActor* actor : level->GetAllActors())
	{
		// The heroes keep theirs; the placeholders are told to take one.
		auto* a = dynamic_cast<CLevelActor*>(actor);
		if (!a || dynamic_cast<CWormBase*>(a))
			continue;
		level->GetWorld().InActivateActor(a);
		if (auto* placeholder = dynamic_cast<CPlaceholderActor*>(a))
			placeholder->SetHasCollision(true);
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

// One update of a hero firing and auto-aiming (easiest difficulty, no
// direction key) among 200 active targets and 50 active attach actors.
// Goal: at most 150 us a frame.
void BM_HeroShootFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	GSLevel* level = bench.Load(DogsLevel());
	if (!level)
	{
		state.SkipWithError("the test level did not load");
		return;
	}
	for (CActor* a : level->GetAllActors())
		level->ActivateActor(a, true);
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	for (int i = 0; i < 50; ++i)
		if (CAttachActor* a = pool->CreateAttachActor(level))
		{
			a->m_bActive = true;
			a->m_colBox = zov::core::rect<int>(-8, -8, 8, 8);
			a->SetPosition(150.f + i * 30.f, 420.f);
		}
	CWorm* hero = level->GetMainWorm(0);
	if (!hero)
	{
		state.SkipWithError("no hero");
		return;
	}
	CSaveState::SaveGameDifficulty(0);
	auto* keys = static_cast<Keyboard*>(Root::GetSingletonPtr()->GetKeyBoard());
	keys->PressKey(PAD_KEY_SHOOT);
	for (auto _ : state)
	{
		bench.Tick();
		hero->Update();
		// Endless ammunition: the burst never ends.
		hero->Weapons().m_nAmmo[WP_SHOOT] = 1000;
	}
	state.counters["shots"] = hero->GetShotsFired();
}
BENCHMARK(BM_HeroShootFrame)->Unit(benchmark::kMicrosecond);
} // namespace
