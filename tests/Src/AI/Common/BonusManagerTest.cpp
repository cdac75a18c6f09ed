// Pickups on a test-built level: what each kind gives the hero, where the
// hero's box collects them, the dynamic records' handles and the manager's
// own clean-up.
#include "CommonObjectsFixture.h"

#include "AI/Hero/WeaponInfo.h"
#include "Game/Game.h"

namespace
{
using commonobjects::CommonObjectsTest;

// The test bank's pickup frames are 32 x 32 with their origin at the top left;
// the hero's box is (276, 404)-(324, 500), its inner part (285, 423)-(315, 481).
constexpr int kInnerX = 290, kInnerY = 440;

// Tests two sorts of pickup record side by side: the static list, addressed by index, and the
// dynamic records, addressed by handle. Most tests use the level's own manager through Bonuses,
// which is valid only after Start. One builds a separate manager to follow it from Init to
// Release.
class BonusManagerTest : public CommonObjectsTest
{
protected:
	BonusManager& Bonuses() { return *level->GetBonusManager(); }
};
} // namespace

TEST_F(BonusManagerTest, EachKindGivesTheHeroItsPickupOnce)
{
	Start();
	struct Case
	{
		int kind;
		int hp, heal, lives, gun, plasma;
		int wantHeal, wantLives, wantGun, wantPlasma;
		bool stays;
	};
	// A small heal is a flat 40, while the full one fills the gap to 500: 120 + 380. A plasma
	// count below zero goes to 0 rather than up by one, so -3 gives 0 but 2 gives 3. The missile
	// is used up without changing these four values, and the last two kinds stay where they are.
	const Case cases[] = {
	    {BONUS_HP_SMALL, 100, 0, 3, 10, 0, 40, 3, 10, 0, false},
	    {BONUS_HP_FULL, 120, 0, 3, 10, 0, 380, 3, 10, 0, false},
	    {BONUS_LIFE, 100, 0, 3, 10, 0, 0, 4, 10, 0, false},
	    {BONUS_BULLET, 100, 0, 3, 10, 0, 0, 3, 10 + CWeaponInfo::BONUS_REFILL_UNITS, 0, false},
	    {BONUS_ION, 100, 0, 3, 10, -3, 0, 3, 10, 0, false},
	    {BONUS_ION, 100, 0, 3, 10, 2, 0, 3, 10, 3, false},
	    {BONUS_MISSILE, 100, 0, 3, 10, 0, 0, 3, 10, 0, false},
	    {BONUS_STAR, 100, 0, 3, 10, 0, 0, 3, 10, 0, true},
	    {BONUS_ELECT_HOOT, 100, 0, 3, 10, 0, 0, 3, 10, 0, true},
	};
	for (const Case& c : cases)
	{
		// The hero is shared by all cases, so everything a pickup may change is set again first.
		hero->SetHP(c.hp);
		hero->SetHeal(c.heal);
		hero->SetLives(c.lives);
		hero->SetAmmo(WP_SHOOT, c.gun);
		hero->SetAmmo(WP_PLASMA, c.plasma);
		// The record is a local one outside the manager's lists; BonusAction clears its active
		// flag through the reference.
		stBonus b{c.kind, kInnerX, kInnerY, 1};
		Bonuses().BonusAction(b, hero, false);
		EXPECT_EQ(hero->GetHealPending(), c.wantHeal) << c.kind;
		EXPECT_EQ(hero->GetLives(), c.wantLives) << c.kind;
		EXPECT_EQ(hero->GetAmmo(WP_SHOOT), c.wantGun) << c.kind;
		EXPECT_EQ(hero->GetAmmo(WP_PLASMA), c.wantPlasma) << c.kind;
		EXPECT_EQ(b.bActive, c.stays ? 1 : 0) << c.kind;
	}
}

TEST_F(BonusManagerTest, OnlyTheInnerPartOfTheHeroBoxCollectsAndOddKindsNever)
{
	// Boxes of 32: one inside the inner part, one reaching only the outer
	// fifth on the left (x 250..282), and kinds outside 0-8.
	plan.files.pickups = {{BONUS_HP_SMALL, kInnerX, kInnerY},
	                      {BONUS_HP_SMALL, 250, kInnerY},
	                      {9, kInnerX, kInnerY},
	                      {-1, kInnerX, kInnerY}};
	// Start already runs frames with the hero standing at his place, so the collecting is over
	// when it returns.
	Start();
	const std::vector<stBonus>& b = Bonuses().GetBonuses();
	ASSERT_EQ(b.size(), 4u);
	EXPECT_EQ(b[0].bActive, 0) << "touched by the inner box";
	// Its right edge, 282, is past the hero's outer edge at 276 but short of the inner one at 285.
	EXPECT_EQ(b[1].bActive, 1) << "only the outer fifth";
	EXPECT_EQ(b[2].bActive, 1);
	EXPECT_EQ(b[3].bActive, 1);
	EXPECT_TRUE(Bonuses().GetColBoxInWorld(b[3]).getArea() == 0) << "no box for a kind without a sprite";

	Bonuses().Reset();
	// Read before another frame runs, as the hero still stands there and could collect it again.
	EXPECT_EQ(Bonuses().GetBonuses()[0].bActive, 1) << "a reset brings it back";
}

