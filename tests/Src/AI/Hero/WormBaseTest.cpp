/*
 * Exercises what the hero base class does without a concrete hero: lives, dragging, rebirth
 * points, the values the save data reads, and the keys he is handed. The tests build a bare hero
 * inside a test environment and call him directly, partly through the IMainPlayer interface.
 * Dragging and rebirth points depend on his being active, and dragging also on his having a state.
 * The key test goes from no keyboard to a real one shared by two heroes, so its steps depend on
 * their order.
 */
#include "AI/Hero/WormBase.h"
#include "../Framework/ActorTestEnv.h"
#include "AI/Framework/ActorInitState.h"
#include "AI/Hero/WormState.h"
#include "Common/GameKeys.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/KeyRoute.h"
#include "Common/Input/Keyboard.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/Root.h"

using qm_test::ActorTestEnv;

namespace
{
// Adds nothing, so whatever the tests see is the base class's own behaviour.
class BaseHero : public CWormBase
{
};

// A hero state that places the dragged hero itself.
class PlacingState : public CWormState, public NoParamSingleton<PlacingState>
{
public:
	// Returning true tells Drag that the state has placed the hero. The fixed y of -1 lets the
	// test tell this placement from the drag's own target.
	bool DragCallBack(CActor* actor, float x, float) override
	{
		actor->SetPosition(x, -1.f);
		return true;
	}
};
} // namespace

TEST(WormBaseTest, LivesNeverGoBelowZeroAndEachAddCountsAOneUp)
{
	ActorTestEnv t;
	BaseHero h;
	h.SetPlayerIndex(1);
	EXPECT_EQ(h.GetLives(), 9);
	h.AddLife(-20);
	// 9 - 20 would be -11; the count stops at 0, so the next two lives bring it to 2 and not to
	// -9.
	EXPECT_EQ(h.GetLives(), 0);
	h.AddLife(2);
	EXPECT_EQ(h.GetLives(), 2);
	EXPECT_EQ(CAchievements::playersAchievement[1].oneUps, 2);
}

TEST(WormBaseTest, DragMovesOnlyAnActiveHeroWithAState)
{
	ActorTestEnv t;
	BaseHero h;
	h.SetPosition(5.f, 5.f);
	EXPECT_FALSE(h.Drag(100.f, 200.f)); // inactive
	h.Activate();
	EXPECT_FALSE(h.Drag(100.f, 200.f)); // no state
	// After both refusals he is at neither the drag's target nor the (5, 5) set before he was
	// activated.
	EXPECT_EQ(h.GetWorldPos(), zov::core::vector2df(0.f, 0.f));

	h.ChangeState(CActorInitState::GetSingletonPtr());
	EXPECT_TRUE(h.Drag(100.f, 200.f));
	EXPECT_EQ(h.GetWorldPos(), zov::core::vector2df(100.f, 200.f));
	h.ChangeState(PlacingState::GetSingletonPtr());
	EXPECT_TRUE(h.Drag(300.f, 400.f));
	// The y of -1 shows that the state's placement stands; Drag doesn't put its 400 over it.
	EXPECT_EQ(h.GetWorldPos(), zov::core::vector2df(300.f, -1.f));
}

TEST(WormBaseTest, RebirthPointsComeOnlyFromAnActiveHeroWhenForced)
{
	ActorTestEnv t;
	BaseHero h;
	MAINPLAYER_REBIRTH_POINT p;
	h.Activate();
	h.SetPosition(100.f, 300.f);
	EXPECT_EQ(h.CreateRebirthPointData(&p, false), nullptr);
	EXPECT_EQ(h.CreateRebirthPointData(nullptr, true), nullptr);
	// Moves the clock on, so that the time stored in the point can be told from an unset 0.
	t.Tick({}, 40);
	ASSERT_EQ(h.CreateRebirthPointData(&p, true), &p);
	EXPECT_EQ(p.time, t.physics.app->GetTimer()->GetCurrentTime());
	EXPECT_GT(p.time, 0);
	EXPECT_EQ(p.x, 100.f);
	// The point lies 1 px above his feet: 300 - 1 = 299.
	EXPECT_EQ(p.y, 299.f);
	h.InActivate();
	// Forcing doesn't get round the need for an active hero.
	EXPECT_EQ(h.CreateRebirthPointData(&p, true), nullptr);
}

