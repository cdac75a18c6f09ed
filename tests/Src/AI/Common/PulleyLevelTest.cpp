// Two heroes jumping at one pulley on a test-built level with a self-running
// line: one takes hold and rides it along the line, the other falls back;
// at the line's end the rider is dropped and the pulley falls away.
#include "CWormTestPeer.h"
#include "CommonObjectsFixture.h"

#include "AI/Common/CWheel.h"
#include "AI/Common/CWheelStates.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateWait.h"
#include "Common/GameKeys.h"
#include "WheelTuning.h"

namespace
{
using commonobjects::CommonObjectsTest;
using commonobjects::kFloorY;
using commonobjects::kHeroX;

constexpr int kLineY = 250;
constexpr int kLineEnd = 900;

using wheeltest::Tuning;
} // namespace

TEST_F(CommonObjectsTest, OneOfTwoHeroesHangsOnThePulleyAndRidesItToTheLinesEnd)
{
	plan.files.actors.push_back(qm_test::TestActor(1, 5, int(kHeroX), int(kFloorY)));
	plan.files.actors.push_back(qm_test::TestActor(39, 6, int(kHeroX), kLineY + 60));
	plan.lines = {{CWheel::kLineAuto, {{int(kHeroX) - 100, kLineY}, {kLineEnd, kLineY}}}};
	// Tall enough to reach up through its line, as the drawn pulley does.
	qm_test::WriteColourBank("lv_common/pulley", 32, 96, 0x4A4658, 3, 3, 2, 16, 80);
	Start();
	ASSERT_EQ(level->GetMainPlayerCount(), 2);
	CWorm* other = level->GetMainWorm(1);
	CWheel* pulley = Find<CWheel>();
	ASSERT_TRUE(pulley && other);
	pulley->SetParams(Tuning());
	ASSERT_TRUE(other->IsOnGround());

	// Both jump together from under the pulley; the shared keys drive both.
	Press(PAD_KEY_JUMP);
	int frames = 0;
	auto hanging = [&] { return CWormTestPeer::Hanging(*hero) || CWormTestPeer::Hanging(*other); };
	while (!hanging() && frames++ < 120)
		Frame();
	Lift(PAD_KEY_JUMP);
	ASSERT_TRUE(hanging()) << "one takes hold";
	CWorm* rider = CWormTestPeer::Hanging(*hero) ? hero : other;
	CWorm* left = rider == hero ? other : hero;
	EXPECT_FALSE(CWormTestPeer::Hanging(*left)) << "the pulley takes one hero";
	EXPECT_EQ(rider->m_pCurrentState, CWormStateHang::GetSingletonPtr());
	EXPECT_EQ(rider->m_pLinkActor, pulley);

	// The rider goes along the line; the other lands back on the floor.
	for (int i = 0; i < 30; ++i)
		Frame();
	EXPECT_TRUE(pulley->IsHanded());
	EXPECT_GT(pulley->GetX(), kHeroX + 20.f);
	EXPECT_FLOAT_EQ(rider->GetX(), pulley->GetX());
	EXPECT_GE(pulley->GetSpeed(), Tuning().autoSpeedMin);
	EXPECT_TRUE(left->IsOnGround());
	EXPECT_FLOAT_EQ(left->GetX(), kHeroX);

	// At the line's end the pulley lets him go and drops.
	frames = 0;
	while (CWormTestPeer::Hanging(*rider) && frames++ < 300)
		Frame();
	EXPECT_FALSE(CWormTestPeer::Hanging(*rider));
	EXPECT_NEAR(rider->GetX(), float(kLineEnd), 40.f);
	EXPECT_EQ(pulley->m_pCurrentState, CWheelStateDrop::GetSingletonPtr());
	const float y = pulley->GetY();
	Frame();
	EXPECT_GT(pulley->GetY(), y) << "the pulley falls";
	frames = 0;
	while (!rider->IsOnGround() && frames++ < 120)
		Frame();
	EXPECT_FLOAT_EQ(rider->GetY(), kFloorY);
}
