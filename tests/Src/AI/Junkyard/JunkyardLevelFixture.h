#pragma once
// A test-built level for the junkyard's actors on the 16 ms clock: a hero,
// the actors a test places, the real tuning script and banks with as many
// frames and animations as the actors play.
#include "../../GameState/LevelMenusFixture.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "Common/ConfigValue.h"
#include "Game/Physics/PhysicsMap.h"

#include <lua.hpp>

#include <vector>

namespace junkyard_test
{
class JunkyardLevelTest : public levelmenus::PausableLevelTest
{
protected:
	// Starts a level with the hero at (300, 500) on the floor at y 500, the
	// records and hand lines given; lua runs after the tuning script (to
	// change a table).
	GSLevel* StartLevel(const std::vector<ActorRecord>& actors, const char* lua = nullptr,
	                    const std::vector<std::vector<PhysicsMapPoint>>& handLines = {})
	{
		zov::test::TestLevel files = qm_test::DefaultTestLevel();
		files.actors = {qm_test::TestActor(1, 1, 300, 500)};
		files.actors.insert(files.actors.end(), actors.begin(), actors.end());
		MakeTestLevel({qm_test::TestLevelEntry{}}, files);
		if (!handLines.empty())
		{
			PhysicsMap map;
			map.AddPolygon(64, 2, 0, {{0, 500}, {1920, 500}, {1920, 560}, {0, 560}});
			for (const auto& line : handLines)
				map.AddLine(4, line);
			zov::test::WriteBytes("lv/testLevel.phy", map.Write());
		}
		EXPECT_EQ(0, luaL_dofile(L, QM_DATA_SRC_DIR "/scripts/game_config.lua")) << lua_tostring(L, -1);
		if (lua)
		{
			EXPECT_EQ(0, luaL_dostring(L, lua)) << lua_tostring(L, -1);
		}
		CWeaponInfo::RefreshLua();
		// Banks whose animation k shows frame k for 2 ticks, origin at the feet.
		qm_test::WriteColourBank("lv_scrapton/dog", 64, 48, 0xC04020, 8, 8, 2, 32, 48);
		qm_test::WriteColourBank("lv_scrapton/bird", 64, 40, 0x202020, 12, 12, 2, 32, 20);
		qm_test::WriteColourBank("lv_scrapton/fridge", 80, 140, 0xF0F0F0, 1, 1, 2, 40, 70);
		qm_test::WriteColourBank("lv_scrapton/cow", 120, 80, 0xFFFFFF, 10, 2, 2, 60, 80);
		qm_test::WriteColourBank("lv_scrapton/conveybelt", 48, 48, 0x806040, m_beltFrames, 1, 2, 24, 24);
		qm_test::WriteColourBank("lv_scrapton/chunk", 96, 96, 0x607080, 17, 17, 2, 48, 96);
		qm_test::WriteColourBank("lv_scrapton/garbage_truck", 160, 120, 0x40A040, 9, 9, 2, 80, 120);
		GSLevel* level = StartTestLevel(60);
		EXPECT_FALSE(IsResourceError()) << ResourceErrorMessage();
		return level;
	}
	// Junk pieces the belt's bank has.
	int m_beltFrames = 5;

	GSLevel* Level() const { return static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState()); }
	CWorm* Hero() const { return Level()->GetMainWorm(0); }
	template <typename T>
	T* Find() const
	{
		for (CActor* a : Level()->GetAllActors())
			if (auto* t = dynamic_cast<T*>(a))
				return t;
		return nullptr;
	}
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i)
			Frame(16);
	}
	// What the hero has lost of his full health: off his hit points, or still pending.
	int Taken() const { return Hero()->GetMaxHP() - Hero()->GetHP() + Hero()->GetHurtPending(); }
	// A hero's blow of the weapon kind (0 whip, 1 shot) with the table's damage.
	void Strike(CActor* target, int kind)
	{
		target->AddAttacker(Hero(), CWeaponInfo::GetDamage(kind, target), kind);
	}
};

using qm_test::Record;
} // namespace junkyard_test
