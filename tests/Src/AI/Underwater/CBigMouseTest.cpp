// The big rat on a test-built level: its first run after its trigger and its
// stop, the heroes it lets ride, the bites its rider commands, the red
// monster in its way and the end of its run.
#include "UnderwaterLevelFixture.h"

#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Underwater/CBigMouse.h"
#include "AI/Underwater/CBigMouseStates.h"
#include "AI/Underwater/CSquirrel.h"
#include "Common/GameKeys.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/KeySnapshot.h"
#include "generated/LvUnderwaterRatAnim.h"

#include <algorithm>

using underwater_test::Record;

namespace
{
constexpr int kHomeX = 1000;

// The helpers build on one another: Start places the rat, RunToStop needs it at home and
// untriggered, and Board needs it waiting at its stop.
class BigMouseTest : public underwater_test::UnderwaterLevelTest
{
protected:
	// The rat at home (its stop and end from the words; 0: its own), and more.
	void Start(short end, short stop, std::vector<ActorRecord> more = {})
	{
		more.insert(more.begin(), Record(37, 20, kHomeX, 500,
		                                 {{ActorRecord::LEFT_END, end}, {ActorRecord::RIGHT_END, stop}}));
		StartLevel(more);
		Frames(2);
		// The rat is looked up again on each start, because tests that loop over cases start a
		// level for each one.
		rat = Find<CBigMouse>();
		ASSERT_NE(rat, nullptr);
		ASSERT_TRUE(rat->IsActive());
	}
	// Triggered, it runs to its stop; the frames it waited and moved.
	void RunToStop(int& waited, int& moves)
	{
		rat->ActivateByTrigger();
		waited = moves = 0;
		while (rat->GetV().X == 0.f && waited < 200)
		{
			Frame();
			++waited;
		}
		// The frame that set it running moved it too.
		moves = 1;
		// The position is taken after the first move, which is already counted. From here a frame
		// counts only if x changed, so one in which the rat merely switches to waiting adds
		// nothing.
		float x = rat->GetX();
		for (int i = 0; i < 400 && rat->GetMode() != CBigMouse::WAITING; ++i)
		{
			Frame();
			if (rat->GetX() != x)
				++moves;
			x = rat->GetX();
		}
	}
	void Board()
	{
		// He is placed 100 px above the rat, well over the 30 px it asks for, and the loop gives
		// him a few frames to be taken.
		Airborne(Hero(), rat->GetX() - 40.f, rat->GetY() - 100.f);
		for (int i = 0; i < 5 && rat->GetMode() != CBigMouse::CARRYING; ++i)
			Frame();
		ASSERT_TRUE(Riding(Hero()));
	}

	CBigMouse* rat = nullptr;
};
} // namespace

TEST_F(BigMouseTest, ItRuns63FramesAfterItsTriggerAndWaits500PxLeftOfHomeAfter79Moves)
{
	// With no stop given, the rat halts on the first frame that takes it 500 px or more from home:
	// 78 moves of 6.4 px make 499.2, still short, and 79 make 505.6.
	Start(0, 0);
	Frames(30);
	EXPECT_EQ(rat->GetX(), float(kHomeX)) << "untriggered, it stays home";
	int waited = 0, moves = 0;
	RunToStop(waited, moves);
	EXPECT_EQ(waited, 63);
	EXPECT_EQ(moves, 79);
	EXPECT_NEAR(rat->GetX(), kHomeX - 79 * 6.4f, 0.05f) << "6.4 px a frame";
	EXPECT_EQ(rat->m_pCurrentState, CBigMouseWait::GetSingletonPtr());
	EXPECT_TRUE(rat->IsAvailable());
}

