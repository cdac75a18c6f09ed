// A test-built level holding the common objects, run through from the
// hero's start to its far end on the 16 ms step, headless.
#include "CommonObjectsFixture.h"

#include "AI/Common/CArmor.h"
#include "AI/Common/CBalloon.h"
#include "AI/Common/CCheckPoint.h"
#include "AI/Common/CTreasureBox.h"
#include "AI/Hero/WeaponInfo.h"
#include "Common/GameKeys.h"
#include "Game/Save/CSaveState.h"

using commonobjects::CommonObjectsTest;

// Puts the common objects along one floor and lets the hero run past them with the right key held,
// from x 300 to beyond 1850. What he met is then read back from the pickups, the saved checkpoint,
// the suit and the treasure box. It checks that the objects work together in one level; their
// details are tested elsewhere.
TEST_F(CommonObjectsTest, TheHeroRunsThroughALevelOfCommonObjectsToItsEnd)
{
	CSaveState::CleanCheckPointData(-1);
	plan.files.actors.push_back(qm_test::TestActor(32, 10, 900, 250));
	ActorRecord suitRecord = qm_test::TestActor(54, 11, 1000, 400);
	// With -1 the suit is in play from the start and not a reserve one.
	suitRecord.words[CArmor::kWordAttachActor] = -1;
	plan.files.actors.push_back(suitRecord);
	plan.files.actors.push_back(qm_test::TestActor(90, 12, 1100, 500));
	// Scenery on the way: an arrow sign and a rolled-up fan with its mouth.
	plan.files.actors.push_back(qm_test::TestActor(146, 13, 700, 400));
	plan.files.actors.push_back(qm_test::TestActor(112, 14, 1200, 500));
	TriggerRecord box;
	box.type = TriggerRecord::TreasureBox;
	box.id = 1;
	box.left = 1500;
	// The box ends at y 360, above the running hero's head at about 404, so he passes beneath it.
	box.top = 300;
	box.right = 1560;
	box.bottom = 360;
	TriggerRecord mouth;
	mouth.type = TriggerRecord::RollUp;
	mouth.id = 2;
	mouth.left = 1150;
	mouth.top = 380;
	mouth.right = 1250;
	mouth.bottom = 500;
	plan.files.triggers = {box, mouth};
	// At y 450 the 32 pixel pickups cross the inner part of the hero's box, so running past is
	// enough to collect them.
	plan.files.pickups = {{BONUS_HP_SMALL, 600, 450}, {BONUS_ION, 800, 450}, {BONUS_STAR, 1300, 450}};
	Start();
	// Taken after loading, so that the comparison below counts only what the run adds.
	const int plasma = hero->GetAmmo(WP_PLASMA);

	Press(PAD_KEY_RIGHT);
	int frames = 0;
	// 400 frames are 6.4 seconds, so covering the 1550 pixels in time needs about 242 a second.
	while (hero->GetX() < 1850.f && frames++ < 400)
		DrawnFrame();
	Lift(PAD_KEY_RIGHT);
	EXPECT_LT(frames, 400) << "the hero reaches the far end";
	EXPECT_FLOAT_EQ(hero->GetY(), commonobjects::kFloorY)
	    << "walking through the fan's mouth launches nobody";

	const std::vector<stBonus>& pickups = level->GetBonusManager()->GetBonuses();
	EXPECT_EQ(pickups[0].bActive, 0);
	EXPECT_EQ(pickups[1].bActive, 0);
	EXPECT_EQ(pickups[2].bActive, 1) << "a star stays";
	EXPECT_EQ(hero->GetAmmo(WP_PLASMA), plasma + 1);
	EXPECT_TRUE(CSaveState::IsCheckPointActivated(12, 0));
	CArmor* suit = Find<CArmor>();
	ASSERT_TRUE(suit);
	EXPECT_FLOAT_EQ(suit->GetY(), commonobjects::kFloorY) << "the suit fell onto the floor";
	ASSERT_TRUE(FindTrigger<CTreasureBox>());
	EXPECT_EQ(FindTrigger<CTreasureBox>()->GetPutOutCount(), 0) << "nobody whipped it";
}
