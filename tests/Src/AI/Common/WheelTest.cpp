// The pulley's motion along its line and its dealings with a rider, fed the
// line ground's and the hero's packs as they would arrive in a frame.
#include "../Framework/ActorTestEnv.h"
#include "AI/Common/CWheel.h"
#include "AI/Common/CWheelStates.h"
#include "Common/ConfigValue.h"
#include "WheelTuning.h"

#include <gtest/gtest.h>

namespace
{
// One frame in seconds, as MoveOnLine takes it; Update takes the same frame as 16 milliseconds.
constexpr float kFrame = 0.016f;

using wheeltest::Tuning;

RQ_MESSAGE_PACK Pack(RQ_MESSAGE_TAG tag, int kind, void* sender = nullptr)
{
	RQ_MESSAGE_PACK p;
	p.nTag = tag;
	p.nKind = kind;
	p.pSender = sender;
	return p;
}

// Drives a pulley without a level or a script: the tuning is set directly and packs are handed in
// by the tests. The rider is a second CWheel, which is enough because the pulley needs him as a
// linked actor with a message pool.
class WheelTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		wheel.SetParams(Tuning());
		wheel.SetPosition(500.f, 200.f);
	}
	CWheel wheel;
	CWheel rider;
};
} // namespace

TEST_F(WheelTest, TheHandBoxGrowsWithTheHeroSpeed)
{
	struct Case
	{
		zov::core::vector2df v;
		zov::core::rect<float> box;
	};
	// At rest the half sizes are 40 and 30. The faster cases agree with 0.05 of the speed on each
	// axis, whatever its sign: 1000 gives 50 and -2000 gives 100. For 200 that would be 10, so the
	// resting 30 stays.
	const Case cases[] = {{{0.f, 0.f}, {-40.f, -30.f, 40.f, 30.f}},
	                      {{0.f, 1000.f}, {-40.f, -50.f, 40.f, 50.f}},
	                      {{-2000.f, 200.f}, {-100.f, -30.f, 100.f, 30.f}}};
	for (const Case& c : cases)
		EXPECT_EQ(wheel.HandBox(c.v), c.box) << c.v.X << " " << c.v.Y;
}

TEST_F(WheelTest, ASelfRunningPulleyStartsAtTheMinimumAndNeverPassesTheMaximum)
{
	wheel.SetIsHanded(true, nullptr);
	const RQ_MESSAGE_PACK line = Pack(RQ_MESSAGE_TAG_LINE, CWheel::kLineAuto);
	CWheelStateWait::MoveOnLine(&wheel, line, nullptr, kFrame);
	// The first step lifts the speed to the minimum and accelerates in the same call: 100 + 400 *
	// 0.016 = 106.4.
	EXPECT_NEAR(wheel.GetSpeed(), 100.f + 400.f * kFrame, 1e-3f) << "from rest";
	// 400 frames are 6.4 s, far more than the (700 - 100) / 400 = 1.5 s it takes to reach the
	// maximum, so the cap is really tested.
	for (int i = 0; i < 400; ++i)
		CWheelStateWait::MoveOnLine(&wheel, line, nullptr, kFrame);
	EXPECT_FLOAT_EQ(wheel.GetSpeed(), 700.f);

	wheel.SetIsHanded(false, nullptr);
	CWheelStateWait::MoveOnLine(&wheel, line, nullptr, kFrame);
	// One step of slowing gives 700 - 4.8 = 695.2.
	EXPECT_NEAR(wheel.GetSpeed(), 700.f - 300.f * kFrame, 1e-3f) << "let go, it slows";
	for (int i = 0; i < 400; ++i)
		CWheelStateWait::MoveOnLine(&wheel, line, nullptr, kFrame);
	EXPECT_FLOAT_EQ(wheel.GetSpeed(), 100.f) << "but not below the minimum";
}

TEST_F(WheelTest, AHandDrivenPulleySlowsToExactlyZero)
{
	const RQ_MESSAGE_PACK line = Pack(RQ_MESSAGE_TAG_LINE, CWheel::kLineManual);
	const RQ_MESSAGE_PACK push = Pack(RQ_MESSAGE_TAG_WORM, CWheel::kHeroPushRight);
	CWheelStateWait::MoveOnLine(&wheel, line, &push, kFrame);
	EXPECT_FLOAT_EQ(wheel.GetSpeed(), 200.f);
	EXPECT_TRUE(wheel.IsFace2Right());
	int frames = 0;
	// The exact comparison with 0 is meant: the last slowing step must stop at zero, not step over
	// it and swing back and forth around it.
	while (wheel.GetSpeed() != 0.f && frames++ < 100)
	{
		CWheelStateWait::MoveOnLine(&wheel, line, nullptr, kFrame);
		ASSERT_GE(wheel.GetSpeed(), 0.f) << "never reverses";
	}
	EXPECT_LT(frames, 100);
	CWheelStateWait::MoveOnLine(&wheel, line, nullptr, kFrame);
	EXPECT_EQ(wheel.GetSpeed(), 0.f);
	EXPECT_EQ(wheel.GetV(), zov::core::vector2df(0.f, 0.f));
}

