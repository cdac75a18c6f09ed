#pragma once
// The actors' tests on the test world: a level built from a plan (its files
// and level table, lines over the floor, the tuning) loaded into a
// TestLevelWorld on a headless device and stepped on the 16 ms clock with
// the keyboard a player uses; no level state, loading screen, HUD or menus.
// Set-up and tear-down put back what the game keeps in statics from one level
// to the next. Built into the actor tests, which link the game and the bank
// fixture.
#include "../Src/HeadlessGameTest.h"
#include "ActorLevelPlan.h"
#include "TestLevelWorld.h"

#include "AI/Hero/CWorm.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"

#include <memory>
#include <vector>

class CApplication;

namespace qm_test
{
class ActorWorldTest : public HeadlessGameTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Builds the plan's level, loads it into a fresh world and runs the
	// first frame of play, as the level state does in the frame its loading
	// ends; sets level, and hero to the first player when he is the walking hero.
	TestLevelWorld* Load();
	// Load, then five frames in which the hero must come to stand on the floor.
	void LoadStanding();
	// The area's own banks and settings, once the level's files and table
	// are written.
	virtual void BeforeLoading() {}

	// One frame: clock, input snapshot, the world's frame.
	void Frame(int ms = 16);
	// A frame that is drawn too.
	void DrawnFrame(int ms = 16);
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
	TestLevelWorld* level = nullptr;
	CWorm* hero = nullptr;
	CApplication* app = nullptr;
	Keyboard* keyboard = nullptr;
	Mouse* mouse = nullptr;

private:
	std::unique_ptr<TestLevelTable> m_levelTable;
	std::unique_ptr<TestLevelWorld> m_world;
};
} // namespace qm_test
