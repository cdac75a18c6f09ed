// The snowman on a test-built level on the 16 ms clock, with the level's
// hidden gem carrier and transfer trigger: how many fireballs it throws as
// it weakens and when, what sends it into hiding and for how long, and its
// melt, which opens the way on where it melted.
#include "LavaLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Lava/CGemTransfer.h"
#include "AI/Lava/CSnowMan.h"
#include "AI/Lava/CSnowManStates.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "AI/Trigger/Trigger.h"
#include "Game/LevelData/TriggerRecord.h"

#include <string>

using lava_test::Record;

namespace
{
// Plays one snowman through its states by stepping 16 ms frames and watching m_pCurrentState, so
// its timers are checked as frame counts. Start comes first in each test and runs one frame, after
// which a test sets hit points or queues a blow. The state a blow leads to shows in the second
// frame after it. The size of the last volley feeds into the hiding time, and melting hands play
// over to the gem and trigger.
class SnowManTest : public lava_test::LavaLevelTest
{
protected:
	// A snowman dx right of the hero on the floor, the kind-3 gem far off
	// and a transfer trigger (first) when asked; lua runs after the script.
	CSnowMan* Start(int dx, bool gemAndTrigger = true, const char* lua = nullptr)
	{
		// The list outlives a Start, so a second level built in the same test must not inherit the
		// first one's trigger.
		levelTriggers.clear();
		std::vector<ActorRecord> actors = {Record(CSnowMan::CLASS_ID, 2, 300 + dx, 500)};
		if (gemAndTrigger)
		{
			// Far from both hero and snowman, so the move to the melting place shows. The melt
			// test counts on its width of 100 px.
			TriggerRecord t;
			t.type = TriggerRecord::Transfer;
			t.id = 9;
			t.left = 3000;
			t.right = 3100;
			t.top = 100;
			t.bottom = 200;
			levelTriggers.push_back(t);
			actors.push_back(
			    Record(CGemTransfer::CLASS_ID, 3, 3000, 400,
			           {{CGemTransfer::WORD_TYPE, CGemTransfer::PLACED_PAD}, {CGemTransfer::WORD_RANGE, 0}}));
		}
		StartLevel(actors, lua);
		CSnowMan* s = Find<CSnowMan>();
		EXPECT_NE(s, nullptr);
		Frames(1);
		return s;
	}
	// Looks at the state after each frame, counting from 1, and gives -1 when the limit runs out.
	// A state entered before the call gives 1 if it outlasts that first frame.
	int FramesUntil(CSnowMan* s, CState* state, int limit = 400)
	{
		for (int i = 1; i <= limit; ++i)
		{
			Frame(16);
			if (s->m_pCurrentState == state)
				return i;
		}
		return -1;
	}
	void Hit(CSnowMan* s, int damage, int type) { s->AddAttacker(hero, damage, type); }
	// Nine hit points, whatever the shipped tuning gives it: the hit sums below count on them.
	static constexpr const char* kNineHp =
	    "local m = actor_maxhp function actor_maxhp() local t = m() t.SNOWMAN = 9 return t end";
};

TEST_F(SnowManTest, WithoutTheGemAndTheTransferTriggerItNeverWakes)
{
	CSnowMan* s = Start(400, false);
	Frames(3);
	EXPECT_FALSE(s->IsActive());
	s->EnableTriggerAndGem(true);
	EXPECT_EQ(s->GetGem(), nullptr);

	s = Start(400);
	EXPECT_TRUE(s->IsActive());
	ASSERT_NE(s->GetGem(), nullptr);
	ASSERT_NE(s->GetTrigger(), nullptr);
	EXPECT_FALSE(s->GetTrigger()->IsActive()) << "its activation switches the trigger off";
	EXPECT_FALSE(s->GetGem()->IsActive());
}

struct SnowVolleyCase
{
	const char* name;
	int maxHp;
	std::vector<int> fireballs; // by hit points 1 .. max
};

class SnowManVolleyTest : public SnowManTest, public ::testing::WithParamInterface<SnowVolleyCase>
{
};

// The tables fit 3 - (hp - 1) / step, where step is a third of the maximum but at least 1. With 9
// hit points step is 3, so hp 7 gives 3 - 6 / 3 = 1. With 2 the third would be 0, so step is 1 and
// hp 2 gives 2.
TEST_P(SnowManVolleyTest, AWeakerSnowmanThrowsMoreFireballs)
{
	const SnowVolleyCase c = GetParam();
	const std::string lua =
	    "local m = actor_maxhp function actor_maxhp() local t = m() t.SNOWMAN = " + std::to_string(c.maxHp) +
	    " return t end";
	CSnowMan* s = Start(400, true, lua.c_str());
	ASSERT_EQ(s->GetMaxHP(), c.maxHp);
	for (int hp = 1; hp <= c.maxHp; ++hp)
		EXPECT_EQ(s->FireBallsFor(hp), c.fireballs[static_cast<size_t>(hp - 1)]) << "hp " << hp;
}

INSTANTIATE_TEST_SUITE_P(MaxHp, SnowManVolleyTest,
                         ::testing::Values(SnowVolleyCase{"Nine", 9, {3, 3, 3, 2, 2, 2, 1, 1, 1}},
                                           SnowVolleyCase{"TwoDividesByOne", 2, {3, 2}},
                                           SnowVolleyCase{"One", 1, {3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnowManTest, AVolleyOfThreeLeavesInUpdates7_13_19At8PxAFrameAndWaitsOutItsTime)
{
	CSnowMan* s = Start(400);
	// Needs a shipped maximum that puts 3 hit points in the band of three fireballs; with 9 that
	// band is hp 1 to 3.
	s->SetHP(3);
	ASSERT_GT(FramesUntil(s, CSnowManFire::GetSingletonPtr()), 0);
	// The throw's first update ran in the frame it began.
	std::vector<int> leaves;
	int frame = 1;
	bool active[3] = {};
	while (s->m_pCurrentState == CSnowManFire::GetSingletonPtr() && frame < 100)
	{
		Frame(16);
		++frame;
		for (int i = 0; i < 3; ++i)
			if (s->IsFireBallActive(i) && !active[i])
			{
				active[i] = true;
				leaves.push_back(frame);
			}
	}
	// After 7, 13 and 19 updates 112, 208 and 304 ms have run, the first sums past 100, 200 and
	// 300 ms.
	EXPECT_EQ(leaves, (std::vector<int>{7, 13, 19}));
	// 25 updates make exactly 400 ms, which is not yet past; the 26th makes 416, and the one after
	// it changes the state.
	EXPECT_EQ(frame, 27) << "it hides the update after 3 x 100 + 100 ms have passed";
	const CAttachActor* ball = s->GetFireBall(0);
	const float x = ball->GetX();
	Frame(16);
	EXPECT_NEAR(ball->GetX() - x, -8.f, 0.01f) << "toward the hero on its left";
	EXPECT_EQ(s->GetFireBallNum(), 3);
}

struct SnowHitCase
{
	const char* name;
	int type;
	bool hides;
};

class SnowManHitTest : public SnowManTest, public ::testing::WithParamInterface<SnowHitCase>
{
};

TEST_P(SnowManHitTest, AWhipOrAPlasmaShotSendsItIntoHidingAnyHitCostsHitPoints)
{
	const SnowHitCase c = GetParam();
	CSnowMan* s = Start(400, true, kNineHp);
	Frames(5);
	ASSERT_EQ(s->m_pCurrentState, CSnowManStand::GetSingletonPtr());
	Hit(s, 2, c.type);
	// The limit of 3 leaves one frame to spare beyond the expected 2, so -1 means that the blow
	// did not make it hide.
	const int frames = FramesUntil(s, CSnowManHide::GetSingletonPtr(), 3);
	EXPECT_EQ(s->GetHP(), 7);
	EXPECT_EQ(frames, c.hides ? 2 : -1) << "it ducks the frame after the blow";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SnowManHitTest,
                         ::testing::Values(SnowHitCase{"Whip", 0, true}, SnowHitCase{"Gun", 1, false},
                                           SnowHitCase{"Plasma", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SnowHideCase
{
	int count;
	int roll;
	unsigned ms;
};

TEST_F(SnowManTest, ItHidesFor500To1499MsWeightedByItsLastVolley)
{
	CSnowMan* s = Start(400);
	// The rows fit two bands, 500 + roll / 20 and 1350 + roll / 20, and the last volley decides
	// which one a roll falls in: roll 1000 gives 1400 after one fireball but 550 after two.
	const SnowHideCase cases[] = {{1, 0, 500},     {1, 1000, 1400}, {1, 2999, 1499}, {2, 1000, 550},
	                              {2, 2000, 1450}, {3, 2999, 1499}, {0, 2999, 649}};
	for (const SnowHideCase& c : cases)
	{
		s->SetFireBallNum(c.count);
		EXPECT_EQ(s->HideTimeFor(c.roll), c.ms) << c.count << " fireballs, roll " << c.roll;
	}
	for (int count = 0; count <= 3; ++count)
		for (int roll = 0; roll < 3000; roll += 7)
		{
			s->SetFireBallNum(count);
			EXPECT_GE(s->HideTimeFor(roll), 500u);
			EXPECT_LE(s->HideTimeFor(roll), 1499u);
		}
}

TEST_F(SnowManTest, ItPopsUpElsewhereInTheFirstFrameItsHideTimeHasPassed)
{
	CSnowMan* s = Start(400);
	Frames(5);
	Hit(s, 1, 0);
	ASSERT_EQ(FramesUntil(s, CSnowManHide::GetSingletonPtr(), 3), 2);
	while (s->m_bVisible)
		Frame(16);
	EXPECT_GE(s->GetX(), s->Tuning().randomPosMin);
	EXPECT_LE(s->GetX(), s->Tuning().randomPosMax);
	const unsigned hide = s->GetHideTime();
	// The frame in which it vanished counts as the first. With a hide time of 500 ms, 31 updates
	// make 496 and the 32nd makes 512, so it is up in frame 33 = 500 / 16 + 2.
	int frames = 1;
	while (s->m_pCurrentState == CSnowManHide::GetSingletonPtr() && frames < 200)
	{
		Frame(16);
		++frames;
	}
	// The timer passes the hide time in update hide / 16 + 1 from the
	// animation's end; the next frame's check brings it up.
	EXPECT_EQ(frames, static_cast<int>(hide / 16 + 2)) << "hide time " << hide;
	EXPECT_TRUE(s->m_bVisible);
	EXPECT_FALSE(s->IsHurt());
}

TEST_F(SnowManTest, Melting39SplashesThenInUpdate313TheTriggerAndTheGemComeToWhereItMelted)
{
	CSnowMan* s = Start(400, true, kNineHp);
	Frames(5);
	Hit(s, 9, 1);
	ASSERT_EQ(FramesUntil(s, CSnowManDie::GetSingletonPtr(), 3), 2);
	const zov::core::vector2df at = s->GetDeathPos();
	CTrigger* t = s->GetTrigger();
	CGemTransfer* gem = s->GetGem();
	int frames = 1;
	while (!gem->IsActive() && frames < 400)
	{
		Frame(16);
		++frames;
	}
	// 312 updates make 4992 ms and the 313th makes 5008, the first sum past 5 seconds. The count
	// starts at 1 for the frame that entered the melting state.
	EXPECT_EQ(frames, 313);
	EXPECT_EQ(s->GetSplashes(), 39);
	const zov::core::vector2d<int> c = t->GetBox().getCenter();
	EXPECT_EQ(c.X, static_cast<int>(at.X));
	EXPECT_EQ(c.Y, static_cast<int>(at.Y) - gem->GetActorColBox().getHeight());
	EXPECT_EQ(t->GetBox().getWidth(), 100) << "its size kept";
	EXPECT_FLOAT_EQ(gem->GetX(), at.X);
	EXPECT_EQ(gem->GetAttachTrigger(), t) << "the pad under it now holds it off until stood on";
	EXPECT_FALSE(t->IsActive());
	Frames(2);
	EXPECT_FALSE(s->IsActive()) << "melted, it leaves play";
}
} // namespace
