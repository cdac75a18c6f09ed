// The laboratory's iron cage on a test-built level: it invites the heroes
// who touch it, waits for every living one, switches the volts off as the
// last gets in, rides its polyline point by point with the waits and speeds
// of its tables, rattles only sideways, and at the end lets the heroes out
// and switches the volts on again. The heroes answer by message here; their
// riding state is the hero's own.
#include "LabLevelFixture.h"

#include "AI/Hero/CWormStateStandOnVehicle.h"
#include "AI/Lab/CLabIronCage.h"
#include "AI/Lab/CVolt.h"

#include <cmath>
#include <vector>

using lab_test::Record;

namespace
{
// Its line 200 px above the floor, out of the heroes' way: a sideways run, an
// upright climb and a run to the last point.
const std::vector<PhysicsMapPoint> kPath = {{700, 300}, {800, 300}, {800, 200}, {1000, 200}};

class IronCageTest : public lab_test::LabLevelTest
{
protected:
	void Start(int players = 1)
	{
		plan.players = players;
		std::vector<ActorRecord> actors = {Record(CLabIronCage::CLASS_ID, 2, 700, 300),
		                                   Record(CVolt::CLASS_ID, 3, 1400, 500)};
		if (players > 1)
			actors.push_back(qm_test::HeroRecords(1, 2, 10, 200, 500)[1]);
		StartLevel(actors, nullptr, {kPath});
		Frames(2);
		cage = Find<CLabIronCage>();
		volt = Find<CVolt>();
		ASSERT_NE(cage, nullptr);
		ASSERT_NE(volt, nullptr);
		ASSERT_TRUE(cage->IsActive());
		ASSERT_EQ(cage->GetPath().size(), kPath.size());
	}
	// Hero i tells the cage he is in (kind 0x400) or out (any other kind).
	void Answer(int i, int kind = CLabIronCage::kInvite)
	{
		RQ_MESSAGE_PACK msg{RQ_MESSAGE_TAG_WORM, kind, 0, 0, level->GetMainWorm(i)};
		cage->ReceiveMsg(msg);
	}
	// Frames until the cage stands at its next point; false after `limit`.
	bool RideToNextPoint(int limit = 400)
	{
		const int segment = cage->GetSegment();
		for (int i = 0; i < limit; ++i)
		{
			Frame();
			if (cage->GetSegment() != segment)
				return true;
		}
		return false;
	}
	CLabIronCage* cage = nullptr;
	CVolt* volt = nullptr;
};
} // namespace

TEST_F(IronCageTest, ItsTablesLeavePointOneSlowlyAndWaitLongerAtTheTwoEventPoints)
{
	Start();
	const CLabIronCageTuning& t = cage->Tuning();
	EXPECT_EQ(t.pauseTime, 500.f);
	EXPECT_EQ(t.eventTime, 3000.f);
	EXPECT_EQ(t.moveSpeed, 200.f);
	for (int i = 0; i < CLabIronCage::SEGMENTS; ++i)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(cage->GetSpeed(i), i == 1 ? 120.f : t.moveSpeed);
		EXPECT_EQ(cage->GetWait(i), i == 0 ? 0.f : (i == 2 || i == 12) ? t.eventTime : t.pauseTime);
	}
}

TEST_F(IronCageTest, ItInvitesOnlyAHeroWhoTouchesIt)
{
	Start();
	cage->Update(16.f);
	EXPECT_EQ(Held(Hero(), RQ_MESSAGE_TAG_IRON_CAGE, CLabIronCage::kInvite), nullptr) << "he stands far off";
	Hero()->SetPosition(cage->GetX(), cage->GetY() - 30.f);
	ASSERT_TRUE(cage->CanEnterCage(Hero()));
	cage->Update(16.f);
	const RQ_MESSAGE_PACK* invite = Held(Hero(), RQ_MESSAGE_TAG_IRON_CAGE, CLabIronCage::kInvite);
	ASSERT_NE(invite, nullptr);
	EXPECT_EQ(invite->pSender, cage);
	EXPECT_FALSE(cage->IsLocked(0)) << "the invitation alone shuts nobody in";
}

