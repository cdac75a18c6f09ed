// The effects that move their own sprites: thrown tyres under gravity, health
// sprites homing in on a hero, and rising, swaying bubbles.
#include "EffectTestEnv.h"

#include "AI/Effects/CBubblesEffect.h"
#include "AI/Effects/CDogHPBonusEffect.h"
#include "AI/Effects/CTyreEffect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using qm_test::EffectTestEnv;

// Each effect is driven directly here, without the manager: a fixture caches its bank, sets the
// level and loads the effect, in that order, and the tests then alternate Play and Update, mostly
// in 16 ms steps. The tests read positions, velocities and entries back from the effect, and
// change the fake level's area, camera and heroes to steer it. Tyres and health sprites live in a
// sprite pool, whose busy slots this helper counts, while bubbles carry their own active flag.
int BusyCount(CSpritePool& pool)
{
	int n = 0;
	for (int i = 0; i < pool.GetCount(); ++i)
		n += CSpritePool::IsBusy(pool.GetSprite(i)) ? 1 : 0;
	return n;
}

struct TyreTest : ::testing::Test
{
	void SetUp() override
	{
		world.AddBank("data/2d/lv_scrapton/tyres.celpack");
		tyres.SetLevel(&world.level);
		// A fatal failure in SetUp makes gtest skip the test body, so no test plays an effect that
		// did not load.
		ASSERT_TRUE(tyres.LoadEffect());
	}
	EffectTestEnv world;
	CTyreEffect tyres;
};

TEST_F(TyreTest, APlayThrowsTheDrawnNumberOfTyresFromNoneToThree)
{
	bool seen[4] = {};
	for (uint64_t seed = 1; seed < 40; ++seed)
	{
		tyres.ClearAll();
		// Sprites still busy from the previous seed would be added to this seed's count, so every
		// slot is made idle first.
		for (int i = 0; i < CTyreEffect::POOL_SIZE; ++i)
			CSpritePool::Show(tyres.GetPool().GetSprite(i), false);
		// Seeding twice predicts the throw: the first draw modulo 4 is taken here, then the
		// generator is wound back so that Play draws the same number. This holds only while the
		// tyre count is the first thing Play draws.
		Math::SetSeed(seed);
		const int n = Math::Rand() % 4;
		Math::SetSeed(seed);
		tyres.Play(10.f, 20.f, 0.f, 0);
		EXPECT_EQ(BusyCount(tyres.GetPool()), n) << seed;
		seen[n] = true;
	}
	for (int n = 0; n < 4; ++n)
		EXPECT_TRUE(seen[n]) << n;
}

TEST_F(TyreTest, ATyreRisesUnderGravityAndStopsAtTheBottomOfTheLevel)
{
	// One play may throw no tyre at all, so it is repeated until a sprite is busy, with a limit of
	// 100 tries.
	for (int guard = 0; guard < 100 && BusyCount(tyres.GetPool()) == 0; ++guard)
		tyres.Play(0.f, 0.f, 0.f, 0);
	ASSERT_TRUE(tyres.IsPlaying());
	const int slot = 0;
	AnimObject2D& tyre = tyres.GetPool().GetSprite(slot);
	// With the other slots idle, IsPlaying at the end depends on slot 0 alone.
	for (int i = 1; i < CTyreEffect::POOL_SIZE; ++i)
		CSpritePool::Show(tyres.GetPool().GetSprite(i), false);
	tyres.GetVelocity(slot) = {0.f, -990.f};
	tyre.m_fPosX = 300.f;
	tyre.m_fPosY = 0.f;
	tyres.Update(16.f);
	// Negative y is up. The speed changes by 32 in 16 ms, a gravity of 2000 px/s², and the move
	// uses the mean of the old and new speeds: (-990 - 958) / 2 * 0.016 = -15.584.
	EXPECT_FLOAT_EQ(tyres.GetVelocity(slot).Y, -958.f);
	EXPECT_NEAR(tyre.m_fPosY, -15.584f, 1e-4f);
	EXPECT_FLOAT_EQ(tyre.m_fPosX, 300.f);

	// A bottom at 400 lets the tyre rise, turn and fall out within a short run.
	world.level.area.LowerRightCorner.Y = 400.f;
	float last = tyre.m_fPosY;
	int frames = 0;
	while (CSpritePool::IsBusy(tyre) && frames < 1000)
	{
		last = tyre.m_fPosY;
		tyres.Update(16.f);
		++frames;
	}
	EXPECT_LT(last, 400.f);
	// The window is 32 px. Under gravity alone the tyre falls at about 1606 px/s near y = 400,
	// roughly 26 px a step, so its last position before stopping lies inside the window.
	EXPECT_GT(last, 400.f - 1000.f * 0.016f * 2.f) << "it stopped on reaching the bottom, not before";
	EXPECT_FALSE(tyre.m_bVisible);
	EXPECT_FALSE(tyres.IsPlaying());
}

