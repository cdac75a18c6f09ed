#pragma once
// The actors' tests on a running test-built level: the level and its pause
// menu on a headless device, a level built from a plan (its files and level
// table, lines over the floor, the tuning), stepped on the 16 ms clock with
// the keyboard a player uses. Set-up and tear-down put back what the game
// keeps in statics from one level to the next, so that the tests of one
// executable may share a process in any order. Built into the level state's
// tests, which link the game and the bank fixture.
#include "../LevelMenusFixture.h"
#include "ActorLevelPlan.h"

#include "AI/Hero/CWorm.h"
#include "AI/Trigger/Trigger.h"
#include "GameState/GSLevel.h"

#include <vector>

namespace qm_test
{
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
		return FindActors<T>(*level);
	}
	template <typename T>
	T* FindTrigger() const
	{
		return FindLevelTrigger<T>(*level);
	}

	ActorLevelPlan plan;
	GSLevel* level = nullptr;
	CWorm* hero = nullptr;
};
} // namespace qm_test
