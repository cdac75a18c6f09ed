// The treasure box on a test-built level: a whip strike shakes out one
// pickup, an empty box calls out an enemy, and a shaken-out pickup lasts
// five seconds.
#include "CommonObjectsFixture.h"

#include "AI/Common/CBonusActor.h"
#include "AI/Common/CTreasureBox.h"
#include "BankFixture.h"
#include "Game/LevelData/ActorClassTable.h"

namespace
{
using commonobjects::CommonObjectsTest;

TriggerRecord BoxRecord(int left, int top, int right, int bottom)
{
	TriggerRecord r;
	r.type = TriggerRecord::TreasureBox;
	r.id = 7;
	r.left = left;
	r.top = top;
	r.right = right;
	r.bottom = bottom;
	return r;
}

class TreasureBoxTest : public CommonObjectsTest
{
protected:
	// The hero's own frames: 0 strikes (rect 1 reaches 200 ahead), 1 does not.
	void GiveHeroAWhip()
	{
		// With the hero at (300, 500) facing right, rect 1 covers x 300 to 500 and y 420 to 460,
		// which reaches the box that the strike test puts at x 400 to 460, y 420 to 480. His body,
		// rect 0, ends at 324 and does not touch it.
		const std::string m = "image p_strike.png\nmodule m 0 0 0 48 96\n"
		                      "frame -\n  piece m -24 -96\n  rect -24 -96 24 0\n  rect 0 -80 200 -40\n"
		                      "frame -\n  piece m -24 -96\n  rect -24 -96 24 0\n";
		bankfixture::WriteBank("data/2d/strike.celpack", m, 48, 96);
		bankfixture::WritePng("data/2d/p_strike.png", 48, 96);
		ASSERT_TRUE(static_cast<AnimObject2D*>(hero)->Load("data/2d/strike.celpack"));
		// Starts with the whip in, so that the first strike of a test is seen as a new one.
		Strike(false);
	}
	void Strike(bool out) { static_cast<AnimObject2D*>(hero)->SetCurrentFrameID(out ? 0 : 1); }
};
} // namespace

TEST_F(TreasureBoxTest, OneStrikeShakesOutOneTreasureHowEverLongTheWhipStaysOut)
{
	plan.files.triggers = {BoxRecord(400, 420, 460, 480)};
	Start();
	GiveHeroAWhip();
	auto* box = FindTrigger<CTreasureBox>();
	ASSERT_TRUE(box);
	Strike(true);
	for (int i = 0; i < 4; ++i)
		Frame();
	EXPECT_EQ(box->GetPutOutCount(), 1);
	Strike(false);
	// The box has to be updated once with the whip in. Without this frame the two calls would
	// cancel out, and it would see one long strike.
	Frame();
	Strike(true);
	Frame();
	EXPECT_EQ(box->GetPutOutCount(), 2);
	ASSERT_EQ(box->GetTreasures().size(), 2u);
	for (const auto& t : box->GetTreasures())
	{
		EXPECT_GE(int(t->GetBonusType()), 0);
		EXPECT_LE(int(t->GetBonusType()), 5);
	}
}

TEST_F(TreasureBoxTest, TheSixthStrikeOfOnePlayerCallsOutAShadowBelowLeftOfTheCentre)
{
	Start();
	std::vector<ActorRecord> spawned;
	// Built outside the level's triggers, with a callback that collects the records of called-out
	// enemies instead of creating them. The box's centre is (1050, 250).
	CTreasureBox box(BoxRecord(1000, 200, 1100, 300), *level->GetBonusManager(),
	                 [&](const ActorRecord& r) { spawned.push_back(r); });
	box.SetLevel(level);
	for (int i = 0; i < 5; ++i)
		box.PutOutTreasure();
	EXPECT_TRUE(spawned.empty());
	EXPECT_EQ(box.GetTreasures().size(), 5u);
	box.PutOutTreasure();
	// A seventh call shows that an emptied box calls out an enemy each time, while its pickups
	// stay at five.
	box.PutOutTreasure();
	ASSERT_EQ(spawned.size(), 2u);
	const ActorRecord& r = spawned[0];
	EXPECT_STREQ(ActorClassTable::GetName(r.words[ActorRecord::CLASS_ID]), "CShadow");
	EXPECT_EQ(r.words[ActorRecord::POSX], 1050 - 150);
	EXPECT_EQ(r.words[ActorRecord::POSY], 250 + 100);
	EXPECT_EQ(r.words[ActorRecord::EX_FLAGS], 0);
	EXPECT_EQ(r.words[ActorRecord::HP_ID], 100);
	EXPECT_EQ(r.words[ActorRecord::LEVEL], -1);
	EXPECT_EQ(box.GetTreasures().size(), 5u);
}

TEST_F(TreasureBoxTest, AShakenOutPickupFallsToTheGroundAndVanishesAfter5000Ms)
{
	Start();
	// No spawn callback is needed here: a single pickup is put out, and enemies come after the
	// fifth.
	CTreasureBox box(BoxRecord(1000, 300, 1100, 400), *level->GetBonusManager(), nullptr);
	box.SetLevel(level);
	box.PutOutTreasure();
	ASSERT_EQ(box.GetTreasures().size(), 1u);
	CBonusActor& t = *box.GetTreasures()[0];
	ASSERT_NE(t.GetBonus(), nullptr);
	EXPECT_EQ(t.GetBonus()->bActive, 1);
	// 312 frames make 4992 ms.
	for (int i = 0; i < 312; ++i)
	{
		Frame();
		// The level does not know this box, so the test updates it by hand after each frame.
		box.Update();
	}
	EXPECT_FLOAT_EQ(t.GetY(), commonobjects::kFloorY) << "rests on the floor";
	EXPECT_EQ(t.GetBonus()->bActive, 1);
	// The 313th frame brings the time to 5008 ms, the first step past the 5000 ms limit.
	Frame();
	box.Update();
	EXPECT_EQ(t.GetBonus()->bActive, 0);

	// A level reset drops the record under the actor, which then keeps off it.
	level->GetBonusManager()->Reset();
	EXPECT_EQ(t.GetBonus(), nullptr);
	Frame();
	box.Update();
}