struct BonusTest : ::testing::Test
{
	void SetUp() override
	{
		world.AddBank("data/2d/lv_common/bonus.celpack", qm_test::EffectBankManifest(2));
		bonus.SetLevel(&world.level);
		ASSERT_TRUE(bonus.LoadEffect());
	}
	EffectTestEnv world;
	CDogHPBonusEffect bonus;
};

TEST_F(BonusTest, SpritesHomeInAndHealTheMainPlayerTheyTouchOnce)
{
	// The box centre is (650, 50) and the throw starts at the same height, so the approach is
	// mainly along x.
	CWorm* hero = world.level.AddHero({600, 0, 700, 100});
	bonus.Play(0.f, 50.f, 0.f, hero);
	ASSERT_TRUE(bonus.IsPlaying());
	AnimObject2D& sprite = bonus.GetPool().GetSprite(0);
	float closest = 1e9f;
	int frames = 0;
	while (bonus.IsPlaying() && frames < 2000)
	{
		bonus.Update(16.f);
		const CDogHPBonusEffect::SEntry& e = bonus.GetEntry(0);
		EXPECT_LE(std::fabs(e.ax), 30.f);
		EXPECT_LE(std::fabs(e.ay), 30.f);
		EXPECT_LE(std::fabs(e.vx), 50.f);
		EXPECT_LE(std::fabs(e.vy), 50.f);
		closest = std::min(closest, std::fabs(sprite.m_fPosX - 650.f));
		++frames;
	}
	EXPECT_LT(frames, 2000) << "it reaches the hero";
	// One sprite gives one bonus, and the effect stops once it has been given.
	ASSERT_EQ(world.level.given.size(), 1u);
	EXPECT_EQ(world.level.given[0].kind, CDogHPBonusEffect::BONUS_KIND_HP_SMALL);
	EXPECT_EQ(world.level.given[0].hero, hero);
	// The bonus is reported at the sprite's own position, cut to whole pixels, not at the hero's.
	EXPECT_EQ(world.level.given[0].x, static_cast<int>(sprite.m_fPosX));
	EXPECT_FALSE(sprite.m_bVisible);
	EXPECT_LT(closest, 80.f);
}

TEST_F(BonusTest, EachMainPlayerRunsOnePassOverTheSprites)
{
	CWorm* hero = world.level.AddHero({5000, 0, 5100, 100});
	// The same throw twice: one level with one main player updated twice,
	// another with two main players updated once.
	Math::SetSeed(7);
	bonus.Play(0.f, 0.f, 0.f, hero);
	bonus.Update(16.f);
	bonus.Update(16.f);
	const float onceTwiceX = bonus.GetPool().GetSprite(0).m_fPosX;
	const float onceTwiceVx = bonus.GetEntry(0).vx;

	// ClearAll puts the next slot back to 0, so the second throw lands in the sprite and entry
	// read above.
	bonus.ClearAll();
	// This second main player is neither the target nor near the sprites. It only raises the
	// number of passes in one update to two.
	world.level.AddHero({9000, 9000, 9100, 9100});
	ASSERT_EQ(world.level.GetMainPlayerCount(), 2);
	// The same seed gives the second throw the same random start, so the number of passes is what
	// the comparison measures.
	Math::SetSeed(7);
	bonus.Play(0.f, 0.f, 0.f, hero);
	bonus.GetEntry(0).ay = 0.f;
	bonus.Update(16.f);
	EXPECT_FLOAT_EQ(bonus.GetPool().GetSprite(0).m_fPosX, onceTwiceX);
	EXPECT_FLOAT_EQ(bonus.GetEntry(0).vx, onceTwiceVx);
}