TEST_F(IronCageTest, WithTwoHeroesItLeavesOnlyWhenBothAreInAndTheVoltsGoOffWithTheLastAnswer)
{
	Start(2);
	ASSERT_NE(level->GetMainWorm(1), nullptr);
	Answer(0);
	EXPECT_TRUE(volt->IsLive()) << "one hero still out";
	Frames(30);
	EXPECT_EQ(cage->GetX(), 700.f);
	Answer(1);
	EXPECT_TRUE(cage->IsAllHeroLocked());
	EXPECT_FALSE(volt->IsLive()) << "off in the frame of the last answer";
	// From its start point it leaves at once, at the tuning's speed.
	Frame();
	EXPECT_NEAR(cage->GetX(), 700.f + cage->Tuning().moveSpeed * 0.016f, 1e-3f);
	// A hero who gets out stops it.
	Answer(1, CLabIronCage::kLeave);
	const float x = cage->GetX();
	Frames(5);
	EXPECT_EQ(cage->GetX(), x);
}

TEST_F(IronCageTest, ItStopsExactlyOnEachPointWaitsItsTimeAndLeavesPointOneAtOnePointNineTwoAFrame)
{
	Start();
	Answer(0);
	ASSERT_TRUE(RideToNextPoint());
	EXPECT_EQ(cage->GetX(), 800.f);
	EXPECT_EQ(cage->GetY(), 300.f);
	EXPECT_EQ(cage->GetTimer(), 0u);
	// Its wait at 16 ms a frame (500 ms: the 32nd frame reaches it).
	int frames = 0;
	while (cage->GetY() == 300.f && frames < 200)
	{
		Frame();
		++frames;
	}
	EXPECT_EQ(frames, static_cast<int>(std::ceil(cage->Tuning().pauseTime / 16.f)));
	EXPECT_NEAR(cage->GetY(), 300.f - 1.92f, 1e-3f) << "120 px/s up the climb";
	EXPECT_EQ(cage->GetX(), 800.f) << "no rattle on an upright segment";
	for (int i = 0; i < 40; ++i)
	{
		Frame();
		ASSERT_EQ(cage->GetX(), 800.f);
	}
	ASSERT_TRUE(RideToNextPoint());
	EXPECT_EQ(cage->GetX(), 800.f);
	EXPECT_EQ(cage->GetY(), 200.f);
}

TEST_F(IronCageTest, SlidingSidewaysItRattlesFivePixelsUpAndDown)
{
	Start();
	Answer(0);
	float lowest = 300.f, highest = 300.f;
	for (int i = 0; i < 25; ++i)
	{
		Frame();
		lowest = std::min(lowest, cage->GetY());
		highest = std::max(highest, cage->GetY());
		ASSERT_NE(cage->GetSegment(), 1) << "still on its first run";
		const float jitter = std::fabs(cage->GetJitter());
		ASSERT_TRUE(jitter == 0.f || jitter == 5.f) << jitter;
	}
	// Timer past 150 ms: 5 px up; past 300 ms: 5 px down from where it rides.
	EXPECT_LE(lowest, 295.5f);
	EXPECT_GE(highest, 301.f);
}

