// The trigger kinds in a test-built level: built by type from the trigger
// file with their own elements, written back whole, and acting on the hero
// and the level (level end, checkpoint, climb-up side and facing, camera
// locks).
#include "TriggerLevelFixture.h"

#include "AI/Common/CTreasureBox.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormStateInit.h"
#include "AI/Trigger/CTriggerBoss.h"
#include "AI/Trigger/CTriggerCameraLock.h"
#include "AI/Trigger/CTriggerCheckPoint.h"
#include "AI/Trigger/CTriggerClimbUp.h"
#include "AI/Trigger/CTriggerFlyingCow.h"
#include "AI/Trigger/CTriggerLevelEnd.h"
#include "AI/Trigger/CTriggerPosition.h"
#include "AI/Trigger/CTriggerRollUp.h"
#include "AI/Trigger/CTriggerSuperJump.h"
#include "AI/Trigger/CTriggerSwing.h"
#include "AI/Trigger/CTriggerTransfer.h"
#include "AI/Trigger/CTriggerVehicleExit.h"
#include "Game/CCurrentLevel.h"
#include "Game/Save/CSaveState.h"
#include "io/IFileSystem.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>
#include <fstream>
#include <sstream>

using triggertest::Trigger;
using triggertest::TriggerLevelTest;
using Elem = TriggerRecord::Element;

namespace
{
// At 46 characters, a name cut to 32 on its way through the file would no longer match its table
// entry.
const std::string kLongName = "aLevelWhoseNameRunsWellPastThirtyTwoCharacters";

// A level's number is its place in this table: "testLevel" is 0 and the one played, "second" is 1
// and kLongName is 2. The transfer and level-end tests below expect these numbers.
std::vector<qm_test::TestLevelEntry> ThreeLevels()
{
	return {qm_test::LevelEntry("testLevel"), qm_test::LevelEntry("second"), qm_test::LevelEntry(kLongName)};
}
} // namespace

