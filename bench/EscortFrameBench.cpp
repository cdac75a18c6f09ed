// CPU time of one level frame of the puppy escort (GSLevel::Update): the
// monster carrying the hero back to a drop-off, 6 seesaws of both kinds, 4
// moving hooks, 4 plants, 3 UFOs hunting and the meteor shower with its 20
// stones in the air, the physics step with its contacts, on a test-built
// level with the real tuning and the world's own banks. Goal: at most
// 250 us a frame.
#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CDovoStates.h"
#include "AI/Puppy/CMeteor.h"
#include "AI/Puppy/CSeesaw.h"
#include "AI/Puppy/CUfo.h"
#include "BenchTestLevel.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace
{
// The hero starts near the level's right end, the drop-off at its left.
constexpr int kHeroX = 1750;
constexpr int kDropOffX = 100;
constexpr int kFrames = 100;

ActorRecord Seesaw(int id, int x, int angle)
{
	ActorRecord r = qm_test::TestActor(84, id, x, 440);
	r.words[CSeesaw::SEESAW_ANGLE] = static_cast<int16_t>(angle);
	return r;
}

void BM_EscortFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	// The world's banks as the game has them.
	std::filesystem::create_directories("data/2d/lv_planet");
	std::filesystem::copy(QM_DATA_DIR "/2d/lv_planet", "data/2d/lv_planet",
	                      std::filesystem::copy_options::overwrite_existing |
	                          std::filesystem::copy_options::recursive);
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.resize(1);
	files.actors[0].words[ActorRecord::POSX] = kHeroX;
	files.actors.push_back(qm_test::TestActor(80, 2, 900, 480));
	for (int i = 0; i < 6; ++i)
		files.actors.push_back(Seesaw(10 + i, 200 + i * 280, i % 2 ? CSeesaw::PRESS_ANGLE : 15));
	for (int i = 0; i < 4; ++i)
		files.actors.push_back(qm_test::TestActor(81, 20 + i, 300 + i * 400, 250));
	for (int i = 0; i < 4; ++i)
		files.actors.push_back(qm_test::TestActor(96, 30 + i, 350 + i * 420, 500));
	for (int i = 0; i < 3; ++i)
		files.actors.push_back(qm_test::TestActor(99, 40 + i, 1300 + i * 200, 100));
	files.actors.push_back(qm_test::TestActor(100, 50, 1000, 300));
	// The real tuning; one drop-off far back, and the stones hang where they
	// start so that all 20 stay in the air.
	{
		std::ofstream tuning("escort_tuning.lua");
		tuning << "dofile(\"" QM_DATA_SRC_DIR "/scripts/game_config.lua\")\n"
		       << "local dovo = dovo_params\n"
		       << "function dovo_params() local t = dovo(); t.DOVO_GRAB_BACK_X_1 = " << kDropOffX
		       << "; t.DOVO_GRAB_BACK_X_2 = nil; return t end\n"
		       << "local meteor = meteor_params\n"
		       << "function meteor_params() local t = meteor(); t.METEOR_STONE_SPEED = 0; "
		       << "t.METEOR_STONE_TIME = 100000; return t end\n";
	}
	GSLevel* level = bench.Load(files, LEVEL_TYPE_NORMAL, "escort_tuning.lua");
	CDovo* puppy = nullptr;
	CMeteor* shower = nullptr;
	if (level)
		for (CActor* a : level->GetAllActors())
		{
			if (auto* d = dynamic_cast<CDovo*>(a))
				puppy = d;
			else if (auto* m = dynamic_cast<CMeteor*>(a))
				shower = m;
			else if (auto* u = dynamic_cast<CUfo*>(a))
				level->ActivateActor(u, true);
			else if (auto* l = dynamic_cast<CLevelActor*>(a); l && l->GetClassId() != 1)
				level->ActivateActor(l, true);
		}
	if (!puppy || !shower)
	{
		state.SkipWithError("the test level did not load");
		return;
	}
	level->ActivateActor(shower, true);
	// The puppy falls out of view beside the hero: the monster comes for him
	// and takes him back: more than 100 frames from there to the drop-off.
	CActor* hero = level->GetMainPlayerActor(0);
	auto fetch = [&]
	{
		puppy->SetPosition(hero->GetX() + 300.f, level->GetCameraCenter().Y + 600.f);
		for (int i = 0; i < 1500 && puppy->m_pCurrentState != CDovoGrab::GetSingletonPtr(); ++i)
			bench.Frame();
		return puppy->m_pCurrentState == CDovoGrab::GetSingletonPtr();
	};
	for (int i = 0; i < 60; ++i)
		bench.Frame();
	if (!fetch())
	{
		state.SkipWithError("the monster never took the hero");
		return;
	}
	for (auto _ : state)
		bench.Frame();
	int ufos = 0, plants = 0, seesaws = 0, hooks = 0;
	for (CActor* a : level->GetActiveActorList())
	{
		ufos += a->GetType() == RQ_MESSAGE_TAG_UFO;
		plants += a->GetType() == RQ_MESSAGE_TAG_PLANT;
		seesaws += a->GetType() == RQ_MESSAGE_TAG_SEESAW;
		hooks += a->GetType() == RQ_MESSAGE_TAG_MOVE_HOOK;
	}
	state.counters["carrying"] = puppy->m_pCurrentState == CDovoGrab::GetSingletonPtr();
	state.counters["stones"] = shower->InFlightCount();
	state.counters["ufos"] = ufos;
	state.counters["plants"] = plants;
	state.counters["seesaws"] = seesaws;
	state.counters["hooks"] = hooks;
}
BENCHMARK(BM_EscortFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
} // namespace