TEST(WormBaseTest, TheSaveDataSeesLivesHitPointsAndAmmunition)
{
	ActorTestEnv t;
	BaseHero h;
	IMainPlayer& player = h;
	player.SetPosition(7.f, 8.f);
	EXPECT_EQ(h.GetWorldPos(), zov::core::vector2df(7.f, 8.f));
	player.SetLives(3);
	EXPECT_EQ(h.GetLives(), 3);
	h.m_nMaxHP = 40;
	h.SetHP(25);
	EXPECT_EQ(player.GetHP(), 25);
	player.SetCounter(12);
	EXPECT_EQ(player.GetCounter(), 12);

	player.SetAmmo(1, 95);
	// The slow refill aims at 100 shots, so 5 units are pending, and GetAmmo returns 95 + 5
	// although they haven't arrived yet.
	h.Weapons().SetRefilling(true, false);
	EXPECT_EQ(player.GetAmmo(1), 100); // a pending refill counts
	player.SetAmmo(2, 3);
	EXPECT_EQ(player.GetAmmo(2), 3);
	EXPECT_EQ(player.GetAmmo(4), 0);
	player.SetAmmo(-1, 5); // ignored

	// No hero is an auto-aim target or activated by distance; a finished one leaves.
	EXPECT_FALSE(h.IsAutoAimingTarget(0));
	EXPECT_FALSE(h.CheckActivate(0.f, 0.f));
	EXPECT_FALSE(h.CheckInActivate(1e6f, 1e6f));
	h.m_bFinished = true;
	EXPECT_TRUE(h.CheckInActivate(0.f, 0.f));
}

TEST(WormBaseTest, EveryHeroHoldsTheKeysHandedToHimAndMarksItsLocalPlayer)
{
	ActorTestEnv t;
	BaseHero noKeyboard;
	EXPECT_EQ(noKeyboard.Keys(), nullptr) << "nothing handed yet";
	noKeyboard.TakeKeys(KeyRoute::FrameKeys());
	EXPECT_EQ(noKeyboard.Keys(), nullptr) << "no keyboard, no keys";
	noKeyboard.SetLocalPlayer(true); // no keyboard: only the flag
	EXPECT_TRUE(noKeyboard.IsLocalPlayer());
	// Keys a level hands him without a keyboard are forgotten all the same.
	noKeyboard.TakeKeys(KeySnapshot(GAME_KEY_JUMP, GAME_KEY_JUMP, 0));
	noKeyboard.ForgetKeys();
	// Once keys have been handed over, forgetting leaves an empty snapshot. Keys() is null only
	// while he has none at all, so callers must tell the two apart.
	ASSERT_NE(noKeyboard.Keys(), nullptr);
	EXPECT_FALSE(noKeyboard.Keys()->IsKeyDown(GAME_KEY_JUMP));
	EXPECT_FALSE(noKeyboard.Keys()->WasKeyPressed(GAME_KEY_JUMP));

	InputManager* input = InputManager::GetSingletonPtr();
	auto* keyboard = static_cast<Keyboard*>(input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
	BaseHero first, second;
	keyboard->PressKey(PAD_KEY_RIGHT);
	// Key presses reach the frame's keys at Update, so it has to run before the snapshot is taken.
	keyboard->Update();
	first.TakeKeys(KeyRoute::FrameKeys());
	second.TakeKeys(KeyRoute::FrameKeys());
	keyboard->PressKey(PAD_KEY_JUMP); // after the snapshot: next frame's
	ASSERT_NE(first.Keys(), nullptr);
	ASSERT_NE(second.Keys(), nullptr);
	EXPECT_TRUE(first.Keys()->WasKeyPressed(GAME_KEY_RIGHT));
	// Both heroes see the same press: handing the frame's keys to one doesn't use them up for the
	// other.
	EXPECT_TRUE(second.Keys()->WasKeyPressed(GAME_KEY_RIGHT));
	EXPECT_FALSE(first.Keys()->IsKeyDown(GAME_KEY_JUMP));

	// Forgetting empties his copy and the keyboard's frame; held keys stay held.
	first.ForgetKeys();
	ASSERT_NE(first.Keys(), nullptr);
	EXPECT_FALSE(first.Keys()->IsKeyDown(GAME_KEY_RIGHT));
	EXPECT_FALSE(first.Keys()->WasKeyPressed(GAME_KEY_RIGHT));
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_RIGHT));
	// The next Update builds the frame again from the keys still held, so forgetting lasts only
	// for the current frame.
	keyboard->Update();
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_RIGHT | GAME_KEY_JUMP));

	first.SetLocalPlayer(true);
	EXPECT_TRUE(keyboard->IsLocalPlayer());
	// The keyboard has a single local-player mark that the last call sets, while each hero keeps a
	// flag of his own. The second hero's false therefore clears the keyboard's mark but not the
	// first hero's flag.
	second.SetLocalPlayer(false);
	EXPECT_FALSE(keyboard->IsLocalPlayer());
	EXPECT_TRUE(first.IsLocalPlayer());
	InputManager::DeleteSingleton();
	Root::DeleteSingleton(); // it holds the keyboard it looked up
}