TEST_F(TriggerLevelTest, EachTypeBuildsItsKindFromItsOwnElements)
{
	// The ids run from 1 to 16 in list order, so the trigger at index i must carry id i + 1. The
	// second climb-up, camera lock and transfer hold texts that match nothing, to show what a
	// trigger keeps or falls back to then.
	Start({Trigger(TriggerRecord::ClimbUp, 1, 0, 0, 10, 10, {Elem{L"climbdir", {{L"data", L"false"}}}}),
	       Trigger(TriggerRecord::ClimbUp, 2, 0, 0, 10, 10, {Elem{L"climbdir", {{L"data", L"yes"}}}}),
	       Trigger(TriggerRecord::CameraLock, 3, 0, 0, 10, 10,
	               {Elem{L"lock", {{L"dir", L"left"}, {L"type", L"locker"}}}}),
	       Trigger(TriggerRecord::CameraLock, 4, 0, 0, 10, 10,
	               {Elem{L"lock", {{L"dir", L"aside"}, {L"type", L"x"}}}}),
	       Trigger(TriggerRecord::Swing, 5, 0, 0, 10, 10, {Elem{L"Param", {{L"param", L"1"}}}}),
	       Trigger(TriggerRecord::Transfer, 6, 0, 0, 10, 10,
	               {Elem{L"transferparam",
	                     {{L"id", L"second"}, {L"x", L"640.9"}, {L"y", L"200"}, {L"time", L"500"}}}}),
	       Trigger(TriggerRecord::Transfer, 7, 0, 0, 10, 10, {Elem{L"transferparam", {{L"id", L"nowhere"}}}}),
	       Trigger(TriggerRecord::Boss, 8, 0, 0, 10, 10,
	               {Elem{L"bossid",
	                     {{L"data", L"7"},
	                      {L"warning", L"1"},
	                      {L"textid", L"2"},
	                      {L"type", L"2"},
	                      {L"reactivate", L"1"}}},
	                Elem{L"delaytime", {{L"data", L"300"}, {L"multiPlayerTrigger", L"1"}}}}),
	       Trigger(TriggerRecord::CheckPoint, 9, 0, 0, 10, 10, {Elem{L"index", {{L"data", L"4"}}}}),
	       Trigger(TriggerRecord::SuperJump, 10, 0, 0, 10, 10, {Elem{L"JumpParam", {{L"speed", L"-2000"}}}}),
	       Trigger(TriggerRecord::Position, 11, 0, 0, 10, 10),
	       Trigger(TriggerRecord::LevelEnd, 12, 0, 0, 10, 10),
	       Trigger(TriggerRecord::RollUp, 13, 0, 0, 10, 10, {Elem{L"JumpParam", {{L"speed", L"-1500"}}}}),
	       Trigger(TriggerRecord::TreasureBox, 14, 0, 0, 10, 10),
	       Trigger(TriggerRecord::VehicleExit, 15, 0, 0, 10, 10),
	       Trigger(TriggerRecord::FlyingCow, 16, 0, 0, 10, 10)},
	      ThreeLevels());
	// The count is asserted first because the loop and the checks below index the list directly.
	ASSERT_EQ(level->GetTriggers().size(), 16u);
	for (std::size_t i = 0; i < 16; ++i)
		EXPECT_EQ(level->GetTriggers()[i]->GetId(), int(i) + 1);

	EXPECT_FALSE(TriggerAt<CTriggerClimbUp>(0)->IsFromLeft());
	EXPECT_FALSE(TriggerAt<CTriggerClimbUp>(1)->IsFromLeft()) << "anything but \"true\" is false";
	EXPECT_EQ(TriggerAt<CTriggerCameraLock>(2)->GetLockDirection(), CTriggerCameraLock::LOCK_LEFT);
	EXPECT_EQ(TriggerAt<CTriggerCameraLock>(2)->GetLockType(), CTriggerCameraLock::LOCK_LOCKER);
	// Neither "aside" nor "x" is a known word, so direction 0 and the blocker type are what the
	// trigger was built with.
	EXPECT_EQ(TriggerAt<CTriggerCameraLock>(3)->GetLockDirection(), 0) << "unknown texts change nothing";
	EXPECT_EQ(TriggerAt<CTriggerCameraLock>(3)->GetLockType(), CTriggerCameraLock::LOCK_BLOCKER);
	EXPECT_EQ(TriggerAt<CTriggerSwing>(4)->GetParam(), 1);
	const CTriggerTransfer* transfer = TriggerAt<CTriggerTransfer>(5);
	ASSERT_TRUE(transfer);
	EXPECT_EQ(transfer->GetDestLevel(), 1);
	// The text is "640.9": the fraction is dropped, not rounded up to 641.
	EXPECT_EQ(transfer->GetDestX(), 640);
	EXPECT_EQ(transfer->GetDestY(), 200);
	EXPECT_EQ(transfer->GetTime(), 500);
	// The number 1 is also that of "second" in this table, but here it comes from the fallback, as
	// no entry is called "nowhere".
	EXPECT_EQ(TriggerAt<CTriggerTransfer>(6)->GetDestLevel(), 1) << "an unknown name sends to level 1";
	const CTriggerBoss* boss = TriggerAt<CTriggerBoss>(7);
	ASSERT_TRUE(boss);
	EXPECT_EQ(boss->GetBossId(), 7);
	EXPECT_TRUE(boss->IsWarning());
	EXPECT_EQ(boss->GetTextId(), 2);
	EXPECT_EQ(boss->GetMode(), CTriggerBoss::kModeStrike);
	EXPECT_TRUE(boss->IsReactivating());
	EXPECT_EQ(boss->GetDelayTime(), 300);
	EXPECT_TRUE(boss->IsMultiPlayer());
	EXPECT_EQ(TriggerAt<CTriggerCheckPoint>(8)->GetIndex(), 4);
	EXPECT_EQ(TriggerAt<CTriggerSuperJump>(9)->GetSpeed(), -2000);
	// These two carry no elements to compare. TriggerAt casts to the class asked for and gives
	// null for another one, so a non-null result is the whole check.
	EXPECT_TRUE(TriggerAt<CTriggerPosition>(10));
	EXPECT_TRUE(TriggerAt<CTriggerLevelEnd>(11));
	ASSERT_TRUE(TriggerAt<CTriggerRollUp>(12));
	EXPECT_EQ(TriggerAt<CTriggerRollUp>(12)->GetSpeed(), -1500);
	// Roll-up takes its speed from the same JumpParam element as super jump, so the type tag is
	// checked as well as the class.
	EXPECT_EQ(level->GetTriggers()[12]->GetTypeTag(), TriggerRecord::RollUp);
	ASSERT_TRUE(TriggerAt<CTreasureBox>(13));
	EXPECT_EQ(level->GetTriggers()[13]->GetTypeTag(), TriggerRecord::TreasureBox);
	ASSERT_TRUE(TriggerAt<CTriggerVehicleExit>(14));
	EXPECT_EQ(level->GetTriggers()[14]->GetTypeTag(), TriggerRecord::VehicleExit);
	ASSERT_TRUE(TriggerAt<CTriggerFlyingCow>(15));
	EXPECT_EQ(level->GetTriggers()[15]->GetTypeTag(), TriggerRecord::FlyingCow);
}

