#pragma once
// A test-built bungee duel on the 16 ms clock: the table's three round
// entries sharing one level's files, their rules naming their round and
// "space_4" after them, the hero at
// (800, 350), the opponent and the water monster at y 9110, the real tuning
// script and small banks: every body a 60 x 60 box, the monster's bite
// eight frames long.
#include "ActorLevelStateFixture.h"

#include "AI/Bungee/BungeeShaft.h"
#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "AI/Bungee/CWeirdMouth.h"
#include "AI/Hero/WeaponInfo.h"
#include "CBungeeWormTestPeer.h"
#include "Common/GameKeys.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bungeetest
{
using qm_test::Record;

class BungeeLevelTest : public qm_test::ActorLevelTest
{
protected:
	// Starts round `round` (0 to 2) with `heroes` heroes and the test's records.
	GSLevel* StartDuel(int round = 0, int heroes = 1, bool withOpponent = true, bool withMonster = true)
	{
		plan.files = qm_test::DefaultTestLevel();
		plan.files.actors = qm_test::HeroRecords(CBungeeWorm::CLASS_ID, heroes, 1, 800, 350);
		if (withOpponent)
			for (int i = 0; i < opponents; ++i)
				plan.files.actors.push_back(
				    Record(CFlox::CLASS_ID, i == 0 ? 5 : 10 + i, 1125 - 150 * i, 400));
		if (withMonster)
			plan.files.actors.push_back(Record(CWeirdMouth::CLASS_ID, 6, 800, 9110));
		plan.entries.clear();
		for (const char* name : {"bungee_01", "bungee_02", "bungee_03"})
		{
			qm_test::TestLevelEntry e = qm_test::LevelEntry(name, true, LEVEL_TYPE_BUNGEE);
			e.files = "duel";
			e.title = std::string("Round of ") + name;
			e.rules = "duel_round = " + std::to_string(plan.entries.size()) + ", after_duel = 'space_4'";
			plan.entries.push_back(e);
		}
		qm_test::TestLevelEntry next = qm_test::LevelEntry("space_4");
		next.files = "duel";
		plan.entries.push_back(next);
		plan.startEntry = round;
		plan.players = heroes;
		plan.gameTuning = true;
		return Load();
	}
	void BeforeLoading() override
	{
		qm_test::WriteBoxBank("lv_bungee/bax_fly", 25, 25, 30, false, false);
		qm_test::WriteBoxBank("lv_bungee/suspension_monster", 29, 29, 30, false, false);
		WriteMonsterBank();
	}
	// Swimming (1) shows frame 0; the bite (3) shows frames 0..7 for a tick each.
	static void WriteMonsterBank()
	{
		std::string m = "image p_water_monster.png\nmodule m 0 0 0 60 60\n";
		for (int i = 0; i < 8; ++i)
			m += "frame -\n  piece m -30 -30\n  rect -30 -30 30 30\n";
		m += "anim -\n  show 0 1\nanim -\n  show 0 1\nanim -\n  show 0 1\nanim -\n";
		for (int i = 0; i < 8; ++i)
			m += "  show " + std::to_string(i) + " 1\n";
		const std::filesystem::path bank = "data/2d/lv_bungee/water_monster.celpack";
		bankfixture::WriteBank(bank, m, 60, 60);
		bankfixture::WritePng(bank.parent_path() / "p_water_monster.png", 60, 60, 0x2a6f97);
	}
	// The opponents StartDuel places when it places one: the first at (1125, 400), the others each 150 left.
	int opponents = 1;
	CBungeeWorm* Hero(int i = 0) const { return BungeeShaft::Hero(level, i); }
	CFlox* Opponent() const { return Find<CFlox>(); }
	CWeirdMouth* Monster() const { return Find<CWeirdMouth>(); }
	// Frames until the hero's rope mode is `mode`; -1 when it is not within `limit`.
	int FramesUntilMode(int mode, int limit = 2000)
	{
		for (int i = 1; i <= limit; ++i)
		{
			Frame(16);
			if (Hero()->RopeMode() == mode)
				return i;
		}
		return -1;
	}
};
} // namespace bungeetest
