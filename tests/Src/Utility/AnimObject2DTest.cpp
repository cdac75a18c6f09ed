// Animation timing of AnimObject2D: ticks to milliseconds, carried remainders,
// play counts, zero-length frames, rewinding, and the ghost trail's memory.
#include "BankFixture.h"

#include "Utility/AnimObject2D.h"

#include <gtest/gtest.h>

namespace
{

// Animation ids follow the order here: three is 0, held is 1, other is 2. At 46.875 ms per tick a
// 4-tick frame lasts 187.5 ms, so one round of three takes 562.5 ms.
const char* kBank = R"(image a.png
module m 0 0 0 16 8
frame f0
  piece m 0 0
frame f1
  piece m 1 0
frame f2
  piece m 2 0
anim three
  show f0 4
  show f1 4
  show f2 4
anim held
  show f0 4
  show f1 0
  show f2 4
anim other
  show f2 2
)";

struct Fixture : ::testing::Test
{
	void SetUp() override
	{
		obj.m_pCelbank = bankfixture::Load(kBank);
		// Update moves nothing while this flag is false, as the end of the first test shows.
		obj.m_bAnimating = true;
	}
	AnimObject2D obj;
};

TEST_F(Fixture, AFourTickFrameLastsItsTimeAndUpdateCarriesTheRest)
{
	EXPECT_FLOAT_EQ(obj.m_fMsPerTick, 46.875f);
	obj.SetAnimation(0, -1, false);
	obj.Update(187.4f);
	EXPECT_EQ(obj.m_nAFrame, 0);
	// With true the animation restarts and the 187.4 ms already played are dropped. Without the
	// restart, 387.4 ms would land on frame 2 instead of 12.5 ms into frame 1.
	obj.SetAnimation(0, -1, true);
	obj.Update(200.f);
	EXPECT_EQ(obj.m_nAFrame, 1);
	EXPECT_FLOAT_EQ(obj.m_fTimeInAFrame, 12.5f);
	EXPECT_FLOAT_EQ(obj.m_fAnimTime, 200.f);
	EXPECT_FLOAT_EQ(obj.m_fAFrameTime, 187.5f);
	EXPECT_EQ(obj.m_nNextAFrame, 2);
	// Past the last frame an endless animation starts over.
	obj.Update(2 * 187.5f);
	EXPECT_EQ(obj.m_nAFrame, 0);
	EXPECT_EQ(obj.m_nNextAFrame, 1);
	EXPECT_FLOAT_EQ(obj.m_fTimeInAFrame, 12.5f);

	obj.m_bAnimating = false;
	obj.Update(1000.f);
	EXPECT_EQ(obj.m_nAFrame, 0);
	EXPECT_FLOAT_EQ(obj.m_fTimeInAFrame, 12.5f);
}

TEST_F(Fixture, PlayCountEndsOnTheLastFrameAndARepeatRestarts)
{
	obj.SetAnimation(0, 2, false);
	// Two plays of three frames last 1125 ms. This stops at 1124, and the next 11 ms end the
	// animation with 10 ms left over.
	obj.Update(6 * 187.5f - 1.f);
	EXPECT_FALSE(obj.HasEnded());
	obj.Update(11.f);
	EXPECT_TRUE(obj.HasEnded());
	EXPECT_EQ(obj.m_nAFrame, 2);
	EXPECT_EQ(obj.m_nNextAFrame, 2);
	EXPECT_FLOAT_EQ(obj.m_fTimeInAFrame, 0.f);
	EXPECT_FLOAT_EQ(obj.m_fAnimTime, 10.f) << "the time left over when it ended";
	obj.Update(500.f);
	EXPECT_EQ(obj.m_nAFrame, 2) << "an ended animation stays";

	// Once the count has run out, asking for the same animation starts it again even with false as
	// the last argument.
	obj.SetAnimation(0, 2, false);
	EXPECT_FALSE(obj.HasEnded());
	EXPECT_EQ(obj.m_nAFrame, 0);
	EXPECT_EQ(obj.m_nLoops, 2);
	EXPECT_EQ(obj.m_nFrameID, -1);
}

TEST_F(Fixture, SettingThePlayingAnimationOnlyRaisesItsCount)
{
	const struct
	{
		// A count of -1 means endless and outranks a finite one, so -1 then 1 stays -1. Between
		// finite counts the larger wins: 5 then 2 stays 5.
		int playing, asked, result;
	} cases[] = {{2, -1, -1}, {-1, 1, -1}, {2, 5, 5}, {5, 2, 5}};
	for (const auto& c : cases)
	{
		obj.SetAnimation(0, c.playing, true);
		// Moves on to frame 1, so that a restart would show up as frame 0.
		obj.Update(200.f);
		obj.SetAnimation(0, c.asked, false);
		EXPECT_EQ(obj.m_nLoops, c.result) << c.playing << " then " << c.asked;
		EXPECT_EQ(obj.m_nAFrame, 1) << "no restart";
	}
	obj.SetAnimation(7, 1, true);
	obj.SetAnimation(-1, 1, true);
	EXPECT_EQ(obj.m_nAnim, 0) << "an animation outside the bank is ignored";
	obj.SetAnimation(2, 1, false);
	EXPECT_EQ(obj.m_nAnim, 2);
	EXPECT_EQ(obj.m_nAFrame, 0);
}