TEST_F(WheelTest, TheLineEndDropsTheRiderAndThePulleyFalls)
{
	wheel.Activate();
	EXPECT_EQ(wheel.m_pCurrentState, CWheelStateInit::GetSingletonPtr());
	// The first update leads from Init to Wait, the state that deals with riders and lines, so it
	// has to run before any pack is sent.
	wheel.Update(16.f);
	EXPECT_EQ(wheel.m_pCurrentState, CWheelStateWait::GetSingletonPtr());
	RQ_MESSAGE_PACK takes = Pack(RQ_MESSAGE_TAG_WORM, CWheel::kHeroTakes, &rider);
	wheel.ReceiveMsg(takes);
	// The refusal comes with the pack itself, before the update that sets the rider, so two heroes
	// cannot both take hold in between.
	EXPECT_FALSE(wheel.IsCanHang()) << "a second hero is refused in the same frame";
	wheel.Update(16.f);
	EXPECT_TRUE(wheel.IsHanded());
	EXPECT_EQ(wheel.m_pLinkActor, &rider);
	EXPECT_FALSE(wheel.IsCanHang());

	RQ_MESSAGE_PACK end = Pack(RQ_MESSAGE_TAG_LINE, CWheel::kLineLeft);
	wheel.ReceiveMsg(end);
	wheel.Update(16.f);
	EXPECT_EQ(wheel.m_pCurrentState, CWheelStateDrop::GetSingletonPtr());
	EXPECT_FALSE(wheel.IsHanded());
	EXPECT_EQ(wheel.m_pLinkActor, nullptr);
	// The link is already cleared, so the notice is looked for in the rider's own pool.
	ASSERT_NE(rider.GetMessages().GetMsg(0, RQ_MESSAGE_TAG_WHEEL, CWheel::kDrop), nullptr)
	    << "the rider is told";
	EXPECT_FLOAT_EQ(wheel.GetA().Y, 2000.f);
}

TEST_F(WheelTest, ARiderLettingGoFreesThePulleyButAnotherHeroCannot)
{
	CWheel other;
	wheel.Activate();
	wheel.Update(16.f);
	RQ_MESSAGE_PACK takes = Pack(RQ_MESSAGE_TAG_WORM, CWheel::kHeroTakes, &rider);
	wheel.ReceiveMsg(takes);
	wheel.Update(16.f);
	// The same pack as a real release except for its sender, which is not the linked actor, so the
	// pulley ignores it.
	RQ_MESSAGE_PACK stranger = Pack(RQ_MESSAGE_TAG_WORM, CWheel::kHeroLetsGo, &other);
	wheel.ReceiveMsg(stranger);
	wheel.Update(16.f);
	EXPECT_TRUE(wheel.IsHanded()) << "only the rider lets go";
	RQ_MESSAGE_PACK letsGo = Pack(RQ_MESSAGE_TAG_WORM, CWheel::kHeroLetsGo, &rider);
	wheel.ReceiveMsg(letsGo);
	wheel.Update(16.f);
	EXPECT_FALSE(wheel.IsHanded());
	EXPECT_EQ(wheel.m_pLinkActor, nullptr);
	EXPECT_TRUE(wheel.IsCanHang());
	wheel.InActivate();
	// The rider's pool holds no drop notice at all, so neither his own release nor this shutdown
	// sent him one.
	EXPECT_EQ(rider.GetMessages().GetMsg(0, RQ_MESSAGE_TAG_WHEEL, CWheel::kDrop), nullptr)
	    << "no rider, nobody told";
}

TEST(WheelTuningTest, MissingKeysReadZeroAndTheSpeedBoundsStayOrdered)
{
	// The script gives a maximum of 200 below the minimum of 300; reading it raises the maximum to
	// 300 and leaves the minimum alone.
	qm_test::ActorTestEnv env("function wheel_params() return { WHEEL_AUTO_SPEED_MIN = 300, "
	                          "WHEEL_AUTO_SPEED_MAX = 200, WHEEL_G = 2000 } end");
	CWheel wheel;
	wheel.RefreshLua();
	const CWheelTuning& p = wheel.GetParams();
	EXPECT_FLOAT_EQ(p.autoSpeedMin, 300.f);
	EXPECT_FLOAT_EQ(p.autoSpeedMax, 300.f) << "never below the minimum";
	EXPECT_FLOAT_EQ(p.g, 2000.f);
	EXPECT_FLOAT_EQ(p.handX2, 0.f) << "a missing key";
}
