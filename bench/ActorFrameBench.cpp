// CPU time of one level frame of actors: 200 active actors with bodies, each
// in a state of three checks, receiving two messages and one attack a frame,
// with the level's activation and deactivation tests and the physics step.
// Goal: at most 1000 us a frame.
#include "AI/Framework/Actor.h"
#include "AI/Framework/ActorState.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Framework/NoParamSingleton.h"
#include "BenchLevelFolder.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/LevelData/PhysicsMap.h"
#include "Game/Physics/Physics.h"
#include "Game/Root.h"
#include "TestActorLevel.h"
#include "zov.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
class BenchActor : public CActor
{
public:
	BenchActor(float x, float y)
	{
		m_Type = RQ_MESSAGE_TAG_DOG;
		// 20 wide and 40 high, centred on the actor's position.
		m_colBox = zov::core::rect<int>(-10, -20, 10, 20);
		m_vStartPos.set(x, y);
	}
	bool HasCollision() override { return true; }
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { pool.ReceiveMsg(msg); }
	void Update() override
	{
		CActor::Update();
		// Comes after the base update, so that the messages sent earlier in the frame are still
		// there while it runs.
		pool.CleanMsgPool();
	}
	CMessagePool pool;
	int turns = 0;
};

// The cast is unchecked: it holds because only BenchActors are put into WalkState.
BenchActor* Self(CStateMachine* m)
{
	return static_cast<BenchActor*>(CActor::CastPointer(m));
}

// Walks back and forth; its checks read the messages and the attack record.
class WalkState : public CActorState, public NoParamSingleton<WalkState>
{
public:
	WalkState()
	{
		m_Checks.push_back(
		    [](CStateMachine* m) -> CState*
		    {
			    // A release (never sent here) would restart the walk.
			    return Self(m)->pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, 0x800) ? WalkState::GetSingletonPtr()
			                                                               : nullptr;
		    });
		m_Checks.push_back(
		    [](CStateMachine* m) -> CState*
		    {
			    // HasAttacker is asked first, so record 0 is read only when there is one.
			    const bool heavy = Self(m)->HasAttacker() && Self(m)->GetAttackerInfo(0).nDamage > 1000;
			    return heavy ? WalkState::GetSingletonPtr() : nullptr;
		    });
		m_Checks.push_back(
		    [](CStateMachine* m) -> CState*
		    {
			    BenchActor* a = Self(m);
			    // Counts its own calls and turns the actor round on calls 120, 240 and so on. It
			    // answers null even then, so a turn is not a change of state.
			    if (++a->turns % 120 == 0)
				    a->SetV(-a->GetV().X, 0.f);
			    return nullptr;
		    });
	}
};

class BenchLevel : public qm_test::TestActorLevel
{
public:
	// With the width and height below, a view centred here spans x -1000 to 11000 and y -1000 to
	// 3000, which holds all the starting places (x 75 to 9875, y 1147 to 1150).
	zov::core::vector2df GetCameraCenter() const override { return {5000.f, 1000.f}; }
	int GetCameraWidth() const override { return 12000; }
	int GetCameraHeight() const override { return 4000; }
	int GetMainPlayerCount() const override { return 0; }
	CActor* GetMainPlayerActor(int) const override { return nullptr; }
	void PlayEffect(int, float, float) override {}
	const LevelRules& GetLevelRules() const override { return rules; }

	LevelRules rules;
};

void BM_ActorFrame(benchmark::State& state)
{
	PhysicsMap map;
	for (int i = 0; i < 50; ++i)
	{
		// Slabs 150 wide at steps of 200, so a gap of 50 follows each one; the last spans x 9800
		// to 9950.
		const auto x = static_cast<std::uint16_t>(i * 200);
		map.AddPolygon(0xFF, 2, 0,
		               {{x, 1200},
		                {static_cast<std::uint16_t>(x + 150), 1200},
		                {static_cast<std::uint16_t>(x + 150), 1260},
		                {x, 1260}});
	}
	// Must come before Physics::Create, which is given the bare name level.bin: this writes the
	// file and makes its folder the working one.
	zov::bench::BenchLevelFolder folder("quillmoth_actor_bench", map.Write());
	CApplication* app = folder.app;
	BenchLevel level;
	Physics* physics = Physics::GetSingletonPtr();
	if (!physics->Create("level.bin"))
		state.SkipWithError("the level map did not load");

	std::vector<std::unique_ptr<BenchActor>> actors;
	for (int i = 0; i < 200; ++i)
	{
		// Four actors share each slab, over its middle and one unit apart in height: actor 53
		// starts at x 675, y 1149.
		actors.push_back(std::make_unique<BenchActor>(static_cast<float>((i % 50) * 200 + 75),
		                                              static_cast<float>(1150 - i / 50)));
		BenchActor* a = actors.back().get();
		a->SetLevel(&level);
		a->InitActorColBox();
		a->Activate();
		a->ChangeState(WalkState::GetSingletonPtr());
		// Even actors start toward lower x and odd ones toward higher x. The four on one slab have
		// the same parity, so they set off together.
		a->SetV(i % 2 ? 40.f : -40.f, 0.f);
		physics->AddActor(a);
	}
	// Only the sender of messages and attacks; it is neither updated nor added to the physics.
	BenchActor hero(0.f, 0.f);
	hero.m_Type = RQ_MESSAGE_TAG_WORM;
	hero.SetLevel(&level);

	const zov::core::vector2df cam = level.GetCameraCenter();
	double seconds = 0.0;
	long frames = 0;
	for (auto _ : state)
	{
		const auto start = std::chrono::steady_clock::now();
		app->GetTimer()->Tick(16);
		// Messages and attacks are handed out to all actors before the first one updates, so each
		// update finds its full load.
		for (auto& a : actors)
		{
			if (a->CheckActivate(cam.X, cam.Y))
				a->Activate();
			RQ_MESSAGE_PACK touch{RQ_MESSAGE_TAG_WORM, 0x400, 0, 0, &hero};
			RQ_MESSAGE_PACK line{RQ_MESSAGE_TAG_LINE, 2, 0, 0, nullptr};
			a->ReceiveMsg(touch);
			a->ReceiveMsg(line);
			a->AddAttacker(&hero, 10, 0);
		}
		for (auto& a : actors)
			a->Update();
		for (auto& a : actors)
			if (a->CheckInActivate(cam.X, cam.Y))
				a->InActivate();
		physics->Update();
		seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		++frames;
	}
	// After SkipWithError the loop runs no frames, so the test keeps the average from dividing by
	// zero.
	state.counters["us_per_frame"] =
	    benchmark::Counter(frames ? seconds * 1e6 / static_cast<double>(frames) : 0.0);

	// The physics was given plain pointers to the actors, so they are taken out before clear()
	// frees them, and the physics goes before the folder's destructor deletes Root.
	for (const auto& a : actors)
		physics->RemoveActor(a.get());
	actors.clear();
	Physics::DeleteSingleton();
}
BENCHMARK(BM_ActorFrame)->Unit(benchmark::kMicrosecond);
} // namespace