TEST_F(BonusManagerTest, DynamicHandlesSurviveOtherReleasesAndGoStaleOnReset)
{
	Start();
	BonusManager& m = Bonuses();
	const int a = m.AddDynamicBonus({BONUS_ION, 10, 20, 1});
	const int b = m.AddDynamicBonus({BONUS_LIFE, 30, 40, 1});
	m.ReleaseDynamicBonus(a);
	// Releasing the same handle twice must be harmless and must not hit the record that is still
	// alive.
	m.ReleaseDynamicBonus(a);
	EXPECT_EQ(m.GetDynamicBonus(a), nullptr);
	ASSERT_NE(m.GetDynamicBonus(b), nullptr);
	EXPECT_EQ(m.GetDynamicBonus(b)->nType, BONUS_LIFE);
	EXPECT_EQ(m.GetDynamicBonus(b)->nX, 30);

	m.Reset();
	EXPECT_EQ(m.GetDynamicBonus(b), nullptr);
	// The list is empty again after the reset, yet the new record gets a new handle. A holder of
	// the old one therefore finds null and not somebody else's pickup.
	const int c = m.AddDynamicBonus({BONUS_ION, 0, 0, 1});
	EXPECT_NE(c, b) << "handles are never reused";
	EXPECT_EQ(m.GetDynamicBonus(b), nullptr);
}

TEST_F(BonusManagerTest, StaticListEditingAndReleaseBeforeDestruction)
{
	BonusManager m;
	m.SetLevel(level);
	ASSERT_FALSE(m.Init()) << "no pickup bank yet";
	Start();
	// A failed Init can simply be repeated once the bank exists.
	ASSERT_TRUE(m.Init());
	EXPECT_EQ(m.Add({BONUS_LIFE, 100, 100, 1}), 0);
	EXPECT_EQ(m.Add({BONUS_ION, 200, 100, 1}), 1);
	// The match is on kind and place: the record was added with flag 1 and is found with 0.
	EXPECT_EQ(m.Find(stBonus{BONUS_ION, 200, 100, 0}), 1);
	// The box runs from (200, 100) to (232, 132), so this is its far corner and x 233 is just
	// outside.
	EXPECT_EQ(m.Find(232, 132), 1) << "edges included";
	EXPECT_EQ(m.Find(233, 100), -1);
	// Indexes outside the list are ignored, on either side.
	m.Del(5);
	m.Del(-1);
	EXPECT_EQ(m.GetBonuses().size(), 2u);
	m.Del(0);
	// Deleting index 0 moves the later records down, so the ion bonus is now 0 instead of 1.
	// Indexes kept from before a deletion are stale.
	EXPECT_EQ(m.Find(200, 100), 0);
	m.Release();
	EXPECT_TRUE(m.GetBonuses().empty());
	// The destructor releases again: nothing is freed twice.
}

TEST_F(BonusManagerTest, TheEditorsPickupToolSelectsTheRecordUnderThePointerAcrossBothLists)
{
	plan.files.pickups = {{BONUS_STAR, 700, 300}};
	Start();
	BonusManager& m = Bonuses();
	const int handle = m.AddDynamicBonus({BONUS_ION, 900, 300, 1});
	const zov::core::rect<float> view = level->GetCameraRect();
	// Turns a world point into a cursor position by subtracting the camera's top left corner, then
	// runs a frame so that the tool sees the pointer. The view is read once, so the camera must
	// not move during the test.
	auto pointAt = [&](int x, int y)
	{
		mouse->SetCursor(x - int(view.getCenter().X - LOGIC_SCREEN_WIDTH / 2),
		                 y - int(view.getCenter().Y - LOGIC_SCREEN_HEIGHT / 2));
		Frame();
	};
	pointAt(710, 310);
	EXPECT_EQ(m.GetEditSelection(), nullptr) << "the tool is off";

	m.SetEditMode(true);
	pointAt(710, 310);
	EXPECT_EQ(m.GetEditSelected(), 0);
	ASSERT_NE(m.GetEditSelection(), nullptr);
	EXPECT_EQ(m.GetEditSelection()->nType, BONUS_STAR);
	DrawnFrame();

	// Past the static list the index names the dynamic records.
	m.SetEditSelected(1);
	// There is one static record, so index 1 is the first dynamic one and index 2 is past both
	// lists.
	EXPECT_EQ(m.GetEditSelection(), m.GetDynamicBonus(handle));
	m.SetEditSelected(2);
	EXPECT_EQ(m.GetEditSelection(), nullptr);
	pointAt(100, 100);
	EXPECT_EQ(m.GetEditSelected(), -1);
	EXPECT_EQ(m.GetEditSelection(), nullptr);
	m.SetEditMode(false);
}