TEST_F(BonusTest, NoHeroNoTargetAndClearAllStopEverything)
{
	bonus.Play(0.f, 0.f, 0.f, nullptr);
	EXPECT_FALSE(bonus.IsPlaying());
	CWorm* hero = world.level.AddHero({600, 0, 700, 100});
	bonus.Play(0.f, 0.f, 0.f, hero);
	bonus.Play(0.f, 0.f, 0.f, hero);
	// Each play with a hero takes one slot, and the refused play without a hero took none.
	EXPECT_EQ(bonus.GetPool().GetNextSlot(), 2);
	bonus.ForgetHero(hero);
	const float x = bonus.GetPool().GetSprite(0).m_fPosX;
	bonus.Update(16.f);
	EXPECT_FLOAT_EQ(bonus.GetPool().GetSprite(0).m_fPosX, x) << "without a target nothing moves";
	bonus.ClearAll();
	EXPECT_FALSE(bonus.IsPlaying());
	EXPECT_EQ(bonus.GetPool().GetNextSlot(), 0);
	EXPECT_EQ(BusyCount(bonus.GetPool()), 0);
}

struct BubbleTest : ::testing::Test
{
	void SetUp() override
	{
		world.AddBank("data/2d/lv_underwater/bubble.celpack");
		bubbles.SetLevel(&world.level);
		ASSERT_TRUE(bubbles.LoadEffect());
	}
	int Active() const
	{
		int n = 0;
		for (int i = 0; i < CBubblesEffect::MAX_BUBBLES; ++i)
			n += bubbles.GetBubble(i).active ? 1 : 0;
		return n;
	}
	EffectTestEnv world;
	CBubblesEffect bubbles;
};

TEST_F(BubbleTest, ThirtyAtMostAndEmittersSpaceThemBy700Ms)
{
	// No update runs between the plays, so none has left and the 31st finds no free bubble. Play
	// itself does not enforce the 700 ms; spacing is up to the caller.
	for (int i = 0; i < 31; ++i)
		bubbles.Play(640.f, 700.f, 0.f, 0);
	EXPECT_EQ(Active(), 30);
	EXPECT_EQ(CBubblesEffect::GetBubbleIntervalTime(), 700);
}

TEST_F(BubbleTest, ABubbleGrowsSwaysBothWaysRisesAndLeavesTheViewWithAMargin)
{
	world.level.view = {0.f, 0.f, 1280.f, 720.f};
	// Starting 5 px from the right edge lets the sway carry the bubble out of the view while it is
	// still within the 80 px margin.
	bubbles.Play(1275.f, 700.f, 0.f, 0);
	const CBubblesEffect::SBubble& b = bubbles.GetBubble(0);
	EXPECT_NEAR(b.scale, 0.f, 1e-6f);
	int signChanges = 0;
	float lastAmplitude = b.amplitude;
	float lastY = b.y;
	int frames = 0;
	while (b.active && frames < 10000)
	{
		bubbles.Update(16.f);
		++frames;
		// A bubble that has just left is not measured, since the bounds below hold for active ones
		// only.
		if (!b.active)
			break;
		EXPECT_GE(b.x, -80.f);
		EXPECT_LE(b.x, 1280.f + 80.f);
		EXPECT_GE(b.y, -80.f);
		EXPECT_LT(b.y, lastY) << "it always rises";
		lastY = b.y;
		if ((b.amplitude > 0.f) != (lastAmplitude > 0.f))
			++signChanges;
		lastAmplitude = b.amplitude;
		// Scale starts at 0.05 and gains 0.13 a second up to 1: at an age of 1000 ms it is 0.18.
		EXPECT_NEAR(b.scale, std::min(1.f, 0.13f * b.age / 1000.f + 0.05f), 1e-5f);
	}
	EXPECT_FALSE(b.active);
	EXPECT_FALSE(bubbles.IsPlaying());
	EXPECT_GE(signChanges, 3) << "the sway turns every cycle";
}

TEST_F(BubbleTest, ScaleReachesOneAfterAbout7308MsAndStays)
{
	world.level.camera = false; // nothing to leave: the bubble lives on
	bubbles.Play(0.f, 0.f, 0.f, 0);
	// 0.05 + 0.13 * 7.3 = 0.999, just short of full size. The next 8 ms bring it to 1.00004, which
	// is capped at 1.
	bubbles.Update(7300.f);
	EXPECT_LT(bubbles.GetBubble(0).scale, 1.f);
	bubbles.Update(8.f);
	EXPECT_FLOAT_EQ(bubbles.GetBubble(0).scale, 1.f);
	bubbles.Update(5000.f);
	EXPECT_FLOAT_EQ(bubbles.GetBubble(0).scale, 1.f);
}
} // namespace
