// The arena pillar on a test-built level: damage stages by hit points, a
// damage step that never divides by zero, and a fall that switches its
// bound triggers off for good and survives a level reset; the invisible wall
// bound to the same camera lock holds the arena's exit until then.
#include "LavaLevelFixture.h"

#include "AI/Common/CLucencyWall.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Trigger/Trigger.h"

using lava_test::Record;

namespace
{
class PillarTest : public lava_test::LavaLevelTest
{
protected:
	CGrimtabPillar* Start()
	{
		StartLevel({Record(53, 2, 700, 500)});
		CGrimtabPillar* pillar = Find<CGrimtabPillar>();
		EXPECT_NE(pillar, nullptr);
		Frames(2);
		return pillar;
	}
	// The blow is queued and then spent by one direct update of the pillar, so its hit points are
	// current on return although the level itself has not run a frame.
	void Hit(CGrimtabPillar* pillar, int damage)
	{
		pillar->AddAttacker(Hero(), damage, 2);
		pillar->Update(16.f);
	}
};

// A trigger that only stands there to be switched.
class StillTrigger final : public CTrigger
{
public:
	explicit StillTrigger(int id) : CTrigger({0, 0, 10, 10}) { m_nTriggerID = id; }
	// Left empty so that a change in the trigger's state can only come from the pillar or from the
	// test itself.
	void Update() override {}
	// The wall reads this type the other way round: it is open while the trigger is on and shut
	// once it is off.
	void MakeBoss() { m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_BOSS; }
};

struct StageCase
{
	int hp;
	int anim;
};

TEST(PillarStages, FullHealthAndEachQuarterLostShowTheirOwnAnimation)
{
	// The last of the five animations is kept for 0 hp, so 100 is split over the other four: 100 /
	// 4 = 25.
	const int step = CGrimtabPillar::DamageStep(100, 5);
	ASSERT_EQ(step, 25);
	// The expected values fit 4 minus hp / 25 rounded up: 76 hp gives 4 - 4 = 0, 75 gives 4 - 3 =
	// 1, and 1 hp still gives 3, so the fallen stage needs exactly 0.
	for (const StageCase c : {StageCase{100, 0}, StageCase{76, 0}, StageCase{75, 1}, StageCase{74, 1},
	                          StageCase{50, 2}, StageCase{25, 3}, StageCase{1, 3}, StageCase{0, 4}})
		EXPECT_EQ(CGrimtabPillar::DamageAnim(c.hp, step, 5), c.anim) << c.hp << " hp";
}

TEST(PillarStages, TooFewHitPointsOrAnimationsStillGiveAStepOfOne)
{
	struct Case
	{
		int maxHP, anims, step;
	};
	// 3 hp over four standing stages would round down to a step of 0, and a single animation would
	// make the divisor 0; both must come out as 1.
	for (const Case c : {Case{100, 5, 25}, Case{3, 5, 1}, Case{0, 5, 1}, Case{100, 1, 1}, Case{100, 0, 1}})
		EXPECT_EQ(CGrimtabPillar::DamageStep(c.maxHP, c.anims), c.step) << c.maxHP << " over " << c.anims;
	// A step of one over few hit points keeps the animation inside the bank.
	for (int hp = 0; hp <= 12; ++hp)
	{
		// Counted the same way, 12 hp at a step of 1 would be 4 - 12 = -8, so the result has to be
		// held at 0.
		const int anim = CGrimtabPillar::DamageAnim(hp, 1, 5);
		EXPECT_GE(anim, 0);
		EXPECT_LE(anim, 4);
	}
}

struct BlowsCase
{
	const char* name;
	std::vector<int> blows;
	int hp;
	// -1: the animation it had before the blows.
	int anim;
};

class PillarBlowsTest : public PillarTest, public ::testing::WithParamInterface<BlowsCase>
{
};

TEST_P(PillarBlowsTest, HitPointsAndAnimationAfterTheBlows)
{
	const BlowsCase c = GetParam();
	CGrimtabPillar* pillar = Start();
	ASSERT_EQ(pillar->GetHP(), 100);
	// Taken after the level's first frames, so the -1 case compares with what the pillar really
	// showed.
	const int before = pillar->m_nAnim;
	for (int damage : c.blows)
		Hit(pillar, damage);
	EXPECT_EQ(pillar->GetHP(), c.hp);
	EXPECT_EQ(pillar->m_nAnim, c.anim < 0 ? before : c.anim);
}

INSTANTIATE_TEST_SUITE_P(Blows, PillarBlowsTest,
                         ::testing::Values(BlowsCase{"AQuarterShowsTheFirstCrack", {25}, 75, 1},
                                           BlowsCase{
                                               "ThreeQuartersShowTheLastStandingStage", {25, 25, 25}, 25, 3},
                                           BlowsCase{"ABlowWithinAStageChangesNothing", {10}, 90, -1},
                                           BlowsCase{"OverkillStopsAtZeroOnTheFallenStage", {30, 500}, 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PillarTest, FallingSwitchesItsTriggersOffForGoodAndAResetKeepsItFallen)
{
	CGrimtabPillar* pillar = Start();
	StillTrigger a(1), b(2);
	pillar->BandTrigger(&a);
	pillar->BandTrigger(&b);
	Hit(pillar, 99);
	EXPECT_TRUE(a.IsActive()) << "still standing at 1 hp";
	Hit(pillar, 1);
	for (const StillTrigger* t : {&a, &b})
	{
		EXPECT_FALSE(t->IsActive());
		EXPECT_FALSE(t->IsResettable());
	}
	// The removal is marked within the pillar's own update, but it is seen inactive only after the
	// level has run on.
	EXPECT_TRUE(pillar->IsRemoved());
	Frames(2);
	EXPECT_FALSE(pillar->IsActive());
	pillar->Reset();
	Frames(2);
	EXPECT_EQ(pillar->GetHP(), 0);
	EXPECT_FALSE(pillar->IsActive()) << "a fallen pillar never comes back";
	// The list points at triggers on this test's stack, and the level's pillar outlives them, so
	// it is emptied before they go.
	pillar->m_BandTriggers.clear();
}

TEST_F(PillarTest, TheWallOnItsCameraLockOpensOnlyWhenThePillarFalls)
{
	CGrimtabPillar* pillar = Start();
	StillTrigger lock(1);
	// This wall is never placed in the level or updated; its answer follows from the state of its
	// triggers when asked.
	CLucencyWall wall;
	pillar->BandTrigger(&lock);
	wall.BandTrigger(&lock);
	Hit(pillar, 99);
	EXPECT_FALSE(wall.IsOpened()) << "the exit stays shut while the pillar stands";
	Hit(pillar, 1);
	EXPECT_TRUE(wall.IsOpened());
	pillar->m_BandTriggers.clear();
	wall.m_BandTriggers.clear();
}

TEST(InvisibleWall, AnUnboundWallNeverOpens)
{
	// With no triggers, "none is still on" would hold trivially, so an empty list has to count as
	// shut.
	CLucencyWall wall;
	EXPECT_FALSE(wall.IsOpened());
	CLucencyWall bound;
	StillTrigger on(1), off(2);
	off.SetActive(false);
	bound.BandTrigger(&off);
	EXPECT_TRUE(bound.IsOpened());
	bound.BandTrigger(&on);
	EXPECT_FALSE(bound.IsOpened()) << "one trigger still on holds it";
	bound.m_BandTriggers.clear();
}

TEST(InvisibleWall, ABossTriggersWallShutsAsTheFightStartsAndOpensOnARebirth)
{
	StillTrigger boss(4);
	boss.MakeBoss();
	CLucencyWall door;
	door.BandTrigger(&boss);
	EXPECT_TRUE(door.IsOpened()) << "the way into the arena is open";
	boss.SetActive(false);
	EXPECT_FALSE(door.IsOpened()) << "the fired trigger shuts the arena behind him";
	// The reset switches the trigger on again, which for a boss trigger means open.
	boss.Reset();
	EXPECT_TRUE(door.IsOpened()) << "reborn outside, he can walk back in";
	door.m_BandTriggers.clear();
}
} // namespace
