#pragma once
// A test-built bungee duel on the 16 ms clock: the table's three round
// entries sharing one level's files and "space_4" after them, the hero at
// (800, 350), the opponent and the water monster at y 9110, the real tuning
// script and small banks: every body a 60 x 60 box, the monster's bite
// eight frames long.
#include "../Space/SpaceLevelFixture.h"

#include "AI/Bungee/BungeeShaft.h"
#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "AI/Bungee/CWeirdMouth.h"
#include "Game/CCurrentLevel.h"

namespace bungeetest
{
using spacetest::Record;

class BungeeLevelTest : public levelmenus::PausableLevelTest
{
protected:
	// Starts round `round` (0 to 2) with `heroes` heroes and the test's records.
	GSLevel* StartDuel(int round = 0, int heroes = 1, bool withOpponent = true, bool withMonster = true)
	{
		std::vector<ActorRecord> actors;
		for (int i = 0; i < heroes; ++i)
			actors.push_back(Record(CBungeeWorm::kClassId, 1 + i, 800, 350, {{8, i}}));
		if (withOpponent)
			actors.push_back(Record(CFlox::kClassId, 5, 1125, 400));
		if (withMonster)
			actors.push_back(Record(CWeirdMouth::kClassId, 6, 800, 9110));
		zov::test::TestLevel files = qm_test::DefaultTestLevel();
		files.actors = actors;
		std::vector<qm_test::TestLevelEntry> entries;
		for (const char* name : {"bungee_01", "bungee_02", "bungee_03"})
		{
			qm_test::TestLevelEntry e = qm_test::LevelEntry(name, true, LEVEL_TYPE_BUNGEE);
			e.files = "duel";
			e.title = std::string("Round of ") + name;
			entries.push_back(e);
		}
		qm_test::TestLevelEntry next = qm_test::LevelEntry("space_4");
		next.files = "duel";
		entries.push_back(next);
		CCurrentLevel::m_maxPlayer = heroes;
		MakeTestLevel(entries, files);
		CCurrentLevel::m_nextLevelId = round;
		EXPECT_EQ(0, luaL_dofile(L, QM_DATA_SRC_DIR "/scripts/game_config.lua")) << lua_tostring(L, -1);
		CWeaponInfo::RefreshLua();
		spacetest::WriteBoxBank("lv_bungee/bax_fly", 25, 25, 30, false, false);
		spacetest::WriteBoxBank("lv_bungee/suspension_monster", 29, 29, 30, false, false);
		WriteMonsterBank();
		GSLevel* level = StartTestLevel(60);
		if (level->IsTutorialPictureShown())
			Tap(240, 160);
		for (int i = 0; i < 20 && !level->IsLoadingEnded() && !IsResourceError(); ++i)
			DrawnFrame();
		return level;
	}
	void TearDown() override
	{
		CCurrentLevel::m_maxPlayer = 1;
		levelmenus::PausableLevelTest::TearDown();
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
	GSLevel* Level() const { return static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState()); }
	CBungeeWorm* Hero(int i = 0) const { return BungeeShaft::Hero(i); }
	template <typename T>
	T* Find() const
	{
		for (CActor* a : Level()->GetAllActors())
			if (auto* t = dynamic_cast<T*>(a))
				return t;
		return nullptr;
	}
	CFlox* Opponent() const { return Find<CFlox>(); }
	CWeirdMouth* Monster() const { return Find<CWeirdMouth>(); }
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i)
			Frame(16);
	}
	// Frames until the hero's rope mode is `mode`; -1 when it is not within `limit`.
	int FramesUntilMode(int mode, int limit = 2000)
	{
		for (int i = 1; i <= limit; ++i)
		{
			Frame(16);
			if (Hero()->m_nRopeMode == mode)
				return i;
		}
		return -1;
	}
	void Press(int code) { keyboard->PressKey(code); }
	void Lift(int code) { keyboard->ReleaseKey(code); }
};
} // namespace bungeetest
