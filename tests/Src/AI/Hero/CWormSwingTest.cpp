// The hero's swing on a test-built level, pressed through the shared
// keyboard: the whip catches a swing point, the whip's end stays on it while
// he swings under it, and he lets go toward the side he swung to, higher with
// up held, striking at once when whip was pressed while letting go.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStateWhip.h"
#include "Game/LevelData/TriggerRecord.h"

namespace
{
using herotest::HeroLevelTest;

// A swing point ahead of the standing hero, within his forward reach.
constexpr int kPointL = 440, kPointT = 396, kPointR = 488, kPointB = 444;
const zov::core::vector2df kPoint(464.f, 420.f);

TriggerRecord SwingPoint()
{
	TriggerRecord r;
	r.type = TriggerRecord::Swing;
	r.id = 1;
	r.left = kPointL;
	r.top = kPointT;
	r.right = kPointR;
	r.bottom = kPointB;
	return r;
}

class CWormSwingTest : public HeroLevelTest
{
protected:
	const CState* State() const { return hero->m_pCurrentState; }
	int FramesUntil(const CState* s, int limit)
	{
		for (int i = 1; i <= limit; ++i)
		{
			Frame();
			if (State() == s)
				return i;
		}
		return limit + 1;
	}
	zov::core::vector2df HandInWorld() const
	{
		const zov::core::rect<int> r = hero->GetAttackBoxInWorld();
		return {(r.UpperLeftCorner.X + r.LowerRightCorner.X) / 2.f,
		        (r.UpperLeftCorner.Y + r.LowerRightCorner.Y) / 2.f};
	}
};
} // namespace

TEST_F(CWormSwingTest, TheWhipCatchesASwingPointAndTheHeroLetsGoAheadOfIt)
{
	const struct
	{
		bool up;            // held while letting go: thrown higher
		bool whipInRelease; // pressed while letting go: strikes at once after
		float speedY;
	} cases[] = {
	    {false, false, -900.f},
	    {true, true, -1200.f},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "up " << c.up << " whip " << c.whipInRelease);
		StartLevel({}, {SwingPoint()});
		Press(PAD_KEY_WHIP);
		Frame();
		Lift(PAD_KEY_WHIP);
		ASSERT_LE(FramesUntil(CWormStateSwing::GetSingletonPtr(), 40), 40);
		EXPECT_FALSE(CWormTestPeer::CollisionEnabled(*hero));

		// Every shown frame of the swing keeps the whip's end on the point
		// while he passes under it.
		std::vector<float> xs;
		while (hero->m_nAnim == BaxAllAnim::swing && xs.size() < 40)
		{
			ASSERT_TRUE(hero->HasAttackBox());
			EXPECT_NEAR(HandInWorld().X, kPoint.X, 1.f);
			EXPECT_NEAR(HandInWorld().Y, kPoint.Y, 1.f);
			xs.push_back(hero->GetX());
			if (c.up)
				Press(PAD_KEY_UP);
			Frame();
		}
		ASSERT_GE(xs.size(), 3u);
		EXPECT_LT(xs.front(), kPoint.X);
		EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));

		// Let go ahead of the point: thrown forward and up.
		ASSERT_EQ(hero->m_nAnim, BaxAllAnim::swing_release);
		EXPECT_GT(hero->GetX(), kPoint.X);
		EXPECT_TRUE(CWormTestPeer::CollisionEnabled(*hero));
		EXPECT_NEAR(hero->GetV().X, 500.f, 0.01f);
		EXPECT_NEAR(hero->GetV().Y, c.speedY + 3000.f * 0.016f, 0.5f);
		Lift(PAD_KEY_UP);
		if (c.whipInRelease)
		{
			Press(PAD_KEY_WHIP);
			Frame();
			Lift(PAD_KEY_WHIP);
		}
		ASSERT_LE(FramesUntil(CWormStateJumpAttack::GetSingletonPtr(), 30), 30);
		EXPECT_EQ(hero->m_nAnim, c.whipInRelease ? BaxAllAnim::air_whip : BaxAllAnim::air_whip_fall);
		EXPECT_EQ(CWormTestPeer::SwingTrigger(*hero), nullptr);
		ASSERT_LE(FramesUntil(CWormStateWait::GetSingletonPtr(), 120), 120);
		EXPECT_FLOAT_EQ(hero->GetY(), herotest::kFloorY);
		EXPECT_GT(hero->GetX(), kPoint.X + 100.f) << "the release carried him on";
	}
}

TEST_F(CWormSwingTest, WithoutItsSwingPointTheSwingPlaysInPlaceAndLetsGoForward)
{
	StartLevel();
	const float x = hero->GetX();
	hero->ChangeState(CWormStateSwing::GetSingletonPtr());
	EXPECT_EQ(CWormTestPeer::SwingTrigger(*hero), nullptr);
	ASSERT_LE(FramesUntil(CWormStateJumpAttack::GetSingletonPtr(), 60), 60);
	ASSERT_LE(FramesUntil(CWormStateWait::GetSingletonPtr(), 120), 120);
	EXPECT_GT(hero->GetX(), x) << "let go the way he faces";
	EXPECT_FLOAT_EQ(hero->GetY(), herotest::kFloorY);
}
