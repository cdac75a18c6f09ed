#pragma once
// A small running level for the actor framework's tests, headless: the
// physics world and frame clock of the physics fixture (16 ms a tick), a fake
// level with a camera, heroes, an effect record and the damage tables
// registered as the actors' level, and a Lua state holding the tables a test
// defines. Actors a test builds live in the fake level once Place()d.
#include "../../Game/Physics/PhysicsFixture.h"
#include "AI/Framework/Actor.h"
#include "AI/Framework/CDamageTable.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/LevelRules.h"
#include "Common/LuaBootstrap.h"
#include "Game/Achievements/CAchievements.h"
#include "TestActorLevel.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm_test
{
class FakeActorLevel : public TestActorLevel
{
public:
	struct Effect
	{
		int type;
		float x, y;
	};

	zov::core::vector2df GetCameraCenter() const override { return center; }
	int GetCameraWidth() const override { return width; }
	int GetCameraHeight() const override { return height; }
	int GetMainPlayerCount() const override { return static_cast<int>(heroes.size()); }
	CActor* GetMainPlayerActor(int i) const override
	{
		return i >= 0 && i < GetMainPlayerCount() ? heroes[static_cast<std::size_t>(i)] : nullptr;
	}
	void PlayEffect(int type, float x, float y) override { effects.push_back({type, x, y}); }
	const CDamageTable* GetDamageTable() const override { return &damage; }
	const LevelRules& GetLevelRules() const override { return rules; }

	zov::core::vector2df center;
	int width = 1280;
	int height = 720;
	std::vector<CActor*> heroes;
	std::vector<Effect> effects;
	CDamageTable damage;
	LevelRules rules;
};

class ActorTestEnv
{
public:
	// script: Lua run into a fresh global state (may be empty).
	explicit ActorTestEnv(const char* script = "")
	{
		L = luaL_newstate();
		luaL_openlibs(L);
		EXPECT_EQ(luaL_dostring(L, script), 0) << lua_tostring(L, -1);
		level.damage.ReadFromScript();
		for (Achievement& a : CAchievements::playersAchievement)
			a = Achievement();
	}
	~ActorTestEnv()
	{
		lua_close(L);
		L = nullptr;
	}
	ActorTestEnv(const ActorTestEnv&) = delete;
	ActorTestEnv& operator=(const ActorTestEnv&) = delete;

	// The actor lives in the fake level; returns it.
	template <class T>
	T& Place(T& actor)
	{
		actor.SetLevel(&level);
		return actor;
	}

	// The level's frame: the clock ticks, then every actor updates.
	void Tick(const std::vector<CActor*>& actors, int ms = 16)
	{
		physics.app->GetTimer()->Tick(ms);
		for (CActor* a : actors)
			a->Update();
	}

	PhysicsTestEnv physics;
	FakeActorLevel level;
};

// A level record with the words a test sets.
inline std::vector<short> Record(std::initializer_list<std::pair<int, int>> words)
{
	std::vector<short> r(ActorRecord::WordCount, 0);
	for (const auto& [i, v] : words)
		r[static_cast<std::size_t>(i)] = static_cast<short>(v);
	return r;
}
} // namespace qm_test