TEST_F(TriggerLevelTest, ATransferWritesItsDestinationNameWholeAndReadsItBack)
{
	// The level table must be loaded for this test: the file holds the destination's name, and
	// both saving and loading have to match it with a number.
	Start({Trigger(TriggerRecord::Transfer, 1, 0, 0, 10, 10)}, ThreeLevels());
	CTriggerTransfer* saved = TriggerAt<CTriggerTransfer>(0);
	ASSERT_TRUE(saved);
	saved->SetDestLevel(2);
	saved->SetDest(1200, 300);
	saved->SetTime(700);
	zov::io::IFileSystem* fs = m_device->getFileSystem();
	zov::io::IXMLWriter* w = fs->createXMLWriter("transfer.xml");
	ASSERT_NE(w, nullptr);
	w->writeXMLHeader();
	w->writeElement(L"Trigger", false);
	saved->Save(w);
	w->writeClosingTag(L"Trigger");
	// Dropping the writer finishes the file, which has to happen before the reader opens it by the
	// same name.
	w->drop();

	zov::io::IXMLReader* r = fs->createXMLReader("transfer.xml");
	ASSERT_NE(r, nullptr);
	CTriggerTransfer loaded({});
	// Load takes one child element at a time from the reader's current position. The enclosing
	// Trigger element is passed over, as it is only the wrapper written above.
	while (r->read())
		if (r->getNodeType() == zov::io::EXN_ELEMENT && std::wcscmp(r->getNodeName(), L"Trigger") != 0)
			loaded.Load(r);
	r->drop();
	// A shortened name would match no entry and fall back to 1, so 2 can only come from the full
	// name.
	EXPECT_EQ(loaded.GetDestLevel(), 2) << "the name came back whole";
	EXPECT_EQ(loaded.GetDestX(), 1200);
	EXPECT_EQ(loaded.GetDestY(), 300);
	EXPECT_EQ(loaded.GetTime(), 700);
	EXPECT_EQ(loaded.GetId(), 1);
}

TEST_F(TriggerLevelTest, TheLevelEndsTowardTheNextLevelOnceTheHeroStandsInTheEnd)
{
	// In free fall too he flies off before the level ends.
	for (const bool freeFall : {false, true})
	{
		SCOPED_TRACE(freeFall);
		Start({Trigger(TriggerRecord::LevelEnd, 1, 600, 300, 700, 560)}, ThreeLevels());
		if (freeFall)
		{
			// The type is changed after the level has started, so the hero is put through his
			// initial state again with the new type in place.
			level->GetWorld().Course().type = LEVEL_TYPE_FALL;
			hero->ChangeState(CWormStateInit::GetSingletonPtr());
		}
		Press(PAD_KEY_RIGHT);
		int frames = 0;
		// Level 0 is being played, so the next one is 1. On foot the box's right edge starts at
		// 324 and has 276 px to go, about 39 frames at 7.2 px each. The cap of 100 only stops a
		// hero who never arrives from hanging the test.
		while (CCurrentLevel::m_nextLevelId != 1 && frames < 100)
		{
			EXPECT_FALSE(level->IsEnded());
			Frame();
			++frames;
		}
		// The box's right edge (x + 24) passed the trigger's left edge.
		EXPECT_GT(hero->GetX() + 24.f, 600.f);
		// One walking frame covers 7.2 px, so taking it off must put the edge back at or before
		// 600: the trigger acted on the first frame of overlap. An edge at 604.8, for example, was
		// at 597.6 a frame earlier. The extra 0.01 allows for float rounding.
		if (!freeFall)
		{
			EXPECT_LT(hero->GetX() + 24.f - 7.2f, 600.f + 0.01f);
		}
		// Choosing the next level and ending this one are separate steps, with the hero's flight
		// between them.
		EXPECT_FALSE(level->IsEnded());
		// The hero flies away first; then the level ends, won.
		for (frames = 0; !level->IsEnded() && frames < 600; ++frames)
			Frame();
		EXPECT_TRUE(hero->IsFlyAway());
		EXPECT_TRUE(level->IsEnded());
		EXPECT_TRUE(level->IsWon());
		// The key is released so that the next pass does not start with it held down.
		Lift(PAD_KEY_RIGHT);
	}
}

