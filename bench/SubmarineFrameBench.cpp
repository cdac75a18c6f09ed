// CPU time of one level frame under water (GSLevel::Update): the submarine
// steered with two heroes aboard across a floor of 300 ground polygons, 10
// bubble valves, 20 muscle cats and 10 red monsters, on a test-built level
// with the real tuning. Goal: at most 500 us a frame.
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Underwater/CSubmarine.h"
#include "BankFixture.h"
#include "BenchTestLevel.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace
{
// Small blocks side by side under the floor: the ground the submarine crosses.
PhysicsMap SeaFloor()
{
	PhysicsMap map = qm_test::TestLevelMap();
	for (int i = 0; i < 300; ++i)
	{
		const auto x = static_cast<std::uint16_t>(i * 6), y = static_cast<std::uint16_t>(560 + (i % 5) * 4);
		const auto x1 = static_cast<std::uint16_t>(x + 6), y1 = static_cast<std::uint16_t>(y + 40);
		map.AddPolygon(64, 2, 0, {{x, y}, {x1, y}, {x1, y1}, {x, y1}});
	}
	return map;
}

// A body of w x h standing on its place (rect 0), with `extra` rect lines,
// one frame shown by each of `anims` animations.
void BodyBank(const std::string& name, int w, int h, int anims, unsigned rgb, const std::string& extra = {})
{
	const std::string W = std::to_string(w), H = std::to_string(h), half = std::to_string(w / 2);
	std::string m = "image p_" + name + ".png\nmodule m 0 0 0 " + W + " " + H + "\nframe -\n  piece m -" +
	                half + " -" + H + "\n  rect -" + half + " -" + H + " " + half + " 0\n" + extra;
	for (int i = 0; i < anims; ++i)
		m += "anim -\n  show 0 2\n";
	bankfixture::WriteBank("data/2d/lv_underwater/" + name + ".celpack", m, w, h);
	bankfixture::WritePng("data/2d/lv_underwater/p_" + name + ".png", w, h, rgb);
}

void BM_SubmarineFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.clear();
	for (int i = 0; i < 2; ++i)
	{
		ActorRecord hero = qm_test::TestActor(1, 1 + i, 300 + i * 40, 500);
		hero.words[8] = static_cast<int16_t>(i);
		files.actors.push_back(hero);
	}
	files.actors.push_back(qm_test::TestActor(50, 3, 900, 400));
	for (int i = 0; i < 10; ++i)
	{
		// Under the floor, where the circling hull never docks on them.
		ActorRecord valve = qm_test::TestActor(59, 10 + i, 100 + i * 180, 640);
		valve.words[46] = 90;
		files.actors.push_back(valve);
	}
	for (int i = 0; i < 20; ++i)
		files.actors.push_back(qm_test::TestActor(33, 30 + i, 80 + i * 90, 500));
	for (int i = 0; i < 10; ++i)
		files.actors.push_back(qm_test::TestActor(36, 60 + i, 120 + i * 170, 500));
	// The hull with its inlet under the keel (rect 1), as the submarine docks.
	BodyBank("submarine", 200, 190, 2, 0x1F7A7A, "  rect -30 -20 30 0\n");
	qm_test::WriteColourBank("lv_underwater/submarine_jet", 40, 100, 0xBFEFF0, 4, 4, 1, 20, 10);
	BodyBank("valve", 64, 60, 1, 0x8D96A6);
	BodyBank("muscle_cat", 100, 120, 5, 0xC8324A);
	BodyBank("red_monster", 100, 120, 6, 0xE2461C);
	CCurrentLevel::m_maxPlayer = 2;
	const PhysicsMap floor = SeaFloor();
	GSLevel* level = bench.Load(files, LEVEL_TYPE_NORMAL, QM_DATA_SRC_DIR "/scripts/game_config.lua", &floor);
	CSubmarine* sub = nullptr;
	if (level)
		for (CActor* a : level->GetAllActors())
			if (auto* s = dynamic_cast<CSubmarine*>(a))
				sub = s;
	if (!sub)
	{
		state.SkipWithError("the test level did not load");
		CCurrentLevel::m_maxPlayer = 1;
		return;
	}
	level->ActivateActor(sub, true);
	// Both heroes drop into it; then it is steered round in circles, its
	// engines on and turning right all the while.
	for (int i = 0; i < 30 && !sub->IsAllWormGetIn(); ++i)
	{
		for (int h = 0; h < level->GetMainPlayerCount(); ++h)
			if (CWorm* hero = level->GetMainWorm(h); hero && !sub->IsWormGetIn(hero))
			{
				hero->SetPosition(sub->GetX(), sub->GetY() - 60.f);
				hero->ChangeState(CWormStateJump::GetSingletonPtr());
				hero->SetV(0.f, 100.f);
			}
		bench.Frame();
	}
	Keyboard* keyboard = Root::GetSingletonPtr()->GetKeyBoard();
	keyboard->PressKey(PAD_KEY_RIGHT);
	keyboard->PressKey(PAD_KEY_JUMP);
	for (int i = 0; i < 60; ++i)
	{
		bench.Frame();
		sub->SetHP(CSubmarine::MAX_HP);
	}
	int active = 0;
	for (auto _ : state)
	{
		bench.Frame();
		// It keeps its air and its hull (it strikes the floor as it circles):
		// the bench never crashes it.
		sub->SetAirMs(sub->Tuning().maxTicker);
		sub->SetHP(CSubmarine::MAX_HP);
		active = static_cast<int>(level->GetActiveActorList().size());
	}
	state.counters["active"] = active;
	state.counters["riders"] = sub->GetTargetWormCount();
	state.counters["speed"] = CSubmarine::Length(sub->GetV());
	keyboard->ReleaseKey(PAD_KEY_JUMP);
	keyboard->ReleaseKey(PAD_KEY_RIGHT);
	CCurrentLevel::m_maxPlayer = 1;
}
BENCHMARK(BM_SubmarineFrame)->Unit(benchmark::kMicrosecond);
} // namespace
