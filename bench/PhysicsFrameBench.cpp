// CPU time of one level frame's physics: 200 actor bodies moving over 500
// ground polygons, the world step with its contacts, the line ground with 50
// lines and the camera following the first actor. Goal: at most 1 ms a frame.
#include "AI/Framework/Actor.h"
#include "BenchLevelFolder.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/CCurrentLevel.h"
#include "Game/Camera/Camera.h"
#include "Game/Camera/ICameraLevel.h"
#include "Game/LevelData/PhysicsMap.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/Physics/Physics.h"
#include "Game/Root.h"
#include "Game/Save/ILevelPlayers.h"
#include "zov.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
// Counts the callbacks it receives instead of reacting to them.
class BenchActor : public CActor
{
public:
	BenchActor(float x, float y)
	{
		SetPosition(x, y);
		m_colBox = zov::core::rect<int>(-10, -20, 10, 20);
	}
	void CheckCollision(b2Fixture*, const b2ContactPoint*) override { ++contacts; }
	void ReceiveMsg(RQ_MESSAGE_PACK&) override { ++messages; }
	long contacts = 0;
	long messages = 0;
};

// Serves both the player and camera interfaces from one actor. Until hero is set it reports no
// players and no camera hero.
class BenchLevel : public ILevelPlayers, public ICameraLevel
{
public:
	int GetMainPlayerCount() const override { return hero ? 1 : 0; }
	IMainPlayer* GetMainPlayer(int) override { return nullptr; }
	void KillMainPlayer(int) override {}
	CLinePhysics* GetLinePhysics() override { return &lines; }
	std::optional<CameraHero> GetCameraHero(int i) const override
	{
		if (i != 0 || !hero)
			return std::nullopt;
		return CameraHero{hero->GetX(), hero->GetY(), hero->GetV().X, hero->IsFace2Right(), hero->IsDead()};
	}
	zov::core::rect<float> GetLevelArea() const override { return {0.f, 0.f, 20000.f, 4000.f}; }
	BungeeHeroInfo GetBungeeHeroInfo(int) const override { return {}; }

	// Not owned; points into the actor list of BM_PhysicsFrame.
	CActor* hero = nullptr;
	CLinePhysics lines;
};

// 500 squares in rows across a 10000 x 2000 level, 50 five-point slopes.
std::vector<std::uint8_t> LevelMap()
{
	PhysicsMap map;
	for (int i = 0; i < 500; ++i)
	{
		// Ten rows of 50: i=57 lands in column 7, row 1, at x=1400, y=380. The largest x, 9800 +
		// 120, still fits in 16 bits.
		const auto x = static_cast<std::uint16_t>((i % 50) * 200),
		           y = static_cast<std::uint16_t>(200 + (i / 50) * 180);
		map.AddPolygon(0xFF, 2, 0,
		               {{x, y},
		                {static_cast<std::uint16_t>(x + 120), y},
		                {static_cast<std::uint16_t>(x + 120), static_cast<std::uint16_t>(y + 60)},
		                {x, static_cast<std::uint16_t>(y + 60)}});
	}
	for (int i = 0; i < 50; ++i)
	{
		std::vector<PhysicsMapPoint> points;
		for (int k = 0; k < 5; ++k)
			points.push_back({static_cast<std::uint16_t>(i * 200 + k * 50),
			                  static_cast<std::uint16_t>(150 + (i % 10) * 180 + k * 5)});
		map.AddLine(4, points);
	}
	return map.Write();
}

void BM_PhysicsFrame(benchmark::State& state)
{
	zov::bench::BenchLevelFolder folder("quillmoth_physics_bench", LevelMap());
	CApplication* app = folder.app;
	auto level = std::make_unique<BenchLevel>();
	// The level is registered by raw pointer, so the registration is cleared at the end, before
	// the level is destroyed.
	CCurrentLevel::RegisterCurrentLevel(nullptr, level.get());
	Camera camera(level.get());
	camera.SetCameraMode(Camera::MODE_FOLLOW);
	// The camera is asked at the time of the call, so a query during lines.Update() sees the view
	// from before that frame's camera update.
	level->lines.SetView([&camera] { return camera.GetCameraRect(); });
	Physics* physics = Physics::GetSingletonPtr();
	if (!physics->Create("level.bin"))
		state.SkipWithError("the level map did not load");

	// Each actor has its own allocation, so the raw pointers handed out below stay valid while the
	// vector grows.
	std::vector<std::unique_ptr<BenchActor>> actors;
	for (int i = 0; i < 200; ++i)
	{
		// Four rows of 50, centred over the polygons: i=57 stands at (1460, 330). Its box reaches
		// down to 350, 30 short of the polygon top at 380.
		actors.push_back(std::make_unique<BenchActor>(static_cast<float>((i % 50) * 200 + 60),
		                                              static_cast<float>(150 + (i / 50) * 180)));
		physics->AddActor(actors.back().get());
		level->lines.AddActor(actors.back().get(), true, true);
	}
	level->hero = actors.front().get();

	int frame = 0;
	for (auto _ : state)
	{
		++frame;
		// The offsets add to the current position, at most 2 in x and 1 in y a frame. Using i as
		// the phase keeps the actors from moving in step.
		for (std::size_t i = 0; i < actors.size(); ++i)
			actors[i]->SetPosition(actors[i]->GetX() + 2.f * std::sin(frame * 0.05f + static_cast<float>(i)),
			                       actors[i]->GetY() + std::cos(frame * 0.05f + static_cast<float>(i)));
		// The clock advances by a fixed 16 whatever the real speed, and does so before the
		// updates.
		app->GetTimer()->Tick(16);
		physics->Update();
		level->lines.Update();
		// Comes last, so the camera follows the hero's position after this frame's movement and
		// physics.
		camera.Update();
	}
	long contacts = 0;
	for (const auto& a : actors)
		contacts += a->contacts;
	// The actors' counts are never reset, so their sum covers the whole run. The max avoids a
	// division by zero when no frame ran.
	state.counters["contacts/frame"] = benchmark::Counter(static_cast<double>(contacts) / std::max(frame, 1));

	// Bodies are removed while both the actors and the physics singleton still exist. The function
	// may be called again, so each call has to undo its own setup.
	for (const auto& a : actors)
		physics->RemoveActor(a.get());
	Physics::DeleteSingleton();
	CCurrentLevel::RegisterCurrentLevel(nullptr, nullptr);
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMillisecond);
} // namespace
