#pragma once
// A test-built level for the junkyard's actors on the 16 ms clock: a hero,
// the actors a test places, the real tuning script and banks with as many
// frames and animations as the actors play.
#include "../../GameState/LevelMenusFixture.h"

#include "AI/Hero/CWorm.h"
#include "AI/WeaponInfo.h"
#include "Common/ConfigValue.h"

#include <lua.hpp>

#include <vector>

namespace junkyard_test
{
class JunkyardLevelTest : public levelmenus::PausableLevelTest
{
protected:
	// Starts a level with the hero at (300, 500) and the records given.
	GSLevel* StartLevel(const std::vector<ActorRecord>& actors)
	{
		zov::test::TestLevel files = qm_test::DefaultTestLevel();
		files.actors = {qm_test::TestActor(1, 1, 300, 500)};
		files.actors.insert(files.actors.end(), actors.begin(), actors.end());
		MakeTestLevel({qm_test::TestLevelEntry{}}, files);
		EXPECT_EQ(0, luaL_dofile(L, QM_DATA_SRC_DIR "/scripts/game_config.lua")) << lua_tostring(L, -1);
		g_bForceRefreshLua = true;
		CWeaponInfo::RefreshLua();
		// Banks whose animation k shows frame k for 2 ticks, origin at the feet.
		qm_test::WriteColourBank("lv_scrapton/dog", 64, 48, 0xC04020, 8, 8, 2, 32, 48);
		qm_test::WriteColourBank("lv_scrapton/bird", 64, 40, 0x202020, 12, 12, 2, 32, 20);
		qm_test::WriteColourBank("lv_scrapton/fridge", 80, 140, 0xF0F0F0, 1, 1, 2, 40, 70);
		qm_test::WriteColourBank("lv_scrapton/cow", 120, 80, 0xFFFFFF, 10, 2, 2, 60, 80);
		GSLevel* level = StartTestLevel(60);
		EXPECT_FALSE(IsResourceError()) << ResourceErrorMessage();
		g_bForceRefreshLua = false;
		return level;
	}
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
	// A hero's blow of the weapon kind (0 whip, 1 shot) with the table's damage.
	void Strike(CActor* target, int kind)
	{
		target->AddAttacker(Hero(), CWeaponInfo::GetDamage(kind, target), kind);
	}
};

inline ActorRecord Record(int classId, int id, int x, int y, std::vector<std::pair<int, int>> words = {})
{
	ActorRecord r = qm_test::TestActor(classId, id, x, y);
	for (auto [word, value] : words)
		r.words[word] = static_cast<int16_t>(value);
	return r;
}
} // namespace junkyard_test
