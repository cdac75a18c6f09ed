// The empty suit on a test-built level: super jumps, hard and soft landings,
// and which heroes it tells about itself.
#include "CommonObjectsFixture.h"

#include "AI/Common/CArmor.h"
#include "Game/LevelFiles/TriggerRecord.h"

namespace
{
using commonobjects::CommonObjectsTest;

class ArmorTest : public CommonObjectsTest
{
protected:
	CArmor* StartWithSuitAt(int x, int y, int attach = -1)
	{
		ActorRecord r = qm_test::TestActor(54, 9, x, y);
		r.words[CArmor::kWordAttachActor] = static_cast<int16_t>(attach);
		level.actors.push_back(r);
		Start();
		return Find<CArmor>();
	}
};
} // namespace

TEST_F(ArmorTest, SuperJumpsThrowItUpAtTheTriggerSpeedOrTheDefault)
{
	CArmor* suit = StartWithSuitAt(700, 500);
	ASSERT_TRUE(suit && suit->IsActive());
	struct Case
	{
		int launch;
		float want;
	};
	for (const Case c : {Case{0, -1200.f}, Case{300, -1200.f}, Case{-900, -900.f}})
	{
		RQ_MESSAGE_PACK pack;
		pack.nTag = static_cast<RQ_MESSAGE_TAG>(TriggerRecord::SuperJump);
		pack.nParam1 = c.launch;
		suit->ReceiveMsg(pack);
		EXPECT_FLOAT_EQ(suit->m_fJumpSpeed, c.want) << c.launch;
	}
	Frame();
	EXPECT_LT(suit->GetY(), commonobjects::kFloorY) << "thrown up";
	EXPECT_FLOAT_EQ(suit->GetV().X, 0.f);

	suit->PutOnArmor();
	RQ_MESSAGE_PACK late;
	late.nTag = static_cast<RQ_MESSAGE_TAG>(TriggerRecord::SuperJump);
	suit->m_fJumpSpeed = 0.f;
	suit->ReceiveMsg(late);
	EXPECT_FLOAT_EQ(suit->m_fJumpSpeed, 0.f) << "a worn suit ignores the trigger";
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
	for (const Case c : {Case{501.f, 501.f, 501.f / 250.f - 8.f}, Case{499.f, 0.f, 0.f}})
	{
		suit->SetPosition(700.f, 490.f);
		suit->m_fFriction = 0.f;
		suit->SetV(0.f, c.vy);
		suit->Land(700.f, 510.f);
		EXPECT_FLOAT_EQ(suit->GetY(), commonobjects::kFloorY) << c.vy;
		EXPECT_TRUE(suit->m_bOnGround);
		EXPECT_FLOAT_EQ(suit->GetV().X, c.wantVx) << c.vy;
		EXPECT_FLOAT_EQ(suit->GetV().Y, 0.f) << c.vy;
		EXPECT_FLOAT_EQ(suit->m_fFriction, c.wantFriction) << c.vy;
	}
	suit->SetV(501.f, 0.f);
	suit->m_fFriction = 501.f / 250.f - 8.f;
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
	for (const Case c : {Case{true, 200.f, true}, Case{true, 0.f, false}, Case{true, -200.f, false},
	                     Case{false, 200.f, false}})
	{
		hero->m_bBare = c.bare;
		hero->SetV(0.f, c.vy);
		EXPECT_EQ(suit->ShouldNotify(hero), c.told) << c.bare << " " << c.vy;
	}
}

TEST_F(ArmorTest, AReserveSuitStaysHiddenThroughResets)
{
	CArmor* suit = StartWithSuitAt(700, 500, 3);
	ASSERT_TRUE(suit);
	EXPECT_TRUE(suit->m_bReserve);
	EXPECT_FALSE(suit->IsActive());
	EXPECT_TRUE(suit->IsDead());
	suit->Reset();
	Frame();
	EXPECT_FALSE(suit->IsActive());
}
