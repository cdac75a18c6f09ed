// CPU time of one level frame of the electronics world (GSLevel::Update):
// twelve laser cameras sweeping their beams over 200 ground fixtures, six
// running fans, four spiders swinging and spitting, two disc columns firing
// and hopping, eight electric bees chasing, two heroes and the physics step,
// on a test-built level with the real tuning and the world's own banks.
// Goal: at most 300 us a frame.
#include "AI/Common/CElectFan.h"
#include "AI/Electronics/CDvdTower.h"
#include "AI/Electronics/CDvdTowerManager.h"
#include "AI/Electronics/CElectBee.h"
#include "AI/Electronics/CLaserCamera.h"
#include "AI/Electronics/CSpider.h"
#include "AI/Hero/CWorm.h"
#include "BenchTestLevel.h"
#include "Game/CCurrentLevel.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace
{
// These counts build the level and, apart from kFixtures, are checked again once it has loaded.
constexpr int kCameras = 12;
constexpr int kFixtures = 200;
constexpr int kFans = 6;
constexpr int kSpiders = 4;
constexpr int kColumns = 2;
constexpr int kBees = 8;

// Gathers the actors of type T, or of a class derived from it, in the level's order. The pointers
// are borrowed and hold only as long as the level does.
template <typename T>
std::vector<T*> All(GSLevel* level)
{
	std::vector<T*> all;
	for (CActor* a : level->GetAllActors())
		if (auto* t = dynamic_cast<T*>(a))
			all.push_back(t);
	return all;
}

// Works on its own copy of the record and returns it, so calls can be nested in push_back. Each
// pair is a word index and its value; values are narrowed to 16 bits and must lie within -32768 to
// 32767.
ActorRecord Words(ActorRecord r, std::initializer_list<std::pair<int, int>> words)
{
	for (auto [w, v] : words)
		r.words[std::size_t(w)] = static_cast<int16_t>(v);
	return r;
}

void BM_ElectFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	// The library may call this function several times, so the banks may already be there;
	// overwrite_existing lets the copy pass over them, where a plain copy would throw. The parent
	// directory has to exist first.
	std::filesystem::create_directories("data/2d/lv_elect");
	std::filesystem::copy(QM_DATA_DIR "/2d/lv_elect", "data/2d/lv_elect",
	                      std::filesystem::copy_options::overwrite_existing |
	                          std::filesystem::copy_options::recursive);
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.clear();
	for (int i = 0; i < 2; ++i)
	{
		// The two hero records differ in id, in x (500 and 800) and in word 8, which holds 0 and
		// then 1.
		ActorRecord hero = qm_test::TestActor(1, 1 + i, 500 + i * 300, 500);
		hero.words[8] = static_cast<int16_t>(i);
		files.actors.push_back(hero);
	}
	for (int i = 0; i < kCameras; ++i)
		files.actors.push_back(Words(qm_test::TestActor(CLaserCamera::CLASS_ID, 10 + i, 100 + i * 150, 120),
		                             {{CLaserCamera::WORD_IDLE_TIME, 500},
		                              {CLaserCamera::WORD_MAX_ANGLE, 120},
		                              {CLaserCamera::WORD_MIN_ANGLE, 0},
		                              {CLaserCamera::WORD_SCAN_TIME, 2000},
		                              {CLaserCamera::WORD_LEFT_RANGE, 2000},
		                              {CLaserCamera::WORD_RIGHT_RANGE, 2000},
		                              {CLaserCamera::WORD_INTERMITTENT, 0},
		                              {CLaserCamera::WORD_ORIENTATION, 2}}));
	for (int i = 0; i < kFans; ++i)
		files.actors.push_back(
		    Words(qm_test::TestActor(120, 20 + i, 300 + i * 300, 560), {{CElectFan::kWordAngle, 0},
		                                                                {CElectFan::kWordSpeed, 800},
		                                                                {CElectFan::kWordRange, 300},
		                                                                {CElectFan::kWordRun, 1}}));
	for (int i = 0; i < kSpiders; ++i)
		files.actors.push_back(Words(qm_test::TestActor(CSpider::CLASS_ID, 30 + i, 250 + i * 400, 60),
		                             {{CSpider::WORD_GOSSAMER_MIN, 50},
		                              {CSpider::WORD_GOSSAMER_MAX, 200},
		                              {CSpider::WORD_GOSSAMER_ANGLE, 30},
		                              {CSpider::WORD_FALL_VELOCITY, 150},
		                              {CSpider::WORD_VELOCITY, 300},
		                              {CSpider::WORD_ATTACK_NUM, 3}}));
	for (int c = 0; c < kColumns; ++c)
	{
		// A step of 10 keeps the columns' ids apart: manager 40 has towers 41 to 43, manager 50
		// has 51 to 53. Each tower names its manager in WORD_MANAGER_ID and shares its position, x
		// 400 or 1100.
		const int id = 40 + c * 10;
		files.actors.push_back(Words(
		    qm_test::TestActor(CDvdTowerManager::CLASS_ID, id, 400 + c * 700, 500),
		    {{CDvdTowerManager::WORD_SHOOT_INTERVAL, 300}, {CDvdTowerManager::WORD_TARGET_OFFSET, 160}}));
		for (int t = 0; t < 3; ++t)
			files.actors.push_back(
			    Words(qm_test::TestActor(CDvdTower::CLASS_ID, id + 1 + t, 400 + c * 700, 500),
			          {{CDvdTower::WORD_MANAGER_ID, id}}));
	}
	for (int i = 0; i < kBees; ++i)
		files.actors.push_back(qm_test::TestActor(CElectBee::CLASS_ID, 70 + i, 150 + i * 200, 250));
	// Ground fixtures strewn over the level for the beams to meet.
	PhysicsMap ground = qm_test::TestLevelMap();
	// Adds 198 boxes to those TestLevelMap already holds. They stand 50 to a row, 38 apart, in
	// rows 45 apart. The last, i = 197, falls in column 47 of row 3, at x 1806 and y 435.
	for (int i = 0; i < kFixtures - 2; ++i)
	{
		const auto x = static_cast<std::uint16_t>(20 + (i % 50) * 38);
		const auto y = static_cast<std::uint16_t>(300 + (i / 50) * 45);
		// Each box is 24 wide and 12 high, which leaves a gap of 14 to its neighbour in the row.
		const auto r = static_cast<std::uint16_t>(x + 24), b = static_cast<std::uint16_t>(y + 12);
		ground.AddPolygon(64, 2, 0, {{x, y}, {r, y}, {r, b}, {x, b}});
	}
	// A static that outlives this benchmark. It is set before the load, which brings in two
	// heroes, and both ways out of the function put it back to 1 for whatever runs next.
	CCurrentLevel::m_maxPlayer = 2;
	GSLevel* level =
	    bench.Load(files, LEVEL_TYPE_NORMAL, QM_DATA_SRC_DIR "/scripts/game_config.lua", &ground);
	// A null level gives empty lists, so the count check below catches a failed load as well as a
	// missing actor.
	const std::vector<CLaserCamera*> cameras =
	    level ? All<CLaserCamera>(level) : std::vector<CLaserCamera*>{};
	const std::vector<CDvdTowerManager*> columns =
	    level ? All<CDvdTowerManager>(level) : std::vector<CDvdTowerManager*>{};
	const std::vector<CElectBee*> bees = level ? All<CElectBee>(level) : std::vector<CElectBee*>{};
	const std::vector<CSpider*> spiders = level ? All<CSpider>(level) : std::vector<CSpider*>{};
	const std::vector<CElectFan*> fans = level ? All<CElectFan>(level) : std::vector<CElectFan*>{};
	if (int(cameras.size()) != kCameras || int(columns.size()) != kColumns || int(bees.size()) != kBees ||
	    int(spiders.size()) != kSpiders || int(fans.size()) != kFans)
	{
		state.SkipWithError("the test level did not load");
		CCurrentLevel::m_maxPlayer = 1;
		return;
	}
	// The gathered actors are all activated by hand, so the load does not wait on the level to
	// wake them. Towers are not gathered; they are reached through their managers after the loop.
	for (CLaserCamera* c : cameras)
		level->ActivateActor(c, true);
	for (CDvdTowerManager* m : columns)
		level->ActivateActor(m, true);
	for (CElectBee* b : bees)
		level->ActivateActor(b, true);
	for (CSpider* s : spiders)
		level->ActivateActor(s, true);
	for (CElectFan* f : fans)
		level->ActivateActor(f, true);
	// Called before each frame, warm-up included, so that damage cannot add up over the run and
	// take a hero out of the fight. A missing hero is skipped.
	const auto keepUp = [&]
	{
		for (int i = 0; i < 2; ++i)
			if (CWorm* hero = level->GetMainWorm(i))
				hero->SetHP(hero->GetMaxHP());
	};
	// 200 untimed frames let the actors get going, so the timed loop does not measure their first
	// moments.
	for (int i = 0; i < 200; ++i)
	{
		keepUp();
		bench.Frame();
	}
	for (auto _ : state)
	{
		keepUp();
		bench.Frame();
	}
	// Read once after the loop, so the counters show the last frame's state. Fewer than 8 bees, 6
	// towers or 6 fans in the report means that the frame carried less than was built.
	int awake = 0, towers = 0;
	for (CElectBee* b : bees)
		awake += b->IsActive();
	for (CDvdTowerManager* m : columns)
		towers += int(m->GetTowers().size());
	state.counters["bees"] = awake;
	state.counters["towers"] = towers;
	// Unlike its neighbours this is the number loaded, which the check above has already fixed at
	// 12; it does not show whether the cameras are active.
	state.counters["cameras"] = double(cameras.size());
	int running = 0;
	for (CElectFan* f : fans)
		running += f->IsRunning();
	state.counters["fans"] = running;
	CCurrentLevel::m_maxPlayer = 1;
}
} // namespace

// No iteration count is fixed, so the library chooses one. The unit lets the result be read
// directly against the 300 us goal.
BENCHMARK(BM_ElectFrame)->Unit(benchmark::kMicrosecond);
