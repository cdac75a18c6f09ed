// The closing scene's rock: it rests until the level's end credits have run
// out, then plays its animations in turn, one step a frame, and stays in the
// water.
#include "../../AI/Electronics/ElectronicsLevelFixture.h"
#include "ActorLevelStateFixture.h"

#include "3D/Graphics.h"
#include "AI/Electronics/CRock.h"
#include "GameState/Hud/HudShared.h"
#include "GameState/Hud/UInterface.h"
#include "generated/LevelEndRockAnim.h"

#include <vector>

using elect_test::Record;

namespace
{
// Runs the rock on a level state and follows its animation and state queries as frames are
// stepped. Start loads a level with one rock record and lets two frames pass; a test then ends the
// credits by hand and watches what the rock does. One test puts the rock to sleep before that, to
// show that the end of the credits is acted on only once it is awake.
class RockTest : public elect_test::ElectronicsLevelTestOn<qm_test::ActorLevelTest>
{
protected:
	void BeforeLoading() override
	{
		// This override replaces the base fixture's preparation, so it has to be called here for
		// the level to get its usual data.
		elect_test::ElectronicsLevelTestOn<qm_test::ActorLevelTest>::BeforeLoading();
		// Five animations of two 2-tick frames each.
		qm_test::WriteColourBank("level_end/rock", 200, 166, 0x6B6270, 5, 5, 2, 100, 166);
	}
	CRock* Start()
	{
		StartLevel({Record(CRock::CLASS_ID, 5, 600, 500)});
		CRock* rock = Find<CRock>();
		// A missing rock is handed back as null without stepping a frame, so each test asserts on
		// the result before using it.
		if (rock)
			Frames(2);
		return rock;
	}
	void FinishCredits() { level->GetHud(0)->Shared().GetCredits()->m_bFinished = true; }
};
} // namespace

TEST_F(RockTest, ItRestsUntilTheCreditsHaveRunOut)
{
	CRock* rock = Start();
	ASSERT_NE(rock, nullptr);
	EXPECT_EQ(rock->GetType(), RQ_MESSAGE_TAG_ROCK) << "the girl and the final hero find it by its tag";
	ASSERT_TRUE(rock->m_bActive);
	// These 120 frames outlast the 80 in which the next test sees the whole fall, so a rock that
	// started without the credits would be caught.
	Frames(120);
	EXPECT_EQ(rock->m_nAnim, LevelEndRockAnim::rest);
	EXPECT_FALSE(rock->IsShaking() || rock->IsFalling() || rock->IsInWater());

	FinishCredits();
	Frames(1);
	EXPECT_EQ(rock->m_nAnim, LevelEndRockAnim::tremble);
	EXPECT_FLOAT_EQ(rock->GetX(), 600.f);
	EXPECT_FLOAT_EQ(rock->GetY(), 500.f) << "it neither moves nor falls by its body";
}

TEST_F(RockTest, ItTremblesShakesAndFallsOneStepAFrameThenStaysInTheWater)
{
	CRock* rock = Start();
	ASSERT_NE(rock, nullptr);
	FinishCredits();
	// Each frame's animation and queries, until it has rested in the water a while.
	struct Seen
	{
		int anim;
		bool shaking, falling, inWater;
	};
	std::vector<Seen> seen;
	for (int i = 0; i < 80; ++i)
	{
		Frames(1);
		seen.push_back({rock->m_nAnim, rock->IsShaking(), rock->IsFalling(), rock->IsInWater()});
	}
	// Runs of the same animation collapse to one entry, so tremble, tremble, shaking becomes
	// tremble, shaking. The comparison is then about order and does not depend on how many frames
	// each animation lasts.
	std::vector<int> order;
	for (const Seen& s : seen)
		if (order.empty() || order.back() != s.anim)
			order.push_back(s.anim);
	EXPECT_EQ(order, (std::vector<int>{LevelEndRockAnim::tremble, LevelEndRockAnim::tremble_harder,
	                                   LevelEndRockAnim::shaking, LevelEndRockAnim::falling}));
	int fallingFrames = 0;
	for (const Seen& s : seen)
	{
		EXPECT_EQ(s.shaking, s.anim == LevelEndRockAnim::shaking);
		// The bool adds 1 for each frame that reports the fall. The falling animation is still
		// current after that frame, so IsFalling marks its start, not its whole length.
		fallingFrames += s.falling;
		EXPECT_FALSE(s.falling && s.inWater);
	}
	EXPECT_EQ(fallingFrames, 1) << "every other actor sees the fall start exactly once";
	EXPECT_TRUE(seen.back().inWater);
	Frames(60);
	EXPECT_TRUE(rock->IsInWater()) << "it stays in the water";
	EXPECT_EQ(rock->m_nAnim, LevelEndRockAnim::falling);
}

TEST_F(RockTest, CreditsFinishedBeforeItWokeStartItsFallAtOnce)
{
	CRock* rock = Start();
	ASSERT_NE(rock, nullptr);
	// Put to sleep first, so the credits are already over when the rock is next updated.
	rock->InActivate();
	FinishCredits();
	Frames(3);
	ASSERT_FALSE(rock->m_bActive);
	ASSERT_NE(rock->m_nAnim, LevelEndRockAnim::tremble) << "asleep, it does not start";
	level->ActivateActor(rock, true);
	Frames(1);
	EXPECT_EQ(rock->m_nAnim, LevelEndRockAnim::tremble);
}

TEST_F(RockTest, ItsDrawLeavesTheOtherActorsTexturesAlone)
{
	CRock* rock = Start();
	ASSERT_NE(rock, nullptr);
	rock->Draw();
	EXPECT_FALSE(gRenderingLevelEndRock) << "cleared right after its own draw";
}
