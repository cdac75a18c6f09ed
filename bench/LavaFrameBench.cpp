// CPU time of one level frame of the lava world (GSLevel::Update): the cat
// boss hunting with five rolling fires about, 20 line spawners with all their
// 200 flames, a bomb cat raining sinkers, 4 office workers throwing bundles
// that shed their bills, two heroes and the physics step, on a test-built
// level with the real tuning and the world's own banks. Goal: at most 800 us
// a frame.
#include "AI/Lava/CBombCat.h"
#include "AI/Lava/CFireActor.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/COfficeWork.h"
#include "BenchTestLevel.h"
#include "Game/CCurrentLevel.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{
template <typename T>
int Count(GSLevel* level)
{
	int n = 0;
	for (CActor* a : level->GetAllActors())
		n += dynamic_cast<T*>(a) != nullptr;
	return n;
}

ActorRecord Fire(int id, int x, int kind, int range, int spacing, int speed)
{
	ActorRecord r = qm_test::TestActor(CFireActor::CLASS_ID, id, x, 500);
	r.words[CFireActor::WORD_FIRE_TYPE] = static_cast<int16_t>(kind);
	r.words[CFireActor::WORD_FIRELINE_RANGE] = static_cast<int16_t>(range);
	r.words[CFireActor::WORD_FIRELINE_OFFSET] = static_cast<int16_t>(spacing);
	r.words[CFireActor::WORD_FIREROLL_SPEED] = static_cast<int16_t>(speed);
	return r;
}

void BM_LavaFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	// The world's banks as the game has them.
	std::filesystem::create_directories("data/2d/lv03");
	std::filesystem::copy(QM_DATA_DIR "/2d/lv03", "data/2d/lv03",
	                      std::filesystem::copy_options::overwrite_existing |
	                          std::filesystem::copy_options::recursive);
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.clear();
	for (int i = 0; i < 2; ++i)
	{
		ActorRecord hero = qm_test::TestActor(1, 1 + i, 600 + i * 200, 500);
		hero.words[8] = static_cast<int16_t>(i);
		files.actors.push_back(hero);
	}
	files.actors.push_back(qm_test::TestActor(CGrimtab::CLASS_ID, 5, 900, 300));
	for (int i = 0; i < 5; ++i)
		files.actors.push_back(Fire(10 + i, 300 + i * 180, CFireActor::ROLL, 0, 60, i % 2 ? 400 : -400));
	for (int i = 0; i < 20; ++i)
		files.actors.push_back(Fire(20 + i, 150 + i * 45, CFireActor::LINE, 300, 30, 0));
	files.actors.push_back(qm_test::TestActor(CBombCat::CLASS_ID, 50, 700, 500));
	for (int i = 0; i < 4; ++i)
		files.actors.push_back(qm_test::TestActor(COfficeWork::CLASS_ID, 60 + i, 300 + i * 220, 500));
	CCurrentLevel::m_maxPlayer = 2;
	GSLevel* level = bench.Load(files, LEVEL_TYPE_NORMAL, QM_DATA_SRC_DIR "/scripts/game_config.lua");
	CGrimtab* cat = nullptr;
	if (level)
		for (CActor* a : level->GetAllActors())
			if (auto* c = dynamic_cast<CGrimtab*>(a))
				cat = c;
	if (!cat || Count<CFireActor>(level) != 25 || Count<COfficeWork>(level) != 4 || !Count<CBombCat>(level))
	{
		state.SkipWithError("the test level did not load");
		CCurrentLevel::m_maxPlayer = 1;
		return;
	}
	// No pillar: the cat is started as its boss trigger starts it; the bomb
	// cat, the workers and the fires wake by the heroes; 600 frames bring the
	// sinkers and bundles and fill the spawners' lines.
	level->ActivateActor(cat, true);
	for (int i = 0; i < 600; ++i)
		bench.Frame();
	int active = 0;
	for (auto _ : state)
	{
		bench.Frame();
		active = static_cast<int>(level->GetActiveActorList().size());
	}
	state.counters["active"] = active;
	state.counters["heroes"] = level->GetMainPlayerCount();
	for (CActor* a : level->GetAllActors())
		if (auto* bombCat = dynamic_cast<CBombCat*>(a))
			state.counters["sinkers"] = bombCat->GetDropped();
	CCurrentLevel::m_maxPlayer = 1;
}
BENCHMARK(BM_LavaFrame)->Unit(benchmark::kMicrosecond);
} // namespace
