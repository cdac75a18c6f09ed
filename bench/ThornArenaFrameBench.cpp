// CPU time of one level frame of the queen's arena (GSLevel::Update): the
// queen with her 6 swarms out and her 8 blobs thrown, 4 vulnuses, a chain of
// 12 maggot segments crawling, the lightning sky, a hero and the physics
// step with its contacts, on a test-built level with the real tuning. Goal:
// at most 300 us a frame.
#include "AI/Backdrop/Lightning.h"
#include "AI/Hero/CWorm.h"
#include "AI/Thorn/CExudant.h"
#include "AI/Thorn/CMaggotPlatform.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CVulnus.h"
#include "BankFixture.h"
#include "BenchTestLevel.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <vector>

namespace
{
constexpr int kSegments = 12;
// Close enough that the whole chain is in view.
constexpr int kSegmentGap = 85;

void BM_ThornArenaFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.resize(1);
	files.actors.push_back(qm_test::TestActor(CQueen::CLASS_ID, 2, 900, 500));
	for (int i = 0; i < 4; ++i)
		files.actors.push_back(qm_test::TestActor(CVulnus::CLASS_ID, 10 + i, 200 + i * 200, 500));
	// A ring of segments: each follows the one on its left (the leftmost the
	// rightmost, behind which it comes back) and leads the one on its right.
	for (int i = 0; i < kSegments; ++i)
	{
		ActorRecord r = qm_test::TestActor(CMaggotPlatform::CLASS_ID, 20 + i, 60 + i * kSegmentGap, 420);
		r.words[CMaggotPlatform::WORD_PREVIOUS] = short(20 + (i + kSegments - 1) % kSegments);
		r.words[CMaggotPlatform::WORD_BACK] = short(20 + (i + 1) % kSegments);
		files.actors.push_back(r);
	}
	qm_test::WriteColourBank("lv_thron/queen", 240, 200, 0xB0487F, 64, 7, 2, 120, 200);
	qm_test::WriteColourBank("lv_thron/bee", 40, 40, 0x2A2140, 5, 5, 1, 20, 20);
	qm_test::WriteColourBank("lv_thron/blood", 24, 24, 0x9E1B2F, 5, 5, 2, 12, 12);
	qm_test::WriteColourBank("lv_thron/tentacle", 64, 70, 0xE8DCC4, 5, 5, 2, 32, 70);
	qm_test::WriteColourBank("lv_thron/effect_lightening", 64, 64, 0x0092FF, 6, 6, 2, 32, 32);
	// The real tuning, the chain closed up to the gap it starts with.
	{
		std::ofstream tuning("thorn_arena_tuning.lua");
		tuning << "dofile(\"" QM_DATA_SRC_DIR "/scripts/game_config.lua\")\n"
		       << "local params = maggot_platform_params\n"
		       << "function maggot_platform_params() local t = params(); t.MAGGOT_PLATFORM_DISTANCE_X = "
		       << kSegmentGap << "; return t end\n";
	}
	GSLevel* level = bench.Load(files, LEVEL_TYPE_NORMAL, "thorn_arena_tuning.lua", nullptr, 3);
	CQueen* queen = nullptr;
	std::vector<CMaggotPlatform*> chain;
	if (level)
		for (CActor* a : level->GetAllActors())
		{
			if (auto* q = dynamic_cast<CQueen*>(a))
				queen = q;
			else if (auto* v = dynamic_cast<CVulnus*>(a))
				v->Wake();
			else if (auto* s = dynamic_cast<CMaggotPlatform*>(a))
				chain.push_back(s);
		}
	if (!queen || int(chain.size()) != kSegments || !level->GetLightning())
	{
		state.SkipWithError("the test level did not load");
		return;
	}
	queen->Wake();
	for (CMaggotPlatform* s : chain)
		level->ActivateActor(s, true);
	for (int i = 0; i < 60; ++i)
		bench.Frame();
	int active = 0;
	for (auto _ : state)
	{
		// Her swarms and blobs kept out: a freed swarm hatches again and
		// landed blobs are thrown again. The hero outlives their stings (a
		// lost hero would start the level again).
		queen->Hatch();
		if (CWorm* hero = level->GetMainWorm(0))
			hero->SetHP(hero->GetMaxHP());
		if (queen->Blob(0)->IsFree())
			queen->ShowLastBlood();
		bench.Frame();
		active = static_cast<int>(level->GetActiveActorList().size());
	}
	state.counters["active"] = active;
	int swarms = 0, segments = 0, vulnuses = 0;
	for (CActor* a : level->GetActiveActorList())
	{
		swarms += a->GetType() == RQ_MESSAGE_TAG_SWARM;
		segments += a->GetType() == RQ_MESSAGE_TAG_MAGGOT_PLATFORM;
		vulnuses += a->GetType() == RQ_MESSAGE_TAG_VULNUS;
	}
	state.counters["swarms"] = swarms;
	state.counters["segments"] = segments;
	state.counters["vulnuses"] = vulnuses;
}
BENCHMARK(BM_ThornArenaFrame)->Unit(benchmark::kMicrosecond);
} // namespace
