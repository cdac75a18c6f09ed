#pragma once
// The actors' tests on a running test-built level: the level and its pause
// menu on a headless device, a level built from a plan (its files and level
// table, lines over the floor, the tuning), stepped on the 16 ms clock with
// the keyboard a player uses. Set-up and tear-down put back what the game
// keeps in statics from one level to the next, so that the tests of one
// executable may share a process in any order. Built into the actor tests,
// which link the game and the bank fixture.
#include "../Src/GameState/LevelMenusFixture.h"
#include "TestBuiltLevel.h"

#include "AI/Hero/CWorm.h"
#include "AI/Trigger/Trigger.h"
#include "GameState/GSLevel.h"

#include <functional>
#include <string>
#include <vector>

namespace qm_test
{
// A small hero tuning (wormcfg01): enough for him to run, jump, hang and shoot.
extern const char* const kHeroTuning;

// A hand line of the physics map through the points.
TestLine HandLine(std::vector<PhysicsMapPoint> points);

// The records of `count` heroes of the class at (x, y), ids from firstId
// on, each naming his player (0, 1, ...).
std::vector<ActorRecord> HeroRecords(int classId, int count, int firstId, int x, int y);

// data/2d/<name>.celpack over one picture (2 half) px square: every frame
// the picture round the origin with its box as rect 0 (and again as rect 1
// with attackBox), animation k showing frame k (or 0) for two ticks; with
// shove, animation 2 shows it seven times.
void WriteBoxBank(const std::string& name, int frames, int anims, int half, bool attackBox, bool shove);

// What a test level is built from.
struct ActorLevelPlan
{
	// The level's files: the default test level's until a test changes them.
	zov::test::TestLevel files = DefaultTestLevel();
	// The level table; every entry has the same files.
	std::vector<TestLevelEntry> entries = {TestLevelEntry{}};
	// The entry played.
	int startEntry = 0;
	// The players the game runs for.
	int players = 1;
	// Lines the played level's physics map gets beside its floor.
	std::vector<TestLine> lines;
	// The game's own tuning script; otherwise kHeroTuning.
	bool gameTuning = false;
	// Keys laid over the hero's table, as Lua fields ("WORM_MAX_HP = 50, ...").
	std::string heroKeys;
	// Lua run after the tuning: the tables of the level's actors, changed keys.
	std::vector<std::string> lua;
	// Banks of the test's own, written after the level's and the area's.
	std::function<void()> banks;
};

class ActorLevelTest : public levelmenus::LevelMenusTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Builds the plan's level and runs its loading (a tutorial picture tapped
	// away); sets level, and hero to the first player when he is the walking
	// hero (the race's and the rope's heroes are not).
	GSLevel* Load();
	// Load, then five frames in which the hero must come to stand on the floor.
	void LoadStanding();
	// The area's own banks and settings, once the level's files and table
	// are written.
	virtual void BeforeLoading() {}

	void Frames(int n);
	void Press(int code) { keyboard->PressKey(code); }
	void Lift(int code) { keyboard->ReleaseKey(code); }

	// The first actor of the class the level built.
	template <typename T>
	T* Find() const
	{
		const std::vector<T*> all = FindAll<T>();
		return all.empty() ? nullptr : all.front();
	}
	template <typename T>
	std::vector<T*> FindAll() const
	{
		std::vector<T*> all;
		for (CActor* a : level->GetAllActors())
			if (auto* t = dynamic_cast<T*>(a))
				all.push_back(t);
		return all;
	}
	template <typename T>
	T* FindTrigger() const
	{
		for (CTrigger* t : level->GetTriggers())
			if (auto* found = dynamic_cast<T*>(t))
				return found;
		return nullptr;
	}

	ActorLevelPlan plan;
	GSLevel* level = nullptr;
	CWorm* hero = nullptr;
};
} // namespace qm_test
