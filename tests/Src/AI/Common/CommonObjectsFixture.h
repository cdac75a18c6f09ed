#pragma once
// A test-built level for the common objects: the hero standing on the floor
// at (300, 500), with the objects, triggers and pickups a test adds, their
// sprite banks made from coloured squares, stepped on the 16 ms clock.
#include "../../GameState/LevelMenusFixture.h"

#include "AI/Common/BonusManager.h"
#include "AI/Hero/CWorm.h"
#include "Game/Physics/PhysicsMap.h"
#include "GameState/GSLevel.h"

#include <lua.hpp>

#include <functional>

namespace commonobjects
{
inline const char* kTuning = R"(
function wormcfg01()
	return { WORM_G = 3000, WORM_JUMP_SPEED_Y = -1300, WORM_RUN_SPEED = 450, WORM_HANG_SPEED_X = 200,
	         WORM_MAX_FALL_SPEED_Y = 1400, WORM_SHOOT_INTERVAL = 30, WORM_MAX_HP = 50,
	         WORM_MAX_HP_MULTIPLE = 10, WORM_INVINCIBLE_TIME = 2, WORM_SUPER_JUMP_SPEED_Y = -1800 }
end
function actor_maxhp() return { BALLOON = 10 } end
function maxhp_reduce_percent() return { easy = 1, normal = 1, hard = 1, original = 1 } end
function balloon_params()
	return { BALLOON_ROTATE_SPEED = 90, BALLOON_RADIUS = 45, BALLOON_FALLING_SPEED = 500, BALLOON_ACCELERATION = 1000 }
end
function roller_params() return { ROLLER_FALL_SPEED = 400, ROLLER_PHYSICS_TOP = 34, ROLLER_PHYSICS_HEIGHT = 200 } end
)";

constexpr float kFloorY = 500.f;
constexpr float kHeroX = 300.f;

class CommonObjectsTest : public levelmenus::LevelMenusTest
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
		level = qm_test::DefaultTestLevel();
		level.actors.resize(1);
	}
	void TearDown() override
	{
		GSManager::DeleteSingleton();
		CSoundManager::DeleteSingleton();
		GSManager::SetStateCreator(nullptr);
		LevelMenusTest::TearDown();
	}
	// Writes the banks the objects load, builds `level` and runs until the
	// hero stands on the floor.
	void Start()
	{
		qm_test::WriteColourBank("lv_common/pink_organ", 64, 64, 0xD9707E, 3, 3, 2, 32, 32);
		qm_test::WriteColourBank("lv_common/continue", 64, 160, 0x8D96A6, 12, 12, 2, 32, 160);
		qm_test::WriteColourBank("bax_body", 64, 80, 0x8D96A6, 3, 3, 2, 32, 80);
		qm_test::WriteColourBank("lv_thron/tentacle", 8, 8, 0x3D5A2A);
		qm_test::WriteColourBank("lv_thron/thorn_platform", 160, 48, 0x3D5A2A, 1, 1, 2, 80, 24);
		qm_test::WriteColourBank("lv_elect/transistor", 120, 400, 0x16503A, 1, 1, 2, 60, 0);
		qm_test::WriteColourBank("lv_common/arrow_road", 64, 32, 0xF0A202, 1, 1, 2, 32, 16);
		qm_test::WriteColourBank("lv_scrapton/fan", 128, 64, 0xB5562A, 1, 1, 2, 64, 64);
		if (beforeStart)
			beforeStart();
		MakeTestLevel({qm_test::TestLevelEntry{}}, level);
		if (!lines.empty())
		{
			// The floor again, with the line ground.
			PhysicsMap map;
			map.AddPolygon(64, 2, 0, {{0, 500}, {1920, 500}, {1920, 560}, {0, 560}});
			for (const auto& [type, points] : lines)
				map.AddLine(static_cast<std::int16_t>(type), points);
			zov::test::WriteBytes("lv/testLevel.phy", map.Write());
		}
		ASSERT_EQ(luaL_dostring(L, kTuning), 0);
		ASSERT_EQ(luaL_dostring(L, qm_test::kCameraTuning), 0);
		GSLevel* running = StartTestLevel();
		ASSERT_TRUE(running->IsLoadingEnded());
		gsLevel = running;
		hero = running->GetMainWorm(0);
		ASSERT_TRUE(hero);
		for (int i = 0; i < 5; ++i)
			Frame();
		ASSERT_TRUE(hero->IsOnGround());
	}
	// The first actor of the class the level built.
	template <typename T>
	T* Find() const
	{
		for (CActor* a : gsLevel->GetAllActors())
			if (auto* t = dynamic_cast<T*>(a))
				return t;
		return nullptr;
	}
	template <typename T>
	std::vector<T*> FindAll() const
	{
		std::vector<T*> all;
		for (CActor* a : gsLevel->GetAllActors())
			if (auto* t = dynamic_cast<T*>(a))
				all.push_back(t);
		return all;
	}
	template <typename T>
	T* FindTrigger() const
	{
		for (CTrigger* t : gsLevel->GetTriggers())
			if (auto* found = dynamic_cast<T*>(t))
				return found;
		return nullptr;
	}
	void Press(int code) { keyboard->PressKey(code); }
	void Lift(int code) { keyboard->ReleaseKey(code); }

	zov::test::TestLevel level;
	// Line ground (type, points) the level gets beside its floor.
	std::vector<std::pair<int, std::vector<PhysicsMapPoint>>> lines;
	// Runs after the object banks are written, before the level loads.
	std::function<void()> beforeStart;
	GSLevel* gsLevel = nullptr;
	CWorm* hero = nullptr;
};
} // namespace commonobjects
