// A scripted play of the test-built level on the 16 ms step, as a player
// presses keys: run right, jump, whip the target in the way, take a hit, run on
// to the end and fly away; the level then leaves for the summary.
#include "../../AI/Hero/HeroLevelFixture.h"
#include "ActorLevelStateFixture.h"

#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStateWhip.h"
#include "Common/Input/TouchPad.h"
#include "Game/CCurrentLevel.h"

namespace
{

// Where the level's end stands (its trigger kind is not built yet: the
// script ends the level there as the trigger would).
constexpr float kEndX = 1500.f;
// The pad's whip button on the 480 x 320 screen.
constexpr int kPadWhipX = 423, kPadWhipY = 200;

class CWormPlayThroughTest : public herotest::HeroLevelTestOn<qm_test::ActorLevelTest>
{
protected:
	// Frames with the keys held until the condition holds (limit: fail).
	template <typename F>
	bool FramesUntil(F done, int limit = 400)
	{
		for (int i = 0; i < limit; ++i)
		{
			DrawnFrame();
			if (done())
				return true;
		}
		return false;
	}
};
} // namespace

TEST_F(CWormPlayThroughTest, RunJumpWhipGetHitReachTheEndAndFlyAway)
{
	// The level's end lies beyond the first view.
	followingCamera = true;
	StartLevel();
	CPlaceholderActor* target = Actors(herotest::kTarget).at(0);

	// Run right, jump over the first stretch and land running.
	Press(PAD_KEY_RIGHT);
	ASSERT_TRUE(FramesUntil([&] { return hero->GetX() > 400.f; }));
	Press(PAD_KEY_JUMP);
	ASSERT_TRUE(FramesUntil([&] { return hero->m_pCurrentState == CWormStateJump::GetSingletonPtr(); }));
	Lift(PAD_KEY_JUMP);
	ASSERT_TRUE(FramesUntil([&] { return hero->IsOnGround(); }));
	EXPECT_FLOAT_EQ(hero->GetY(), herotest::kFloorY);

	// The target stands in reach: stop and whip it.
	Lift(PAD_KEY_RIGHT);
	target->SetPosition(hero->GetX() + 120.f, herotest::kFloorY);
	target->CleanAttackerInfo();
	DrawnFrame();
	// The whip button of the on-screen pad, tapped.
	auto* touches = static_cast<TouchPad*>(
	    InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_TOUCHPAD, "TOUCHPAD_0"));
	touches->touchBegan(kPadWhipX, kPadWhipY, 0.0, 1, kPadWhipX, kPadWhipY, 1);
	ASSERT_TRUE(FramesUntil([&] { return hero->m_pCurrentState == CWormStateWhip::GetSingletonPtr(); }, 3));
	touches->touchEnded(0, 0, 0.0, 1, 0, 0, 1);
	int dealt = 0;
	ASSERT_TRUE(FramesUntil(
	    [&]
	    {
		    dealt += TakeHit(target);
		    return hero->m_pCurrentState == CWormStateWait::GetSingletonPtr();
	    }));
	EXPECT_EQ(dealt, 100);

	// The target strikes back.
	target->m_Type = RQ_MESSAGE_TAG_DOG;
	hero->AddAttacker(target, 50, 2);
	DrawnFrame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateHurt::GetSingletonPtr());
	ASSERT_TRUE(FramesUntil([&] { return hero->m_pCurrentState == CWormStateWait::GetSingletonPtr(); }));
	EXPECT_EQ(hero->GetHP(), 950);
	EXPECT_GT(hero->GetInvincibleTime(), 0.f);

	// On past the target to the end, which sends the hero off.
	target->SetPosition(1800.f, herotest::kFloorY);
	Press(PAD_KEY_RIGHT);
	ASSERT_TRUE(FramesUntil([&] { return hero->GetX() >= kEndX; }));
	level->EndLevel(CCurrentLevel::m_curLevelId + 1, 1, true);
	ASSERT_TRUE(FramesUntil([&] { return hero->IsFlyAway(); }));
	EXPECT_TRUE(level->IsEnded() || FramesUntil([&] { return level->IsEnded(); }, 3));
	EXPECT_LT(FramesUntilStateChanges(), 300);
	EXPECT_EQ(CurrentId(), GS_SUMMARY);
}
