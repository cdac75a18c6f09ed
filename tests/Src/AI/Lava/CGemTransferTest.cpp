// The gem carrier on a test-built level on the 16 ms clock: its travel by
// kind, which gems wake, a transfer pad lighting under a standing hero and
// switching its trigger, a lift rising and sinking, shared elevators, and
// how far its top carries a hero.
#include "LavaLevelFixture.h"

#include "AI/Lava/CGemTransfer.h"
#include "AI/Lava/CGemTransferStates.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "Game/LevelData/TriggerRecord.h"

#include <string>

using lava_test::Record;

namespace
{
// The top of the gem's body, 35 px above its place, is the hero's floor at 500.
constexpr int kUnderFeet = 535;

// The hero starts at (300, 500) and the gem is built around him, so dx alone decides where on its
// top he stands. Tests then count updates until the gem changes state.
class GemTransferTest : public lava_test::LavaLevelTest
{
protected:
	// A gem of the kind dx right of the hero, its top under his feet; a
	// transfer trigger above it when asked.
	CGemTransfer* Start(int kind, int dx, bool trigger, int range = 300, int flags = 0)
	{
		// The trigger list has to be set before StartLevel, which takes the actors but no
		// triggers; clearing it drops a trigger left by an earlier start.
		levelTriggers.clear();
		if (trigger)
		{
			TriggerRecord t;
			t.type = TriggerRecord::Transfer;
			t.id = 9;
			// A zone 100 px wide centred on the gem's x, its lower edge 100 px above the gem's top
			// at 500.
			t.left = 300 + dx - 50;
			t.right = 300 + dx + 50;
			t.top = 300;
			t.bottom = 400;
			levelTriggers.push_back(t);
		}
		StartLevel({Record(CGemTransfer::CLASS_ID, 2, 300 + dx, kUnderFeet,
		                   {{CGemTransfer::WORD_TYPE, kind},
		                    {CGemTransfer::WORD_RANGE, range},
		                    {ActorRecord::FLAGS, flags}})});
		CGemTransfer* g = Find<CGemTransfer>();
		EXPECT_NE(g, nullptr);
		// This update already counts as the hero's first on the gem, so waits measured after Start
		// are one frame shorter than the tuned count.
		Frames(1);
		return g;
	}
	CTriggerTransfer* Transfer() const { return FindTrigger<CTriggerTransfer>(); }
	// Frames until the gem is in the state, at most limit; -1 when never.
	int FramesUntil(CGemTransfer* g, CState* state, int limit = 200)
	{
		// Counts from 1 and looks after the update, so a result of 1 means the very next frame.
		for (int i = 1; i <= limit; ++i)
		{
			Frame(16);
			if (g->m_pCurrentState == state)
				return i;
		}
		return -1;
	}
};

struct GemRangeCase
{
	const char* name;
	int kind;
	int expectedKind;
	int top, bottom;
};

class GemRangeTest : public GemTransferTest, public ::testing::WithParamInterface<GemRangeCase>
{
};

// The same range of 300 is given to all kinds, which shows those that ignore it. Y grows
// downwards, so the top is the smaller number.
TEST_P(GemRangeTest, ItsKindSetsItsTravel)
{
	const GemRangeCase c = GetParam();
	CGemTransfer* g = Start(c.kind, 0, true, 300);
	EXPECT_EQ(g->GetKind(), c.expectedKind);
	EXPECT_EQ(g->GetTop(), c.top);
	EXPECT_EQ(g->GetBottom(), c.bottom);
}

// A pad's travel is 200 px down whatever its range, and the unknown kinds 5 and -1 turn into pads.
// Kinds 1 to 3 reach up by the range from their place; the platform reaches down by it.
INSTANTIATE_TEST_SUITE_P(Kinds, GemRangeTest,
                         ::testing::Values(GemRangeCase{"Pad", 0, 0, kUnderFeet, kUnderFeet + 200},
                                           GemRangeCase{"Elevator", 1, 1, kUnderFeet - 300, kUnderFeet},
                                           GemRangeCase{"Lift", 2, 2, kUnderFeet - 300, kUnderFeet},
                                           GemRangeCase{"PlacedPad", 3, 3, kUnderFeet - 300, kUnderFeet},
                                           GemRangeCase{"Platform", 4, 4, kUnderFeet, kUnderFeet + 300},
                                           GemRangeCase{"Kind5IsAPad", 5, 0, kUnderFeet, kUnderFeet + 200},
                                           GemRangeCase{"NegativeIsAPad", -1, 0, kUnderFeet,
                                                        kUnderFeet + 200}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GemWakeCase
{
	const char* name;
	int kind;
	bool trigger;
	bool wakes;
};

class GemWakeTest : public GemTransferTest, public ::testing::WithParamInterface<GemWakeCase>
{
};

TEST_P(GemWakeTest, APadWakesOnlyUnderATriggerAndAPlacedPadNeverByItself)
{
	const GemWakeCase c = GetParam();
	CGemTransfer* g = Start(c.kind, 0, c.trigger);
	Frames(2);
	EXPECT_EQ(g->IsActive(), c.wakes);
	// Finding the trigger does not depend on waking: the placed pad has its trigger attached and
	// still sleeps.
	EXPECT_EQ(g->GetAttachTrigger() != nullptr, c.trigger);
}

// The lift shows that the need for a trigger is the pad's own: it wakes with none.
INSTANTIATE_TEST_SUITE_P(Kinds, GemWakeTest,
                         ::testing::Values(GemWakeCase{"PadUnderTrigger", 0, true, true},
                                           GemWakeCase{"PadAlone", 0, false, false},
                                           GemWakeCase{"PlacedPad", 3, true, false},
                                           GemWakeCase{"LiftAlone", 2, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GemTransferTest, APadStoodOnFor32FramesLightsAndSwitchesItsTriggerOnUntilLeft)
{
	// The hero at its back end: it carries him 172 px before it lights.
	CGemTransfer* g = Start(0, 140, true);
	ASSERT_TRUE(g->IsActive());
	CTriggerTransfer* t = Transfer();
	ASSERT_NE(t, nullptr);
	EXPECT_FALSE(t->IsActive()) << "an idle pad keeps its trigger off";
	// An idle pad carries at 0.7 of its full speed; lighting raises the factor to 1.
	EXPECT_NEAR(g->GetSpeedFactor(), 0.7f, 1e-5f);
	EXPECT_EQ(FramesUntil(g, CGemTransferState::GetSingletonPtr()), 31) << "32 frames counted from the first";
	EXPECT_TRUE(t->IsActive());
	// Lighting hands the trigger the pad's tuned delay; leaving the pad sets that time to -1
	// again.
	EXPECT_EQ(t->GetTime(), g->Tuning().rollDelayTime);
	EXPECT_FLOAT_EQ(g->GetSpeedFactor(), 1.f);
	// Off it: idle the first frame, the trigger off for good.
	hero->SetPosition(900.f, 400.f);
	EXPECT_EQ(FramesUntil(g, CGemTransferInitState::GetSingletonPtr(), 5), 1);
	EXPECT_FALSE(t->IsActive());
	EXPECT_EQ(t->GetTime(), -1);
	EXPECT_EQ(g->GetTimer(), 0.f);
}

TEST_F(GemTransferTest, APadListedBeforeTheHeroLightsUnderHimAllTheSame)
{
	// The pad then looks at him before he has updated in the frame.
	heroLast = true;
	// heroLast must be set before this call, since Start builds the level. The wait below is the
	// same 31 frames as with the hero first, so the update order neither costs nor gains a frame.
	CGemTransfer* g = Start(0, 140, true);
	ASSERT_TRUE(g->IsActive());
	EXPECT_EQ(FramesUntil(g, CGemTransferState::GetSingletonPtr()), 31);
	EXPECT_TRUE(Transfer()->IsActive());
}

struct GemCarryCase
{
	const char* name;
	int kind;
	int flags;
	bool lit;
	// Pixels along x in one 16 ms frame, negative to the left.
	float step;
};

class GemCarryTest : public GemTransferTest, public ::testing::WithParamInterface<GemCarryCase>
{
};

TEST_P(GemCarryTest, ItsTopCarriesAHeroTowardItsFacing)
{
	// A gem facing left is placed to the hero's left and one facing right to his right, so he has
	// the length of its top to ride either way.
	const GemCarryCase c = GetParam();
	// The hero at its back end.
	CGemTransfer* g = Start(c.kind, c.flags ? -140 : 140, true, 300, c.flags);
	if (c.lit)
		ASSERT_GT(FramesUntil(g, CGemTransferState::GetSingletonPtr()), 0);
	// Taken after any wait for lighting, so only the one frame below is measured.
	const float before = hero->GetX();
	Frame(16);
	EXPECT_NEAR(g->GetFrameDisplacement().X, c.step, 1e-3f);
	// Kinds that do not carry are judged by the gem's own displacement alone.
	if (c.step != 0.f)
		EXPECT_NEAR(hero->GetX() - before, c.step, 0.5f) << "the hero rides along";
}

INSTANTIATE_TEST_SUITE_P(Kinds, GemCarryTest,
                         ::testing::Values(GemCarryCase{"IdlePad", 0, 0, false, 5.376f},
                                           GemCarryCase{"LitPad", 0, 0, true, 7.68f},
                                           GemCarryCase{"IdlePadFacingLeft", 0, 1, false, -5.376f},
                                           GemCarryCase{"Lift", 2, 0, false, 0.f},
                                           GemCarryCase{"Elevator", 1, 0, false, 0.f},
                                           GemCarryCase{"Platform", 4, 0, false, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GemTransferTest, ALiftRisesWhileStoodOnAfter51FramesAndSinksWhenLeft)
{
	CGemTransfer* g = Start(2, 0, false, 300);
	ASSERT_TRUE(g->IsActive());
	// With the frame inside Start this makes 51 updates of standing.
	EXPECT_EQ(FramesUntil(g, CGemTransferRollMoveState::GetSingletonPtr()), 50)
	    << "51 frames counted from the first";
	int frames = 0;
	// Upward speed is negative, so the loop runs until the lift starts to rise, or gives up after
	// 40 frames.
	while (g->GetV().Y >= 0.f && frames < 40)
	{
		Frame(16);
		++frames;
	}
	// 200 / 16 = 12.5, so the delay is over at the 13th update, one of which fell in the frame
	// that changed the state.
	EXPECT_EQ(frames, 12)
	    << "after the lift's delay of 200 ms: its 13th update, the first in the frame it started";
	EXPECT_FLOAT_EQ(g->GetV().Y, g->Tuning().rollUpSpeed);
	const float start = g->GetY();
	Frames(30);
	EXPECT_LT(g->GetY(), start - 20.f) << "it carries the hero up";
	EXPECT_LT(hero->GetY(), 500.f - 20.f);
	hero->SetPosition(900.f, 400.f);
	// Leaving puts the gem back in its first state at once, but the sinking speed is only expected
	// one update later.
	EXPECT_EQ(FramesUntil(g, CGemTransferInitState::GetSingletonPtr(), 5), 1);
	Frame(16);
	EXPECT_FLOAT_EQ(g->GetV().Y, g->Tuning().rollDownSpeed) << "left alone, it sinks";
}

TEST_F(GemTransferTest, ARisingHeroNeverStandsOnIt)
{
	CGemTransfer* g = Start(0, 0, true);
	Frame(16);
	// Standing still he does count as on it, so the refusals below come from his speed alone; no
	// frame runs in between to move him.
	ASSERT_TRUE(g->IsCollisionWithWorm(hero, true));
	// The slightest upward speed is enough, and both values of the flag must refuse him.
	for (float vy : {-1.f, -500.f})
	{
		hero->SetV(0.f, vy);
		EXPECT_FALSE(g->IsCollisionWithWorm(hero, true)) << vy;
		EXPECT_FALSE(g->IsCollisionWithWorm(hero, false)) << vy;
	}
	hero->SetV(0.f, 0.f);
	EXPECT_TRUE(g->IsCollisionWithWorm(hero, false));
}

TEST_F(GemTransferTest, AnElevatorStoodOnFor13FramesSetsEveryElevatorMoving)
{
	levelTriggers.clear();
	// Nobody stands on the second elevator, far off at x 800 with a shorter range, so it can only
	// move because of the first.
	StartLevel({Record(CGemTransfer::CLASS_ID, 2, 300, kUnderFeet,
	                   {{CGemTransfer::WORD_TYPE, 1}, {CGemTransfer::WORD_RANGE, 300}}),
	            Record(CGemTransfer::CLASS_ID, 3, 800, 300,
	                   {{CGemTransfer::WORD_TYPE, 1}, {CGemTransfer::WORD_RANGE, 100}})});
	const std::vector<CGemTransfer*> gems = FindAll<CGemTransfer>();
	ASSERT_EQ(gems.size(), 2u);
	int frames = 0;
	// The triggered state is asked of the class, not of one gem: all elevators share it.
	while (!CGemTransfer::IsElevatorTriggered() && frames < 40)
	{
		Frame(16);
		++frames;
	}
	EXPECT_EQ(frames, 12) << "13 frames with the first";
	Frame(16);
	EXPECT_FLOAT_EQ(gems[0]->GetV().Y, gems[0]->Tuning().transferUpSpeed) << "at its bottom, it rises";
	EXPECT_FLOAT_EQ(gems[1]->GetV().Y, gems[1]->Tuning().transferUpSpeed);
	// The hero is not on this gem, yet activating it again clears the state shared with the one he
	// rides.
	gems[1]->InActivate();
	gems[1]->Activate();
	EXPECT_FALSE(CGemTransfer::IsElevatorTriggered()) << "any gem's activation stops them";
}
} // namespace

// A placed pad (a beaten snowman's) lights under a standing hero as a pad does
// once it has been put in play.
TEST_F(GemTransferTest, APlacedPadPutInPlayLightsUnderAStandingHero)
{
	// Started under a trigger, so that lighting has something to switch on; the pad still sleeps
	// until the level activates it below.
	CGemTransfer* g = Start(CGemTransfer::PLACED_PAD, 140, true);
	ASSERT_FALSE(g->IsActive());
	level->ActivateActor(g, false);
	ASSERT_TRUE(g->IsActive());
	// Only that it lights within 60 frames matters here, not the exact count.
	EXPECT_NE(FramesUntil(g, CGemTransferState::GetSingletonPtr(), 60), -1);
	EXPECT_TRUE(Transfer()->IsActive());
}