TEST_F(TriggerLevelTest, ACheckpointStoresItsIdAndANegativeIdStoresNothing)
{
	for (int id : {5, -3})
	{
		SCOPED_TRACE(id);
		// The box surrounds the hero's start at (300, 500), so a single frame without any input is
		// enough to set it off.
		Start({Trigger(TriggerRecord::CheckPoint, id, 250, 400, 350, 560)});
		Frame();
		EXPECT_EQ(CSaveState::IsCheckPointActivated(id, 0), id >= 0);
		// The save state is static and outlives the level, so a stored checkpoint would otherwise
		// leak into the next pass and into other tests.
		CSaveState::CleanCheckPointData(-1);
	}
}

// The trigger spans x 250 to 350, so its centre is at 300. Marked from the left, it takes a hero
// at 280 facing right, but not one facing left, one at 320, or one exactly on the centre. Marked
// from the right, the rule is mirrored: 320 facing left is taken.
TEST_F(TriggerLevelTest, AClimbUpTakesOnlyAHeroFacingItsCentreFromTheMarkedSide)
{
	const struct
	{
		bool fromLeft;
		float x;
		bool faceRight;
		bool takes;
	} cases[] = {
	    {true, 280.f, true, true},   {true, 280.f, false, false}, {true, 300.f, true, false},
	    {true, 320.f, false, false}, {false, 320.f, false, true}, {false, 280.f, true, false},
	};
	Start({Trigger(TriggerRecord::ClimbUp, 1, 250, 400, 350, 560)});
	CTriggerClimbUp* climb = TriggerAt<CTriggerClimbUp>(0);
	ASSERT_TRUE(climb);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.fromLeft << " " << c.x << " " << c.faceRight);
		climb->SetFromLeft(c.fromLeft);
		hero->SetPosition(c.x, triggertest::kFloorY);
		hero->SetFace2(c.faceRight);
		// A message left from the case before would still be found by GetTrigger, and a refusal
		// would look like a take.
		hero->GetMessages().CleanMsgPool();
		// Only the trigger is updated, not the whole level, so the hero keeps the place and facing
		// set above and the message stays in his pool to be read.
		climb->Update();
		EXPECT_EQ(hero->GetTrigger(0, RQ_MESSAGE_TAG_TRIGGER_CLIMB_UP), c.takes ? climb : nullptr);
	}
}

// The box (1900, 400, 2100, 600) has its centre at (2000, 500) and the view is 480 by 320. A right
// locker therefore spans 2000 - 480 = 1520 to 2000, and an upward one 500 to 500 + 320 = 820. A
// blocker fills just the edge it stops at. Mode 3 goes with both horizontal edges and 12 with both
// vertical ones, while 1 is the right edge alone and 4 the top alone. No direction or an unknown
// type gives mode 0.
TEST(CameraLockTest, BlockersStopAtTheCentreLineAndLockersKeepAViewWideWindow)
{
	using L = CTriggerCameraLock;
	const struct
	{
		int type, dir, mode;
		zov::core::rect<float> lock;
	} cases[] = {
	    {L::LOCK_LOCKER, L::LOCK_RIGHT, 3, {1520.f, 0.f, 2000.f, 0.f}},
	    {L::LOCK_LOCKER, L::LOCK_LEFT, 3, {2000.f, 0.f, 2480.f, 0.f}},
	    {L::LOCK_LOCKER, L::LOCK_DOWN, 12, {0.f, 180.f, 0.f, 500.f}},
	    {L::LOCK_LOCKER, L::LOCK_UP, 12, {0.f, 500.f, 0.f, 820.f}},
	    {L::LOCK_BLOCKER, L::LOCK_RIGHT, 1, {0.f, 0.f, 2000.f, 0.f}},
	    {L::LOCK_BLOCKER, L::LOCK_UP, 4, {0.f, 500.f, 0.f, 0.f}},
	    {L::LOCK_BLOCKER, 0, 0, {}},
	    {7, L::LOCK_RIGHT, 0, {}},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.type << " " << c.dir);
		L trigger({1900, 400, 2100, 600});
		trigger.SetLockType(c.type);
		trigger.SetLockDirection(c.dir);
		// The rectangle starts filled with ones, so the cases without a lock prove that LockFor
		// clears it rather than leaving it untouched.
		zov::core::rect<float> lock(1.f, 1.f, 1.f, 1.f);
		EXPECT_EQ(trigger.LockFor(480.f, 320.f, lock), c.mode);
		EXPECT_EQ(lock, c.lock);
	}
}
