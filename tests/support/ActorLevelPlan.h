#pragma once
// What an actor test's level is built from, and the writing of it: the
// level's files and table, lines over the floor, the tuning and the banks.
// Shared by the actor tests on the test world and those on the running level
// state; both put back what the game keeps in statics between levels.
#include "TestBuiltLevel.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Trigger/Trigger.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CActor;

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

// What the game keeps in statics from one level to the next, back at its
// start values.
void ResetActorGameStatics();

// Writes the plan's level files and table (in `table`, the old one gone
// first), makes its start entry the next level and runs its tuning; then the
// area's banks (beforeLoading) and the test's own.
void WriteActorLevel(const ActorLevelPlan& plan, std::unique_ptr<TestLevelTable>& table,
                     const std::function<void()>& beforeLoading);

// The level's actors of the class, in level order.
template <typename T>
std::vector<T*> FindActors(const IActorLevel& level)
{
	std::vector<T*> all;
	for (CActor* a : level.GetAllActors())
		if (auto* t = dynamic_cast<T*>(a))
			all.push_back(t);
	return all;
}
// The level's first trigger of the class, or null.
template <typename T>
T* FindLevelTrigger(const IActorLevel& level)
{
	for (CTrigger* t : level.GetTriggers())
		if (auto* found = dynamic_cast<T*>(t))
			return found;
	return nullptr;
}
} // namespace qm_test
