// The rival racer: its start and cruise at difficulty 1, its weave, what the
// race objects' messages do to it, its finish time and its shove.
#include "CSpaceGorVaneTestPeer.h"
#include "CSpaceObjectTestPeer.h"
#include "SpaceLevelFixture.h"

#include "AI/Space/CSpaceGorVaneStates.h"
#include "AI/Space/CSpaceObjectStates.h"

#include <numbers>

using spacetest::Record;

namespace
{

// Runs the rival on a test-built race and checks how its speed, tube angle and distance change
// from one frame to the next. Each test activates the rival, then advances frames or hands it
// messages; where a situation would take long to reach, the peers set its private values directly.
// Speed and distance run negative in the direction of flight, so a faster rival has a smaller
// number.
class GorVaneTest : public spacetest::SpaceLevelTest
{
protected:
	CSpaceGorVane* Start()
	{
		StartRace({});
		CSpaceGorVane* rival = Rival();
		EXPECT_NE(rival, nullptr);
		if (rival)
			rival->Activate();
		return rival;
	}
	// Hands the message straight to the rival without running a frame, so several can arrive
	// before one update.
	void Tell(CSpaceGorVane* rival, int kind)
	{
		RQ_MESSAGE_PACK msg;
		msg.nTag = RQ_MESSAGE_TAG_SPACE_ROCK;
		msg.nKind = kind;
		rival->ReceiveMsg(msg);
	}
};
} // namespace

TEST_F(GorVaneTest, StartsAtMinus2000ReachesMinus6000In125FramesThenKeepsTheNormalShareOfIt)
{
	CSpaceGorVane* rival = Start();
	ASSERT_NE(rival, nullptr);
	EXPECT_FLOAT_EQ(CSpaceGorVaneTestPeer::Speed(*rival), -2000.f);
	Frames(124);
	EXPECT_GT(CSpaceGorVaneTestPeer::Speed(*rival), -6000.f);
	Frame();
	EXPECT_FLOAT_EQ(CSpaceGorVaneTestPeer::Speed(*rival), -6000.f) << "frame 125";
	const float before = CSpaceObjectTestPeer::Distance(*rival);
	Frame();
	// Normal difficulty keeps the tuning's share of that pace.
	const float share = rival->RivalTuning().speedPercent[1];
	// The speed field stays at -6000; the share only scales the way covered, which is 96 units a
	// frame at full pace.
	EXPECT_NEAR(before - CSpaceObjectTestPeer::Distance(*rival), 6000.f * 0.016f * share, 0.01f);
}

TEST_F(GorVaneTest, WeavesAnEighth320thOfPiAFrameAndTurnsAtTheEnds)
{
	CSpaceGorVane* rival = Start();
	ASSERT_NE(rival, nullptr);
	Frame();
	const float a = CSpaceObjectTestPeer::TubeAngle(*rival);
	Frame();
	EXPECT_NEAR(CSpaceObjectTestPeer::TubeAngle(*rival), a - zov::core::PI / 320.f, 1e-5f);
	// One step is about 0.0098, so from 0.005 below the top it would overshoot; the angle must
	// stop exactly at the limit and the direction flip in that same frame.
	CSpaceObjectTestPeer::TubeAngle(*rival) = CSpaceGorVane::kHighest - 0.005f;
	CSpaceGorVaneTestPeer::AngleDecreasing(*rival) = false;
	Frame();
	EXPECT_FLOAT_EQ(CSpaceObjectTestPeer::TubeAngle(*rival), CSpaceGorVane::kHighest);
	EXPECT_TRUE(CSpaceGorVaneTestPeer::AngleDecreasing(*rival));
}

// The kinds are told in the order listed, before a single update. A speed of 0 means the messages
// are to set none.
struct MessageCase
{
	std::vector<int> kinds;
	float speed;
	bool turnsIncreasing;
};

class GorVaneMessageTest : public GorVaneTest, public ::testing::WithParamInterface<MessageCase>
{
};