TEST_F(IronCageTest, AtItsLastPointItLetsEveryHeroOutEachFrameAndTheVoltsLiveAgain)
{
	Start();
	Answer(0);
	for (int p = 1; p < static_cast<int>(kPath.size()); ++p)
		ASSERT_TRUE(RideToNextPoint(600)) << "point " << p;
	EXPECT_EQ(cage->GetX(), 1000.f);
	EXPECT_EQ(cage->GetY(), 200.f);
	EXPECT_FALSE(volt->IsLive());
	// It waits at the last point too, then sends its leave every frame.
	const float wait = cage->GetWait(cage->GetSegment());
	for (int i = 0; i * 16 < static_cast<int>(wait) - 16; ++i)
		cage->Update(16.f);
	for (int i = 0; i < 3; ++i)
	{
		cage->Update(16.f);
		const RQ_MESSAGE_PACK* leave = Held(Hero(), RQ_MESSAGE_TAG_IRON_CAGE, CLabIronCage::kLeave);
		ASSERT_NE(leave, nullptr) << "update " << i;
		EXPECT_EQ(leave->pSender, cage);
		Hero()->GetMessages().CleanMsgPool();
	}
	EXPECT_TRUE(volt->IsLive());
	EXPECT_EQ(cage->GetX(), 1000.f);
}

TEST_F(IronCageTest, AMessageFromAnActorThatIsNoHeroIsIgnored)
{
	Start();
	RQ_MESSAGE_PACK stranger{RQ_MESSAGE_TAG_WORM, CLabIronCage::kInvite, 0, 0, volt};
	cage->ReceiveMsg(stranger);
	EXPECT_FALSE(cage->IsLocked(0));
	EXPECT_TRUE(volt->IsLive());
	RQ_MESSAGE_PACK nobody{RQ_MESSAGE_TAG_WORM, CLabIronCage::kInvite, 0, 0, nullptr};
	cage->ReceiveMsg(nobody);
	EXPECT_FALSE(cage->IsAllHeroLocked());
}

TEST_F(IronCageTest, AHeroWhoStepsInRidesInsideItToTheLastPointAndIsLetOutThere)
{
	Start();
	Hero()->SetPosition(cage->GetX(), cage->GetY() - 30.f);
	for (int i = 0; i < 10 && !cage->IsLocked(0); ++i)
		Frame();
	ASSERT_TRUE(cage->IsLocked(0)) << "he answered the invitation himself";
	EXPECT_EQ(Hero()->m_pCurrentState, CWormStateStandOnVehicle::GetSingletonPtr());
	EXPECT_FALSE(volt->IsLive());
	for (int p = 1; p < static_cast<int>(kPath.size()); ++p)
	{
		ASSERT_TRUE(RideToNextPoint(600)) << "point " << p;
		Frame();
		EXPECT_EQ(Hero()->m_pLinkActor, cage) << "point " << p;
		EXPECT_NEAR(Hero()->GetX(), cage->GetX(), 1.f) << "point " << p;
	}
	for (int i = 0; i < 200 && Hero()->m_pCurrentState == CWormStateStandOnVehicle::GetSingletonPtr(); ++i)
		Frame();
	EXPECT_NE(Hero()->m_pCurrentState, CWormStateStandOnVehicle::GetSingletonPtr()) << "let out at the end";
	EXPECT_EQ(Hero()->m_pLinkActor, nullptr);
	EXPECT_TRUE(volt->IsLive());
}

TEST_F(IronCageTest, OneWokenBeforeItsLineIsInViewTakesItOnceTheHeroesAreIn)
{
	// The still camera sees x 0 .. 1080; the car reaches into the waking
	// margin beyond it, its line starts 150 px past it.
	StartLevel({Record(CLabIronCage::CLASS_ID, 2, 1230, 300)}, nullptr, {{{1230, 300}, {1330, 300}}});
	Frames(2);
	cage = Find<CLabIronCage>();
	ASSERT_NE(cage, nullptr);
	ASSERT_TRUE(cage->IsActive());
	ASSERT_LT(level->GetCameraRect().LowerRightCorner.X, 1230.f);
	ASSERT_TRUE(cage->GetPath().empty()) << "no line in view as it woke";
	// The view follows the hero into the car.
	Camera& camera = level->GetCamera();
	camera.SetPosition(camera.GetX() + 400.f, camera.GetY());
	Answer(0);
	ASSERT_TRUE(RideToNextPoint(600)) << "it stood in its place for good";
	EXPECT_EQ(cage->GetX(), 1330.f);
	EXPECT_EQ(cage->GetY(), 300.f);
}
