#pragma once
// A test-built level with the hero on its floor and the triggers a test
// gives, on the 16 ms clock, with the hero's tuning and the keyboard a
// player uses.
#include "../../GameState/LevelMenusFixture.h"

#include "AI/Hero/CWorm.h"
#include "AI/Trigger/Trigger.h"
#include "Common/GameKeys.h"
#include "GameState/GSLevel.h"

#include <lua.hpp>

#include <string>
#include <utility>
#include <vector>

namespace triggertest
{
inline const char* kTuning = R"(
function wormcfg01()
	return { WORM_G = 3000, WORM_JUMP_SPEED_Y = -1300, WORM_RUN_SPEED = 450, WORM_HANG_SPEED_X = 200,
	         WORM_MAX_FALL_SPEED_Y = 1400, WORM_SHOOT_INTERVAL = 30, WORM_MAX_HP = 100,
	         WORM_MAX_HP_MULTIPLE = 10, WORM_INVINCIBLE_TIME = 2,
	         WORM_KEY_POINT_Y_OFFSET_SLOPE = 90 }
end
)";

// The floor's top and the hero's start (his feet).
constexpr float kFloorY = 500.f;
constexpr float kStartX = 300.f;

// A trigger record of the type over (l, t, r, b) with its own elements.
inline TriggerRecord Trigger(int32_t type, int id, int l, int t, int r, int b,
                             std::vector<TriggerRecord::Element> elements = {})
{
	TriggerRecord rec;
	rec.type = type;
	rec.id = id;
	rec.left = l;
	rec.top = t;
	rec.right = r;
	rec.bottom = b;
	rec.elements = std::move(elements);
	return rec;
}

class TriggerLevelTest : public levelmenus::LevelMenusTest
{
protected:
	void SetUp() override
	{
		LevelMenusTest::SetUp();
		if (HasFatalFailure())
			return;
		GSManager::SetStateCreator(levelmenus::CreateLevelState);
		levelmenus::WriteBank("main_menu2", "main_menu2.png", 25, 2, 2, 512);
		ASSERT_TRUE(CSoundManager::GetSingletonPtr()->StartUp());
	}
	void TearDown() override
	{
		GSManager::DeleteSingleton();
		CSoundManager::DeleteSingleton();
		GSManager::SetStateCreator(nullptr);
		LevelMenusTest::TearDown();
	}
	// Builds the level (entries name the table; the first is played) with
	// the hand lines given and starts it with the hero standing on the floor.
	void Start(std::vector<TriggerRecord> triggers,
	           const std::vector<qm_test::TestLevelEntry>& entries = {qm_test::TestLevelEntry{}},
	           const std::vector<std::vector<PhysicsMapPoint>>& handLines = {})
	{
		zov::test::TestLevel files = qm_test::DefaultTestLevel();
		files.triggers = std::move(triggers);
		MakeTestLevel(entries, files);
		if (!handLines.empty())
		{
			PhysicsMap map;
			map.AddPolygon(64, 2, 0, {{0, 500}, {1920, 500}, {1920, 560}, {0, 560}});
			for (const auto& line : handLines)
				map.AddLine(4, line);
			zov::test::WriteBytes("lv/" + entries[0].name + ".phy", map.Write());
		}
		ASSERT_EQ(luaL_dostring(L, kTuning), 0);
		level = StartTestLevel();
		ASSERT_TRUE(level->IsLoadingEnded());
		hero = level->GetMainWorm(0);
		ASSERT_TRUE(hero);
		for (int i = 0; i < 5; ++i)
			Frame();
		ASSERT_TRUE(hero->IsOnGround());
	}
	template <class T>
	T* TriggerAt(std::size_t i) const
	{
		return i < level->GetTriggers().size() ? dynamic_cast<T*>(level->GetTriggers()[i]) : nullptr;
	}
	void Press(int code) { keyboard->PressKey(code); }
	void Lift(int code) { keyboard->ReleaseKey(code); }

	GSLevel* level = nullptr;
	CWorm* hero = nullptr;
};
} // namespace triggertest
