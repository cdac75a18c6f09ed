#pragma once
// A test-built race level on the 16 ms clock: the manager first (its x is the
// tube's bottom), the rocket hero, the rival and the records a test adds,
// the real tuning script, and small banks with the frames, animations and
// boxes the race plays (and its starfield): the hero's rect 1 is the box the rival shoves, the
// rival's shove runs 7 frames.
#include "ActorWorldFixture.h"

#include "AI/Hero/WeaponInfo.h"
#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceHUDObject.h"
#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/CWormRocketStates.h"
#include "AI/Space/SpaceRace.h"
#include "Common/GameKeys.h"
#include "Common/IPhonePad.h"
#include "Game/CCurrentLevel.h"

#include <vector>

namespace spacetest
{
inline constexpr int kManagerX = 640;

using qm_test::Record;

// On the test world, or on the running level state for a test about its
// starfield, its titles or its pause menu.
template <class LevelTest>
class SpaceLevelTestOn : public LevelTest
{
protected:
	// The race's records: manager, hero (player 1), rival, then the test's; the
	// level table holds the race, "gorvane" and one more level.
	auto* StartRace(const std::vector<ActorRecord>& records, bool withRival = true, int heroes = 1)
	{
		std::vector<ActorRecord> actors = {Record(CSpaceObjectManager::CLASS_ID, 1, kManagerX, 0)};
		for (const ActorRecord& hero : qm_test::HeroRecords(CFlyWorm::CLASS_ID, heroes, 2, kManagerX, 0))
			actors.push_back(hero);
		if (withRival)
			actors.push_back(Record(CSpaceGorVane::CLASS_ID, 9, kManagerX, 0));
		actors.insert(actors.end(), records.begin(), records.end());
		return StartWith(actors);
	}
	auto* StartWith(const std::vector<ActorRecord>& actors)
	{
		qm_test::ActorLevelPlan& plan = this->plan;
		plan.files = qm_test::DefaultTestLevel();
		plan.files.actors = actors;
		qm_test::TestLevelEntry race = qm_test::LevelEntry("space_1", true, LEVEL_TYPE_SPACE_RACE);
		race.files = "race";
		race.rules = "race = 1";
		qm_test::TestLevelEntry crow = qm_test::LevelEntry("gorvane");
		crow.files = "race";
		qm_test::TestLevelEntry next = qm_test::LevelEntry("space_2", true, LEVEL_TYPE_SPACE_RACE);
		next.files = "race";
		next.rules = "race = 2";
		plan.entries = {crow, race, next};
		plan.startEntry = 1;
		plan.gameTuning = true;
		return this->Load();
	}
	void BeforeLoading() override
	{
		qm_test::WriteBoxBank("lv02/space", 109, 26, 16, false, false);
		qm_test::WriteBoxBank("lv02/effect_rocket", 4, 4, 8, false, false);
		qm_test::WriteBoxBank("lv02/bax_rocket", 19, 19, 40, true, false);
		qm_test::WriteBoxBank("lv02/space_gorvane", 3, 3, 40, false, true);
		qm_test::WriteBoxBank("lv_common/star", 3, 20, 8, false, false);
		if (withStarfield)
			qm_test::WriteBoxBank("lv02/bg_space", 1, 1, 64, false, false);
	}
	CFlyWorm* Hero(int i = 0) const { return SpaceRace::Hero(this->level, i); }
	CSpaceGorVane* Rival() const { return SpaceRace::Rival(this->level); }
	CSpaceObjectManager* Manager() const { return SpaceRace::Manager(this->level); }
	CSpaceHUDObject* Hud() const { return SpaceRace::Hud(this->level); }
	// Cleared by a test that loads a race without its starfield bank.
	bool withStarfield = true;
};

using SpaceLevelTest = SpaceLevelTestOn<qm_test::ActorWorldTest>;
} // namespace spacetest
