// The hero held by the level, on a test-built level with the keys a player
// presses: hanging from a hand line and moving along it, climbing a ledge,
// and teleporting within the level or to another one.
#include "../Trigger/TriggerLevelFixture.h"
#include "CWormTestPeer.h"

#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "Game/CCurrentLevel.h"

using triggertest::Trigger;
using triggertest::TriggerLevelTest;
using El = TriggerRecord::Element;

namespace
{
constexpr float kHandAbove = 90.f;

TriggerRecord TransferTo(const wchar_t* level, const wchar_t* x, const wchar_t* y)
{
	return Trigger(TriggerRecord::Transfer, 1, 800, 400, 900, 560,
	               {El{L"transferparam", {{L"id", level}, {L"x", x}, {L"y", y}, {L"time", L"1000"}}}});
}

std::vector<qm_test::TestLevelEntry> TwoLevels()
{
	return {qm_test::LevelEntry("testLevel"), qm_test::LevelEntry("second")};
}

class HeldStatesTest : public TriggerLevelTest
{
protected:
	const CState* State() const { return hero->m_pCurrentState; }
	// Frames until the hero's state is s (limit + 1 when never).
	int FramesUntil(const CState* s, int limit = 300)
	{
		for (int i = 1; i <= limit; ++i)
		{
			Frame();
			if (State() == s)
				return i;
		}
		return limit + 1;
	}
};
} // namespace

TEST_F(HeldStatesTest, GrabbingALineClearsKeysThenTheSideKeysMoveHimThreePixelsAFrame)
{
	Start({}, {qm_test::TestLevelEntry{}}, {{{100, 300}, {1200, 300}}});
	// A held jump rises past the line and grabs it on the way down.
	Press(PAD_KEY_JUMP);
	ASSERT_LE(FramesUntil(CWormStateHang::GetSingletonPtr(), 80), 80);
	EXPECT_TRUE(CWormTestPeer::Hanging(*hero));
	EXPECT_NEAR(hero->GetY() - kHandAbove, 300.f, 1.f) << "the hand on the line";
	EXPECT_FALSE(keyboard->WasKeyPressed(GAME_KEY_JUMP));

	// Still held, the jump key does not drop him; he hangs without falling.
	const float hangY = hero->GetY();
	for (int i = 0; i < 20; ++i)
		Frame();
	EXPECT_EQ(State(), CWormStateHang::GetSingletonPtr());
	EXPECT_FLOAT_EQ(hero->GetY(), hangY);

	Lift(PAD_KEY_JUMP);
	Press(PAD_KEY_RIGHT);
	Frame();
	for (int i = 0; i < 10; ++i)
	{
		const float x = hero->GetX();
		Frame();
		EXPECT_NEAR(hero->GetX() - x, 3.f, 0.01f) << "frame " << i;
		EXPECT_NEAR(hero->GetY(), hangY, 0.1f);
	}
	EXPECT_TRUE(hero->IsFace2Right());
	Lift(PAD_KEY_RIGHT);

	// A fresh jump press lets go: he falls back to the floor.
	Press(PAD_KEY_JUMP);
	Frame();
	Frame();
	EXPECT_EQ(State(), CWormStateJump::GetSingletonPtr());
	EXPECT_FALSE(CWormTestPeer::Hanging(*hero));
	Lift(PAD_KEY_JUMP);
	EXPECT_LE(FramesUntil(CWormStateWait::GetSingletonPtr(), 120), 120);
	EXPECT_FLOAT_EQ(hero->GetY(), triggertest::kFloorY);
}

TEST_F(HeldStatesTest, ClimbingSnapsTheHeroToTheLedgeAndLeavesHimStandingOnIt)
{
	// A ledge climbed from the left: centre x 380, top 380.
	Start({Trigger(TriggerRecord::ClimbUp, 1, 340, 380, 420, 520)});
	Press(PAD_KEY_RIGHT);
	ASSERT_LE(FramesUntil(CWormStateClimb::GetSingletonPtr(), 60), 60);
	// The box (48 wide, 96 high, feet at the origin): its right edge on the
	// centre line, its top on the ledge's top.
	EXPECT_FLOAT_EQ(hero->GetX(), 380.f - 24.f);
	EXPECT_FLOAT_EQ(hero->GetY(), 380.f + 96.f);
	const float snapped = hero->GetX();
	Frame();
	EXPECT_FLOAT_EQ(hero->GetX(), snapped) << "no motion while climbing";

	ASSERT_LE(FramesUntil(CWormStateWait::GetSingletonPtr(), 60), 60);
	EXPECT_FLOAT_EQ(hero->GetX(), 380.f);
	EXPECT_EQ(CWormTestPeer::SwingTrigger(*hero), nullptr);
}

