// The empty suit on a test-built level: super jumps, hard and soft landings,
// and which heroes it tells about itself.
#include "CWormTestPeer.h"
#include "CommonObjectsFixture.h"

#include "AI/Common/CArmor.h"
#include "AI/Trigger/CTriggerSuperJump.h"

namespace
{
using commonobjects::CommonObjectsTest;

// Places one suit per test through StartWithSuitAt, then drives it in one of two ways. Direct
// calls to its setters, to Land and to PutOnArmor pin exact numbers, while frames of the level
// show what the suit and the hero make of them together. The hero, the level and the plan come
// from the base fixture, and the plan has to be filled in before Start builds the level from it.
class ArmorTest : public CommonObjectsTest
{
protected:
	// An attach of -1 gives a suit that is in play, and the reserve test passes 3 instead. Callers
	// assert the result, as the lookup may come back null.
	CArmor* StartWithSuitAt(int x, int y, int attach = -1)
	{
		ActorRecord r = qm_test::TestActor(54, 9, x, y);
		r.words[CArmor::kWordAttachActor] = static_cast<int16_t>(attach);
		plan.files.actors.push_back(r);
		Start();
		return Find<CArmor>();
	}
};
} // namespace

TEST_F(ArmorTest, SuperJumpsThrowItUpAtThePadSpeedOrTheDefault)
{
	CArmor* suit = StartWithSuitAt(700, 500);
	ASSERT_TRUE(suit && suit->m_bActive);
	// The pad tells the suit lying in it; its pack carries no speed of its own.
	CTriggerSuperJump pad({650, 400, 750, 520});
	pad.SetLevel(level);
	struct Case
	{
		int launch;
		float want;
	};
	// Upwards is negative, so a speed of 0 or 300 is no launch and falls back to -1200, while -900
	// is taken as it is.
	for (const Case c : {Case{0, -1200.f}, Case{300, -1200.f}, Case{-900, -900.f}})
	{
		pad.SetSpeed(c.launch);
		// Without this the second case would pass on the -1200 left by the first.
		suit->SetJumpSpeed(0.f);
		pad.Update();
		EXPECT_FLOAT_EQ(suit->GetJumpSpeed(), c.want) << c.launch;
	}
	pad.SetSpeed(-900);
	pad.Update();
	// The pad only stores a jump speed; it takes a frame of the level to turn it into movement.
	Frame();
	EXPECT_LT(suit->GetY(), commonobjects::kFloorY) << "thrown up";
	EXPECT_FLOAT_EQ(suit->GetV().X, 0.f);
	EXPECT_NEAR(suit->GetV().Y, -900.f + CArmor::kGravity * 0.016f, 1.f);

	suit->PutOnArmor();
	suit->SetJumpSpeed(0.f);
	pad.Update();
	EXPECT_FLOAT_EQ(suit->GetJumpSpeed(), 0.f) << "a worn suit ignores the pad";
	EXPECT_FALSE(suit->PutOnArmor()) << "worn once only";
}

TEST_F(ArmorTest, AHardLandingSlidesAndBrakesASoftOneStops)
{
	CArmor* suit = StartWithSuitAt(700, 300);
	ASSERT_TRUE(suit);
	struct Case
	{
		float vy;
		float wantVx, wantFriction;
	};
	// The two speeds sit on either side of 500. At 501 the fall turns into a sideways slide of 501
	// with friction 501 / 250 - 8 = -5.996; at 499 both end at 0.
	for (const Case c : {Case{501.f, 501.f, 501.f / 250.f - 8.f}, Case{499.f, 0.f, 0.f}})
	{
		suit->SetPosition(700.f, 490.f);
		suit->SetFriction(0.f);
		suit->SetV(0.f, c.vy);
		// The landing point is 10 below the floor, so the check on Y proves the suit is put back
		// at 500.
		suit->Land(700.f, 510.f);
		EXPECT_FLOAT_EQ(suit->GetY(), commonobjects::kFloorY) << c.vy;
		EXPECT_TRUE(suit->IsOnGround());
		EXPECT_FLOAT_EQ(suit->GetV().X, c.wantVx) << c.vy;
		EXPECT_FLOAT_EQ(suit->GetV().Y, 0.f) << c.vy;
		EXPECT_FLOAT_EQ(suit->GetFriction(), c.wantFriction) << c.vy;
	}
	// The soft case left the suit at rest, so the hard landing's result is set up again before
	// braking is tested.
	suit->SetV(501.f, 0.f);
	suit->SetFriction(501.f / 250.f - 8.f);
	Frame();
	EXPECT_LT(suit->GetV().X, 501.f) << "brakes";
	EXPECT_GT(suit->GetV().X, 0.f);
}

TEST_F(ArmorTest, OnlyAFallingBareHeroIsTold)
{
	CArmor* suit = StartWithSuitAt(int(commonobjects::kHeroX), 500);
	ASSERT_TRUE(suit);
	struct Case
	{
		bool bare;
		float vy;
		bool told;
	};
	// Each refused case breaks one condition: no downward speed, moving up, or not bare.
	for (const Case c : {Case{true, 200.f, true}, Case{true, 0.f, false}, Case{true, -200.f, false},
	                     Case{false, 200.f, false}})
	{
		CWormTestPeer::Bare(*hero) = c.bare;
		hero->SetV(0.f, c.vy);
		EXPECT_EQ(suit->ShouldNotify(hero), c.told) << c.bare << " " << c.vy;
	}
}

TEST_F(ArmorTest, AReserveSuitStaysHiddenThroughResets)
{
	CArmor* suit = StartWithSuitAt(700, 500, 3);
	ASSERT_TRUE(suit);
	EXPECT_TRUE(suit->IsReserve());
	EXPECT_FALSE(suit->m_bActive);
	EXPECT_TRUE(suit->IsDead());
	// A reset might bring a suit back into play, so the hidden state is checked again after it.
	suit->Reset();
	Frame();
	EXPECT_FALSE(suit->m_bActive);
}

TEST_F(ArmorTest, ABareHeroLandingOnTheSuitWearsItAStandingOneDoesNot)
{
	CArmor* suit = StartWithSuitAt(700, 500);
	ASSERT_TRUE(suit && suit->m_bActive);
	hero->SetBareState(true);
	hero->SetPosition(700.f, commonobjects::kFloorY);
	for (int i = 0; i < 10; ++i)
		Frame();
	EXPECT_TRUE(hero->IsBare()) << "standing by it";
	EXPECT_FALSE(suit->m_bFinished);

	// He starts 10 to the left of the suit, so the equal X at the end shows that he was moved onto
	// it.
	hero->SetPosition(690.f, 300.f);
	int frames = 0;
	while (hero->IsBare() && frames++ < 60)
		Frame();
	EXPECT_FALSE(hero->IsBare()) << "dropped onto it";
	EXPECT_TRUE(suit->m_bFinished);
	EXPECT_FALSE(suit->m_bActive) << "gone from play";
	EXPECT_FLOAT_EQ(hero->GetX(), suit->GetX()) << "he takes its place";
	EXPECT_FALSE(suit->PutOnArmor());
}
