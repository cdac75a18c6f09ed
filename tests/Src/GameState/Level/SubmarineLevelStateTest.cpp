// The submarine on the running level state: its air on the HUD from the
// boarding to the crash, the crash that restarts the level, and the exit
// area that lets the crew off.
#include "../../AI/Underwater/SubmarineFixture.h"
#include "ActorLevelStateFixture.h"

#include "AI/Underwater/CSubmarine.h"
#include "AI/Underwater/CSubmarineStates.h"
#include "Common/IPhonePad.h"
#include "GameState/Hud/UInterface.h"

#include <vector>

using underwater_test::kSubX;
using underwater_test::kSubY;

namespace
{
// Plays the submarine's voyage on the level state, from boarding to each of its ends: the air
// running out, a broken hull and an exit area. Each test starts the level, boards the hero, and
// steps frames while reading the submarine's state, the hero's link to it and the HUD. Boarding
// has to come first, since an empty submarine does not set off. The loss of the crew and the
// level's reset follow the crash some frames later, so they are awaited in loops with a frame
// limit.
class SubmarineTest : public underwater_test::SubmarineTestOn<qm_test::ActorLevelTest>
{
};
} // namespace

TEST_F(SubmarineTest, TheHeroJumpsInAndItLeavesWithHimOnTheHudWithSixtySeconds)
{
	Start();
	EXPECT_TRUE(sub->IsAvailable());
	Frames(5);
	EXPECT_FALSE(Moving()) << "no crew, no voyage";
	Board(Hero());
	ASSERT_TRUE(Moving());
	EXPECT_EQ(sub->GetRider(0), Hero());
	EXPECT_EQ(Hero()->m_pLinkActor, sub);
	EXPECT_FALSE(sub->IsAvailable()) << "taken";
	EXPECT_TRUE(level->GetHud(0)->IsShowingOxygen(sub));
	EXPECT_EQ(sub->GetRemainingTimeInt(), 60);
	if (IPhonePad* pad = level->GetPad())
		EXPECT_EQ(pad->GetButtonMode(), BUTTON_MODE_RIDE_B);
	Frame();
	EXPECT_FLOAT_EQ(Hero()->GetX(), sub->GetX());
	EXPECT_FLOAT_EQ(Hero()->GetY(), sub->GetY() - 40.f) << "the hero stands 40 px above the keel";
}

TEST_F(SubmarineTest, TheAirCountsDownOnTheHudAndItsEndCrashesTheCrewAndRestartsTheLevel)
{
	Start();
	Board(Hero());
	// Move frame 1 is behind: the HUD shows 60 up to frame 62, 59 from 63.
	Frames(61);
	// Frame 62 leaves 60000 - 62 * 16 = 59008 ms and frame 63 leaves 58992, so the seconds are
	// rounded up: 60 turns to 59 once a full second has gone.
	EXPECT_EQ(sub->GetRemainingTimeInt(), 60);
	Frame();
	EXPECT_EQ(sub->GetRemainingTimeInt(), 59);
	// 63 frames are behind, so this ends on frame 3750, when 3750 * 16 = 60000 ms have gone and
	// the air is exactly 0. That still counts as sailing: the next frame takes it below 0, and the
	// one after brings the crash.
	Frames(3750 - 63);
	EXPECT_FLOAT_EQ(sub->GetAirMs(), 0.f);
	EXPECT_TRUE(Moving());
	EXPECT_EQ(sub->GetRemainingTimeInt(), 0);
	Frame();
	EXPECT_LT(sub->GetAirMs(), 0.f);
	EXPECT_TRUE(Moving()) << "air below 0 in frame 3751";
	Frame();
	ASSERT_EQ(sub->m_pCurrentState, CSubmarineDead::GetSingletonPtr());
	EXPECT_FALSE(level->GetHud(0)->IsShowingOxygen(sub));
	EXPECT_EQ(Hero()->m_pLinkActor, sub) << "the crew stays aboard while it crashes";
	EXPECT_FALSE(level->GetHud(0)->IsShowingOxygen(sub));
	EXPECT_EQ(Hero()->m_pLinkActor, sub) << "the crew stays aboard while it crashes";
	for (int i = 0; i < 60 && !CrewLost(); ++i)
		Frame();
	EXPECT_TRUE(CrewLost()) << "the crew goes down with it";
	for (int i = 0; i < 5 && !level->IsResetPending(); ++i)
		Frame();
	EXPECT_TRUE(level->IsResetPending());
}

TEST_F(SubmarineTest, ABrokenHullCrashesItTooAndTheCrewIsSeenToDieInIt)
{
	Start();
	Board(Hero());
	sub->SetHP(0);
	Frame();
	ASSERT_EQ(sub->m_pCurrentState, CSubmarineDead::GetSingletonPtr());
	EXPECT_FALSE(CrewLost()) << "not before the crash has played";
	int seen = 0;
	for (int i = 0; i < 60 && !CrewLost(); ++i)
	{
		// Read before the frame is stepped, so each count is of a moment when the crew is not yet
		// lost.
		seen += Hero()->m_bVisible && Riding(Hero());
		Frame();
	}
	EXPECT_GT(seen, 10) << "he is seen in the cracking hull";
	EXPECT_TRUE(CrewLost());
	EXPECT_TRUE(Hero()->IsDieAnimNeeded()) << "his death plays where the hull broke";
	EXPECT_TRUE(sub->m_bVisible && sub->IsActive() && !sub->IsRemoved()) << "the broken hull stays in sight";
	for (int i = 0; i < 5 && !level->IsResetPending(); ++i)
		Frame();
	EXPECT_TRUE(level->IsResetPending());
}

TEST_F(SubmarineTest, AnExitAreaLetsTheCrewOffAndTheSubmarineStaysTaken)
{
	TriggerRecord exit;
	exit.type = TriggerRecord::VehicleExit;
	exit.id = 40;
	// The area reaches 50 to each side of kSubX and 150 up from kSubY, so the few frames allowed
	// below are enough for the submarine to be stopped in it.
	exit.left = kSubX - 50;
	exit.top = kSubY - 150;
	exit.right = kSubX + 50;
	exit.bottom = kSubY;
	// Has to be set before Start, which builds the level with its triggers.
	levelTriggers = {exit};
	Start();
	Board(Hero());
	for (int i = 0; i < 3 && Moving(); ++i)
		Frame();
	EXPECT_EQ(sub->m_pCurrentState, CSubmarineWait::GetSingletonPtr());
	Frame();
	EXPECT_FALSE(Riding(Hero()));
	EXPECT_EQ(Hero()->m_pLinkActor, nullptr);
	EXPECT_EQ(sub->GetTargetWormCount(), 0);
	EXPECT_FALSE(level->GetHud(0)->IsShowingOxygen(sub));
	EXPECT_FALSE(sub->IsAvailable());
	// Brings the hero back in the air 60 above the submarine, where one still free could take him
	// aboard.
	Airborne(Hero(), sub->GetX(), sub->GetY() - 60.f);
	Frames(5);
	EXPECT_FALSE(Riding(Hero())) << "not boarded again";
}