TEST_P(GorVaneMessageTest, ReactsToWhatTheObjectsReport)
{
	const MessageCase c = GetParam();
	CSpaceGorVane* rival = Start();
	ASSERT_NE(rival, nullptr);
	Frame();
	const float speed = CSpaceGorVaneTestPeer::Speed(*rival);
	// Starts from a falling angle, so that a rising one afterwards shows a turn.
	CSpaceGorVaneTestPeer::AngleDecreasing(*rival) = true;
	for (int kind : c.kinds)
		Tell(rival, kind);
	rival->Update();
	if (c.speed != 0.f)
		EXPECT_FLOAT_EQ(CSpaceGorVaneTestPeer::Speed(*rival), c.speed);
	else
		EXPECT_GT(CSpaceGorVaneTestPeer::Speed(*rival), speed - 100.f) << "only the flight's own step";
	EXPECT_EQ(!CSpaceGorVaneTestPeer::AngleDecreasing(*rival), c.turnsIncreasing);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GorVaneMessageTest,
    ::testing::Values(MessageCase{{RQ_MESSAGE_KIND_ROCK_HIT}, -3000.f, false},
                      MessageCase{{RQ_MESSAGE_KIND_ROCK_HIT, RQ_MESSAGE_KIND_BALL_HIT}, -12000.f, false},
                      MessageCase{{RQ_MESSAGE_KIND_ROCK_AHEAD}, 0.f, true},
                      MessageCase{{RQ_MESSAGE_KIND_BALL_AHEAD}, 0.f, true}));

TEST_F(GorVaneTest, RecordsItsFinishTimeOnceAndFliesOn)
{
	CSpaceGorVane* rival = Start();
	ASSERT_NE(rival, nullptr);
	Frame();
	// The manager's whole distance is a tenth of the tube's units. This puts the rival 10 units
	// short of the finish, for the next frame to carry it across.
	CSpaceObjectTestPeer::Distance(*rival) = SpaceRace::Manager(level)->GetWholeDistance() * 10.f + 10.f;
	Frame();
	const unsigned first = CSpaceGorVaneTestPeer::FinishTime(*rival);
	EXPECT_NE(first, 0u);
	Frames(5);
	EXPECT_EQ(CSpaceGorVaneTestPeer::FinishTime(*rival), first);
	EXPECT_LT(CSpaceObjectTestPeer::Distance(*rival), SpaceRace::Manager(level)->GetWholeDistance() * 10.f);
}

TEST_F(GorVaneTest, ShovesATouchedHeroAsideOnItsFirstFourFramesThenLetsGo)
{
	CSpaceGorVane* rival = Start();
	ASSERT_NE(rival, nullptr);
	CFlyWorm* hero = Hero();
	Frames(2);
	CSpaceObjectTestPeer::Distance(*rival) = hero->Distance();
	CSpaceObjectTestPeer::TubeAngle(*rival) = hero->TubeAngle() - 0.01f;
	// Position and scale are worked out from distance and angle, so they must be refreshed after
	// both were set by hand.
	rival->CalculatePosAndScale();
	Frame();
	ASSERT_EQ(rival->m_pCurrentState, CSpaceGorVaneStateFlyCollide::GetSingletonPtr());
	EXPECT_TRUE(hero->IsPushed());
	float angle = hero->TubeAngle();
	int pushedFrames = 0;
	for (int i = 0; i < 40 && rival->m_pCurrentState == CSpaceGorVaneStateFlyCollide::GetSingletonPtr(); ++i)
	{
		// The shove's frame as the rival's update sees it.
		const int f = rival->m_nAFrame;
		Frame();
		// Frames 0 to 3 must each move the hero by pi/64 per update; frame 4 is the changeover and
		// goes unchecked.
		if (f <= 3)
		{
			EXPECT_NEAR(hero->TubeAngle(), angle + zov::core::PI / 64.f, 1e-4f) << "pushed away, frame " << i;
			++pushedFrames;
		}
		else if (f > 4)
		{
			EXPECT_FALSE(hero->IsPushed() && rival->m_nAFrame > 4) << "let go, frame " << i;
		}
		angle = hero->TubeAngle();
	}
	// Without this the test could pass even if the loop never met a pushing frame.
	EXPECT_GT(pushedFrames, 0);
	EXPECT_FALSE(hero->IsPushed());
}
