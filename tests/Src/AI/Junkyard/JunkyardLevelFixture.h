#pragma once
// A test-built level for the junkyard's actors on the 16 ms clock: a hero,
// the actors a test places, the real tuning script and banks with as many
// frames and animations as the actors play.
#include "ActorWorldFixture.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "Game/Application.h"

#include <lua.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace junkyard_test
{
// On the test world, or on the running level state for a test about its
// HUD, its scenery or its reset.
template <class LevelTest>
class JunkyardLevelTestOn : public LevelTest
{
protected:
	// Starts a level with the hero at (300, 500) on the floor at y 500, the
	// records and hand lines given; lua runs after the tuning script (to
	// change a table).
	auto* StartLevel(const std::vector<ActorRecord>& actors, const char* lua = nullptr,
	                 const std::vector<std::vector<PhysicsMapPoint>>& handLines = {})
	{
		qm_test::ActorLevelPlan& plan = this->plan;
		plan.files = qm_test::DefaultTestLevel();
		plan.files.triggers = levelTriggers;
		plan.files.actors = {qm_test::TestActor(1, 1, 300, 500)};
		plan.files.actors.insert(heroLast ? plan.files.actors.begin() : plan.files.actors.end(),
		                         actors.begin(), actors.end());
		plan.lines.clear();
		for (const auto& line : handLines)
			plan.lines.push_back(qm_test::HandLine(line));
		plan.lines.insert(plan.lines.end(), levelLines.begin(), levelLines.end());
		plan.gameTuning = true;
		plan.lua.clear();
		if (lua)
			plan.lua.emplace_back(lua);
		this->Load();
		EXPECT_FALSE(IsResourceError()) << ResourceErrorMessage();
		return this->level;
	}
	// Banks whose animation k shows frame k for 2 ticks, origin at the feet.
	void BeforeLoading() override
	{
		qm_test::WriteColourBank("lv_scrapton/dog", 64, 48, 0xC04020, 8, 8, 2, 32, 48);
		qm_test::WriteColourBank("lv_scrapton/bird", 64, 40, 0x202020, 12, 12, 2, 32, 20);
		qm_test::WriteColourBank("lv_scrapton/fridge", 80, 140, 0xF0F0F0, 1, 1, 2, 40, 70);
		qm_test::WriteColourBank("lv_scrapton/cow", 120, 80, 0xFFFFFF, 10, 2, 2, 60, 80);
		qm_test::WriteColourBank("lv_scrapton/conveybelt", 48, 48, 0x806040, m_beltFrames, 1, 2, 24, 24);
		qm_test::WriteColourBank("lv_scrapton/chunk", 96, 96, 0x607080, 18, 18, 2, 48, 96);
		WriteTruckBank();
	}
	// The truck's: a body 380 x 200 (a smaller picture) whose frames stand
	// its driver on the roof (his box, rectangle 1, near its back), and
	// animation 9 his box alone, about his feet.
	static void WriteTruckBank()
	{
		std::string m = "image p_garbage_truck.png\nmodule m 0 0 0 160 120\n";
		for (int i = 0; i < 9; ++i)
			m += "frame -\n  piece m -80 -120\n  rect -200 -200 180 0\n  rect -96 -300 -24 -200\n";
		m += "frame -\n  rect -36 -100 36 0\n";
		for (int i = 0; i < 10; ++i)
			m += "anim -\n  show " + std::to_string(i) + " 2\n";
		const std::filesystem::path bank = "data/2d/lv_scrapton/garbage_truck.celpack";
		bankfixture::WriteBank(bank, m, 160, 120);
		bankfixture::WritePng(bank.parent_path() / "p_garbage_truck.png", 160, 120, 0x40A040);
	}
	// Junk pieces the belt's bank has.
	int m_beltFrames = 5;
	// The triggers of the levels StartLevel builds.
	std::vector<TriggerRecord> levelTriggers;
	// Lines of other kinds the levels StartLevel builds have (ground lines).
	std::vector<qm_test::TestLine> levelLines;
	// StartLevel lists the hero after the records instead of before them.
	bool heroLast = false;

	CWorm* Hero() const { return this->level->GetMainWorm(0); }
	// What the hero has lost of his full health: off his hit points, or still pending.
	int Taken() const { return Hero()->GetMaxHP() - Hero()->GetHP() + Hero()->GetHurtPending(); }
	// A hero's blow of the weapon kind (0 whip, 1 shot) with the table's damage.
	void Strike(CActor* target, int kind)
	{
		target->AddAttacker(Hero(), CWeaponInfo::GetDamage(this->level, kind, target), kind);
	}
};

using JunkyardLevelTest = JunkyardLevelTestOn<qm_test::ActorWorldTest>;
using qm_test::Record;
} // namespace junkyard_test