TEST_F(BigMouseTest, OnlyAHeroFallingOntoItsBackFromMoreThan30PxAboveGetsOn)
{
	const struct
	{
		const char* name;
		float above;
		float vy;
		bool rides;
	} cases[] = {
	    {"falling from 100 px", 100.f, 100.f, true},
	    {"rising", 100.f, -100.f, false},
	    {"falling from 20 px", 20.f, 100.f, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		Start(0, 0);
		int waited = 0, moves = 0;
		RunToStop(waited, moves);
		ASSERT_EQ(rat->GetMode(), CBigMouse::WAITING);
		Airborne(Hero(), rat->GetX() - 40.f, rat->GetY() - c.above);
		// The speed is set after he is placed, so the case's own value holds. Positive is
		// downward. Two frames at 100 px/s are only about 3 px, so his starting height and
		// direction decide the outcome.
		Hero()->SetV(0.f, c.vy);
		Frames(2);
		EXPECT_EQ(Riding(Hero()), c.rides);
		EXPECT_EQ(rat->GetRider(), c.rides ? Hero() : nullptr);
		if (!c.rides)
			continue;
		EXPECT_FALSE(Hero()->m_bVisible) << "carried out of sight";
		EXPECT_FALSE(rat->IsAvailable());
		Frame();
		EXPECT_NEAR(rat->GetV().X, -400.f, 1e-3f) << "off it runs with him";
	}
}

TEST_F(BigMouseTest, ABiteRestartsOnlyPastItsFifthFrame)
{
	Start(0, 0);
	int waited = 0, moves = 0;
	RunToStop(waited, moves);
	Board();
	auto tap = [&]
	{
		// The frame between press and release lets the game see the key go down, and the release
		// makes the next tap a new press.
		Press(PAD_KEY_JUMP);
		Frame();
		Lift(PAD_KEY_JUMP);
	};
	tap();
	ASSERT_EQ(rat->m_nAnim, LvUnderwaterRatAnim::bite);
	while (rat->m_nAFrame < 3)
		Frame();
	tap();
	EXPECT_GE(rat->m_nAFrame, 3) << "a press at frame 3 changes nothing";
	// The animation is part of the condition so that the loop also stops if the bite ends early.
	// The assertion after it then fails instead of the test hanging.
	while (rat->m_nAFrame < 6 && rat->m_nAnim == LvUnderwaterRatAnim::bite)
		Frame();
	ASSERT_EQ(rat->m_nAFrame, 6);
	tap();
	EXPECT_EQ(rat->m_nAnim, LvUnderwaterRatAnim::bite);
	EXPECT_LT(rat->m_nAFrame, 2) << "a press at frame 6 bites again";
}

TEST_F(BigMouseTest, ItsBiteKillsTheRedMonsterAndABumpHandsItTheRider)
{
	for (const bool biting : {true, false})
	{
		SCOPED_TRACE(biting ? "biting" : "bumping");
		// The monster stands at x 300, beyond the rat's stop near 494, so they can meet only after
		// the hero has boarded.
		Start(0, 0, {Record(36, 21, kHomeX - 700, 500)});
		CSquirrel* monster = Find<CSquirrel>();
		ASSERT_NE(monster, nullptr);
		int waited = 0, moves = 0;
		RunToStop(waited, moves);
		Board();
		Hero()->SetHP(Hero()->GetMaxHP());
		for (int i = 0; i < 200 && !rat->IsCollisionWithActor(monster); ++i)
		{
			// Jump is pressed again whenever no bite is playing, so the rat is biting when it
			// reaches the monster. In the other pass no key is pressed and it simply runs into it.
			if (biting && rat->m_nAnim != LvUnderwaterRatAnim::bite)
				Press(PAD_KEY_JUMP);
			Frame();
			Lift(PAD_KEY_JUMP);
		}
		Frames(2);
		if (biting)
		{
			EXPECT_TRUE(monster->IsRemoved()) << "bitten to death";
			EXPECT_EQ(rat->GetMode(), CBigMouse::CARRYING);
			EXPECT_TRUE(Riding(Hero()));
			continue;
		}
		EXPECT_EQ(rat->GetMode(), CBigMouse::THROWN_OFF);
		EXPECT_EQ(Hero()->m_pCurrentState, CWormStateBindHurt::GetSingletonPtr()) << "the monster has him";
		EXPECT_EQ(monster->GetHeldHero(), Hero());
	}
}

TEST_F(BigMouseTest, AtTheEndOfItsRunTheRiderIsDroppedAndTheRatFlees)
{
	// The end is counted leftward from home: 1000 - 800 = 200.
	Start(800, 200);
	int waited = 0, moves = 0;
	RunToStop(waited, moves);
	Board();
	float farthest = rat->GetX();
	for (int i = 0; i < 200 && rat->GetMode() == CBigMouse::CARRYING; ++i)
	{
		Frame();
		// The rat runs left, so its farthest point is its smallest x. It must lie below 200 but
		// above 193.5, since one frame moves it 6.4 px.
		farthest = std::min(farthest, rat->GetX());
	}
	EXPECT_EQ(rat->GetMode(), CBigMouse::LEAVING);
	EXPECT_LT(farthest, float(kHomeX - 800));
	EXPECT_GT(farthest, float(kHomeX - 800) - 6.5f) << "not a frame past its end";
	EXPECT_NEAR(rat->GetV().X, 600.f, 1e-3f) << "it turns and flees";
	// The rat changes mode first and the hero is let go on the next frame.
	Frame();
	EXPECT_FALSE(Riding(Hero()));
	EXPECT_FALSE(rat->IsAvailable()) << "one rider a reset";
}

// The bite is its rider's command: his keys, not the keyboard's.
TEST_F(BigMouseTest, ItBitesOnTheJumpItsRiderHoldsNotTheKeyboards)
{
	Start(0, 0);
	int waited = 0, moves = 0;
	RunToStop(waited, moves);
	Board();
	Frame();
	ASSERT_NE(rat->m_nAnim, LvUnderwaterRatAnim::bite);
	Press(PAD_KEY_JUMP);
	InputManager::GetSingletonPtr()->Update();
	// The hero is given an empty set of keys while the keyboard still holds jump, so the two
	// disagree. Only the rat is updated next, because a full frame would let the keyboard reach
	// the hero again.
	Hero()->TakeKeys(KeySnapshot());
	static_cast<CActor*>(rat)->Update(); // as the level updates it
	EXPECT_NE(rat->m_nAnim, LvUnderwaterRatAnim::bite) << "the keyboard's jump is not the rider's";
	Lift(PAD_KEY_JUMP);
	InputManager::GetSingletonPtr()->Update();
	// Now the other way round: the keyboard is released and jump is only in the hero's keys.
	Hero()->TakeKeys(KeySnapshot(GAME_KEY_JUMP, GAME_KEY_JUMP, 0));
	static_cast<CActor*>(rat)->Update(); // as the level updates it
	EXPECT_EQ(rat->m_nAnim, LvUnderwaterRatAnim::bite);
}
