// CPU time of one level frame of the laboratory (GSLevel::Update): three
// eight-spot launchers throwing their bursts, an eye window with its five
// eyes out, ten burst green organs with their thirty worms about, an egg
// cock fighting with thirteen eggs out, two heroes and the physics step, on a
// test-built level with the real tuning and the world's own banks. Goal: at
// most 800 us a frame.
#include "AI/Framework/AttachActor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Lab/CEggCock.h"
#include "AI/Lab/CEyeWindow.h"
#include "AI/Lab/CGreenOrganWorm.h"
#include "AI/Lab/CLauncher.h"
#include "BenchTestLevel.h"
#include "Game/CCurrentLevel.h"
#include "Game/LevelData/TriggerRecord.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace
{
constexpr int kLaunchers = 3;
constexpr int kOrgans = 10;
constexpr int kEggs = 13;

template <typename T>
std::vector<T*> All(GSLevel* level)
{
	std::vector<T*> all;
	for (CActor* a : level->GetAllActors())
		if (auto* t = dynamic_cast<T*>(a))
			all.push_back(t);
	return all;
}

void BM_LabFrame(benchmark::State& state)
{
	zov::bench::BenchTestLevel bench;
	// The world's banks as the game has them.
	std::filesystem::create_directories("data/2d/lv05");
	std::filesystem::copy(QM_DATA_DIR "/2d/lv05", "data/2d/lv05",
	                      std::filesystem::copy_options::overwrite_existing |
	                          std::filesystem::copy_options::recursive);
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.actors.clear();
	for (int i = 0; i < 2; ++i)
	{
		ActorRecord hero = qm_test::TestActor(1, 1 + i, 500 + i * 200, 500);
		hero.words[8] = static_cast<int16_t>(i);
		files.actors.push_back(hero);
	}
	// Each launcher bound to its own eight spots along the sky in view.
	for (int l = 0; l < kLaunchers; ++l)
	{
		ActorRecord launcher = qm_test::TestActor(CLauncher::CLASS_ID, 10 + l, 400 + l * 300, 300);
		launcher.words[ActorRecord::BandedTriggers] = CLauncher::MAX_SPOTS;
		for (int s = 0; s < CLauncher::MAX_SPOTS; ++s)
		{
			TriggerRecord t;
			t.type = TriggerRecord::Position;
			t.id = 100 + l * CLauncher::MAX_SPOTS + s;
			t.left = 150 + s * 110 + l * 20;
			t.right = t.left + 40;
			t.top = 80 + l * 30;
			t.bottom = t.top + 40;
			files.triggers.push_back(t);
			launcher.words[ActorRecord::BandedTriggers + 1 + s] = static_cast<int16_t>(t.id);
		}
		files.actors.push_back(launcher);
	}
	files.actors.push_back(qm_test::TestActor(CEyeWindow::CLASS_ID, 20, 600, 250));
	for (int i = 0; i < kOrgans; ++i)
		files.actors.push_back(qm_test::TestActor(CGreenOrganWorm::CLASS_ID, 30 + i, 200 + i * 90, 380));
	ActorRecord cock = qm_test::TestActor(CEggCock::CLASS_ID, 50, 900, 500);
	cock.words[ActorRecord::LEFT_END] = 100;
	cock.words[ActorRecord::RIGHT_END] = 1800;
	files.actors.push_back(cock);
	CCurrentLevel::m_maxPlayer = 2;
	GSLevel* level = bench.Load(files, LEVEL_TYPE_NORMAL, QM_DATA_SRC_DIR "/scripts/game_config.lua");
	const std::vector<CLauncher*> launchers = level ? All<CLauncher>(level) : std::vector<CLauncher*>{};
	const std::vector<CGreenOrganWorm*> organs =
	    level ? All<CGreenOrganWorm>(level) : std::vector<CGreenOrganWorm*>{};
	const std::vector<CEggCock*> cocks = level ? All<CEggCock>(level) : std::vector<CEggCock*>{};
	if (int(launchers.size()) != kLaunchers || int(organs.size()) != kOrgans || cocks.size() != 1 ||
	    All<CEyeWindow>(level).size() != 1)
	{
		state.SkipWithError("the test level did not load");
		CCurrentLevel::m_maxPlayer = 1;
		return;
	}
	CEggCock* boss = cocks.front();
	// The cock and the launchers started as their boss trigger starts them;
	// the window and the organs wake by the heroes. Each organ is shot once
	// it shows and bursts into its worms.
	level->ActivateActor(boss, true);
	for (CLauncher* l : launchers)
		level->ActivateActor(l, true);
	const auto keepUp = [&]
	{
		for (int i = 0; i < 2; ++i)
			if (CWorm* hero = level->GetMainWorm(i))
				hero->SetHP(hero->GetMaxHP());
		for (CLauncher* l : launchers)
			if (!l->IsActive())
			{
				l->Reset();
				level->ActivateActor(l, true);
			}
		// Worms killed or gone are let out again by their organ, woken anew
		// when it was done.
		for (CGreenOrganWorm* organ : organs)
			if (organ->ActiveWormCount() == 0)
			{
				if (!organ->IsActive())
				{
					organ->Reset();
					level->ActivateActor(organ, true);
				}
				organ->ActiveWorms();
			}
		while (int(boss->Eggs().size()) < kEggs)
			boss->ShootEgg(CEggCock::EGG_SHOT);
		boss->SetHP(boss->GetMaxHP());
	};
	for (int i = 0; i < 200; ++i)
	{
		for (CGreenOrganWorm* organ : organs)
			if (organ->IsActive() && organ->ActiveWormCount() == 0 && organ->m_bVisible)
				organ->AddAttacker(level->GetMainWorm(0), 1, 1);
		keepUp();
		bench.Frame();
	}
	for (auto _ : state)
	{
		keepUp();
		bench.Frame();
	}
	int worms = 0, eyes = 0, balls = 0;
	for (CGreenOrganWorm* organ : organs)
		worms += organ->ActiveWormCount();
	for (CAttachActor* eye : All<CEyeWindow>(level).front()->Eyes())
		eyes += eye && eye->m_bActive;
	for (CLauncher* l : launchers)
		balls += static_cast<int>(l->Balls().size());
	state.counters["worms"] = worms;
	state.counters["eyes"] = eyes;
	state.counters["balls"] = balls;
	state.counters["eggs"] = static_cast<double>(boss->Eggs().size());
	CCurrentLevel::m_maxPlayer = 1;
}
BENCHMARK(BM_LabFrame)->Unit(benchmark::kMicrosecond);
} // namespace
