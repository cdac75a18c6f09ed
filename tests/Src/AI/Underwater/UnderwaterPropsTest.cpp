// The underwater world's props on a test-built level: the goldfish tank that
// ends the level, the blue door that drops away and the switch that shows
// its state in the player's language.
#include "UnderwaterLevelFixture.h"

#include "AI/Underwater/CBlueDoor.h"
#include "AI/Underwater/CGoldFishTank.h"
#include "AI/Underwater/CSwitch.h"
#include "Common/LangMgr.h"
#include "Game/CCurrentLevel.h"
#include "generated/LvUnderwaterFishAnim.h"

using underwater_test::Record;

namespace
{
// Builds a level around a single prop, acts on it by a blow, a trigger or a hero's position, and
// reads the outcome after the next frames. StartWith starts a fresh level each time it is called,
// so cases in a loop do not inherit a broken tank or a thrown switch. The pointer it returns
// belongs to that level and is fetched again after every start.
class UnderwaterPropsTest : public underwater_test::UnderwaterLevelTest
{
protected:
	template <typename T>
	T* StartWith(const ActorRecord& record)
	{
		StartLevel({record});
		Frames(2);
		T* actor = Find<T>();
		// ASSERT macros need a function returning void, so this one uses EXPECT and returns the
		// pointer even when null; callers assert it before use.
		EXPECT_NE(actor, nullptr);
		EXPECT_TRUE(actor && actor->IsActive());
		return actor;
	}
	bool Ending() const
	{
		// The next level's id is a static that belongs to no single level, so IsWon ties the
		// answer to the level now running.
		return level->IsWon() && CCurrentLevel::m_nextLevelId == CCurrentLevel::GetCurLevelId() + 1;
	}
};
} // namespace

TEST_F(UnderwaterPropsTest, TheTankBreaksUnderTheGunOrThePlasmaAndTheLevelEndsTowardTheNext)
{
	const struct
	{
		int type;
		bool breaks;
	} cases[] = {{WP_WHIP, false}, {WP_SHOOT, true}, {WP_PLASMA, true}, {WP_DASH, false}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.type);
		CGoldFishTank* tank = StartWith<CGoldFishTank>(Record(118, 2, 1000, 500));
		ASSERT_NE(tank, nullptr);
		ASSERT_FALSE(tank->IsBroken());
		Strike(tank, c.type);
		Frame();
		EXPECT_EQ(tank->IsBroken(), c.breaks);
		EXPECT_EQ(Ending(), c.breaks);
		EXPECT_EQ(tank->m_nAnim, c.breaks ? LvUnderwaterFishAnim::breaking : LvUnderwaterFishAnim::whole);
	}
}

TEST_F(UnderwaterPropsTest, EveryHeroInTheGameAtTheTankBreaksIt)
{
	// Alone at it.
	CGoldFishTank* tank = StartWith<CGoldFishTank>(Record(118, 2, 320, 500));
	ASSERT_NE(tank, nullptr);
	// The two frames of StartWith are enough: the tank at 320 covers 270 to 370 and the only hero
	// stands at 300.
	EXPECT_TRUE(tank->IsBroken());
	EXPECT_TRUE(Ending());
	// One of two at it: no; both: yes.
	plan.players = 2;
	// StartWith takes one record, so the level is started directly. The second hero at 1200 is far
	// outside the tank's reach until he is moved to 330.
	StartLevel({Record(118, 2, 320, 500), qm_test::HeroRecords(1, 2, 1, 1200, 500)[1]});
	Frames(2);
	tank = Find<CGoldFishTank>();
	ASSERT_NE(level->GetMainWorm(1), nullptr);
	EXPECT_FALSE(tank->IsBroken());
	level->GetMainWorm(1)->SetPosition(330.f, 500.f);
	Frame();
	EXPECT_TRUE(tank->IsBroken());
}

TEST_F(UnderwaterPropsTest, TheDoorSinksMoreThan500PxInThe46thUpdateAfterItsTriggerAndIsGone)
{
	CBlueDoor* door = StartWith<CBlueDoor>(Record(67, 2, 1000, 500));
	ASSERT_NE(door, nullptr);
	Frames(10);
	EXPECT_FLOAT_EQ(door->GetY(), 500.f) << "closed, it stays";
	door->ActivateByTrigger();
	for (int update = 1; update <= 45; ++update)
	{
		Frame();
		ASSERT_FALSE(door->IsRemoved()) << "update " << update;
	}
	// The expected depths fit 1000 times the square of the seconds fallen, with the first update
	// at zero. Update 45 is at 0.704 s and 495.6 px, still short of 500; update 46 is at 0.72 s
	// and 518.4 px, past it.
	EXPECT_NEAR(door->GetY() - door->GetStartY(), 495.6f, 0.05f);
	Frame();
	EXPECT_NEAR(door->GetY() - door->GetStartY(), 518.4f, 0.05f);
	EXPECT_TRUE(door->IsRemoved());
	EXPECT_EQ(door->GetHP(), 0);
	Frame();
	EXPECT_FALSE(door->IsActive()) << "gone for good";
}

TEST_F(UnderwaterPropsTest, TheDoorPushesHeroesToTheSideItsRecordNames)
{
	const struct
	{
		// Word 1 gives one pair of bits; 0 and -1 both give the other, so a negative word counts
		// like zero.
		int word;
		int mask;
	} cases[] = {{1, 0x3}, {0, 0x18}, {-1, 0x18}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.word);
		CBlueDoor* door =
		    StartWith<CBlueDoor>(Record(67, 2, 1000, 500, {{CBlueDoor::DOOR_DIRECTION, c.word}}));
		ASSERT_NE(door, nullptr);
		EXPECT_EQ(door->GetDirMask(), c.mask);
		ASSERT_NE(door->m_pShape, nullptr) << "a wall the heroes meet";
	}
}

TEST_F(UnderwaterPropsTest, TheSwitchShowsItsStateInThePlayersLanguage)
{
	// The language is global, so the one in force is kept here and put back after the loop.
	const LangMgr::MULTILANG kept = LangMgr::GetLangId();
	for (const LangMgr::MULTILANG lang : {LangMgr::LANG_EN, LangMgr::LANG_JA})
	{
		SCOPED_TRACE(int(lang));
		// Set before the level starts, so that the switch comes up in this language.
		LangMgr::SetLangId(lang);
		CSwitch* sw = StartWith<CSwitch>(Record(66, 2, 1000, 500));
		ASSERT_NE(sw, nullptr);
		// Each state has a run of animations in the order of the language ids, so the id is added
		// to the first of the run.
		EXPECT_EQ(sw->m_nAnim, CSwitch::ANIM_UNSWITCHED + int(lang));
		EXPECT_TRUE(sw->IsAutoAimingTarget(0)) << "the whip aims at it";
		sw->ActivateByTrigger();
		Frame();
		EXPECT_EQ(sw->m_nAnim, CSwitch::ANIM_SWITCHED + int(lang));
		EXPECT_FALSE(sw->IsAutoAimingTarget(0));
	}
	LangMgr::SetLangId(kept);
}