TEST_F(Fixture, AZeroLengthFrameHoldsTheAnimation)
{
	obj.SetAnimation(1, -1, false);
	// Leaves f0 after 187.5 ms with 2.5 ms to spare; the zero-length f1 then takes any amount of
	// time without passing it on.
	obj.Update(190.f);
	EXPECT_EQ(obj.m_nAFrame, 1);
	obj.Update(10000.f);
	EXPECT_EQ(obj.m_nAFrame, 1);
	EXPECT_FALSE(obj.HasEnded());
}

TEST_F(Fixture, SetAnimationTimeMovesForwardOrReplaysFromTheStart)
{
	obj.SetAnimation(0, -1, false);
	obj.SetAnimationTime(400.f);
	EXPECT_EQ(obj.m_nAFrame, 2);
	EXPECT_FLOAT_EQ(obj.m_fTimeInAFrame, 25.f);
	// An earlier time can't be reached by stepping on, so the animation replays from frame 0 up to
	// 100 ms.
	obj.SetAnimationTime(100.f);
	EXPECT_EQ(obj.m_nAFrame, 0);
	EXPECT_FLOAT_EQ(obj.m_fTimeInAFrame, 100.f);
	EXPECT_FLOAT_EQ(obj.m_fAnimTime, 100.f);
	obj.SetAnimationTime(0.f);
	EXPECT_EQ(obj.m_nAFrame, 0);
	EXPECT_FLOAT_EQ(obj.m_fAnimTime, 0.f);
}

TEST_F(Fixture, SpeedAndTotalTime)
{
	EXPECT_FLOAT_EQ(obj.GetCurrentAnimationTotalTime(), 0.f);
	obj.SetAnimation(0, 1, false);
	EXPECT_FLOAT_EQ(obj.GetCurrentAnimationTotalTime(), 12 * 46.875f);
	obj.SetFps(10.f);
	EXPECT_FLOAT_EQ(obj.m_fMsPerTick, 100.f);
	// A rate of zero or below falls back to the default, which keeps the 1000 / fps tick length
	// finite.
	obj.SetFps(-3.f);
	EXPECT_FLOAT_EQ(obj.m_fFps, AnimObject2D::DEFAULT_FPS);
	obj.SetFps(0.f);
	EXPECT_FLOAT_EQ(obj.m_fMsPerTick, 46.875f);
	EXPECT_EQ(obj.GetNumAnimations(), 3);
	AnimObject2D empty;
	EXPECT_EQ(empty.GetNumAnimations(), 0);
	empty.AddTime(100.f);
	empty.Draw();
}

TEST_F(Fixture, GhostKeepsTheLastThreeSnapshots)
{
	obj.m_bGhost = true;
	obj.SetAnimation(0, -1, false);
	for (int i = 0; i < 5; ++i)
	{
		obj.m_fPosX = static_cast<float>(i);
		// Each 190 ms step passes a frame boundary. Of the snapshots at x 0 to 4 only 2, 3 and 4
		// remain, oldest in front.
		obj.Update(190.f);
	}
	ASSERT_EQ(obj.m_cache.size(), 3u);
	EXPECT_FLOAT_EQ(obj.m_cache.front().x, 2.f);
	EXPECT_FLOAT_EQ(obj.m_cache.back().x, 4.f);
	EXPECT_EQ(obj.m_cache.back().anim, 0);
}

TEST_F(Fixture, FrameSizesUseTheDrawScaleNotTheDesignScale)
{
	obj.m_renderFX.SetScale(2.f, 0.5f);
	EXPECT_EQ(obj.GetFrameWidth(1), 32);
	EXPECT_EQ(obj.GetFrameHeight(1), 4);
	obj.m_nFlags = 1;
	// Frame 1 places its 16-wide module at x 1; mirrored, the left edge is -(1 + 16) = -17,
	// doubled to -34.
	EXPECT_EQ(obj.GetFrameOffsetX(1), -34);
	EXPECT_EQ(obj.GetFrameOffsetY(1), 0);
}

TEST_F(Fixture, CopiesShareTheBank)
{
	obj.SetAnimation(0, 3, false);
	AnimObject2D copy(obj);
	EXPECT_EQ(copy.m_pCelbank, obj.m_pCelbank);
	EXPECT_EQ(obj.m_pCelbank.use_count(), 2);
	EXPECT_EQ(copy.m_nLoops, 3);
	EXPECT_TRUE(copy.SetImage(0));
	EXPECT_EQ(obj.m_pCelbank->GetCurTexId(), 0) << "the image choice belongs to the bank";
}

} // namespace