TEST_F(HeldStatesTest, StandingInATransferFor1008MsTeleportsHeroAndCamera)
{
	Start({TransferTo(L"testLevel", L"1500", L"500")});
	hero->SetPosition(850.f, triggertest::kFloorY);
	// 62 frames (992 ms) are not enough; after the 63rd (1008 ms) the next
	// update teleports.
	for (int i = 0; i < 63; ++i)
	{
		Frame();
		ASSERT_EQ(State(), CWormStateWait::GetSingletonPtr()) << "frame " << i;
	}
	Frame();
	EXPECT_EQ(State(), CWormStateTransfer::GetSingletonPtr());
	EXPECT_FALSE(CWormTestPeer::Vulnerable(*hero));
	const int out = FramesUntil(CWormStateWait::GetSingletonPtr(), 60);
	ASSERT_LE(out, 60);
	EXPECT_FLOAT_EQ(hero->GetX(), 1500.f);
	EXPECT_TRUE(CWormTestPeer::Vulnerable(*hero));
	EXPECT_NEAR(level->GetCamera().GetX(), 1500.f, 200.f) << "the camera came along";
	EXPECT_FALSE(level->IsEnded());
}

TEST_F(HeldStatesTest, ATransferToAnotherLevelEndsThisOneOnlyForALevelOfTheTable)
{
	const struct
	{
		const wchar_t* x;
		int dest;
		bool ends;
		bool storesStart;
	} cases[] = {
	    {L"640", 1, true, true},
	    {L"0", 1, true, false},
	    {L"640", 7, false, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.dest << " " << c.x);
		CCurrentLevel::CleanStartPosition();
		Start({TransferTo(L"second", c.x, L"200")}, TwoLevels());
		auto* transfer = TriggerAt<CTriggerTransfer>(0);
		ASSERT_TRUE(transfer);
		transfer->SetDestLevel(c.dest);
		hero->SetPosition(850.f, triggertest::kFloorY);
		for (int i = 0; i < 64; ++i)
			Frame();
		ASSERT_EQ(State(), CWormStateTransfer::GetSingletonPtr());
		for (int i = 0; i < 30; ++i)
			Frame();
		EXPECT_EQ(level->IsEnded(), c.ends);
		if (c.ends)
		{
			EXPECT_EQ(CCurrentLevel::m_nextLevelId, 1);
		}
		else
		{
			EXPECT_EQ(State(), CWormStateWait::GetSingletonPtr()) << "he stays in this level";
		}
		zov::core::vector2df start;
		EXPECT_EQ(CCurrentLevel::GetStartPosition(start), c.storesStart);
		if (c.storesStart)
		{
			EXPECT_EQ(start, zov::core::vector2df(640.f, 200.f));
		}
	}
}

TEST_F(HeldStatesTest, CrouchingInATransferKeepsItsCountRunning)
{
	Start({TransferTo(L"testLevel", L"1500", L"500")});
	hero->SetPosition(850.f, triggertest::kFloorY);
	Press(PAD_KEY_DOWN);
	for (int i = 0; i < 70; ++i)
		Frame();
	ASSERT_NE(State(), CWormStateWait::GetSingletonPtr()) << "crouching";
	// Up again after the time has run: he goes as soon as he stands.
	Lift(PAD_KEY_DOWN);
	EXPECT_LE(FramesUntil(CWormStateTransfer::GetSingletonPtr(), 10), 10);
}

TEST_F(HeldStatesTest, HangingStillFromALineHeGivesARebirthPointAboveHim)
{
	Start({}, {qm_test::TestLevelEntry{}}, {{{100, 300}, {1200, 300}}});
	MAINPLAYER_REBIRTH_POINT point{};
	Press(PAD_KEY_JUMP);
	Frame();
	EXPECT_EQ(hero->CreateRebirthPointData(&point, false), nullptr) << "not in the air";
	ASSERT_LE(FramesUntil(CWormStateHang::GetSingletonPtr(), 80), 80);
	Lift(PAD_KEY_JUMP);
	Frame();
	ASSERT_EQ(hero->CreateRebirthPointData(&point, false), &point);
	EXPECT_FLOAT_EQ(point.y, hero->GetY() - 20.f);
}
