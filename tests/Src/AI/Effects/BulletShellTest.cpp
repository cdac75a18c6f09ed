// The hero's shell casings: how often a shot ejects one, the full pool, the
// spin, stopping below the view, and giving every actor back.
#include "../Framework/FakeAttachActors.h"
#include "EffectTestEnv.h"

#include "AI/Effects/BulletShell.h"

#include <gtest/gtest.h>

namespace
{
using qm_test::FakeAttachActor;
using qm_test::FakeAttachActorPool;

// The members' order matters: `shells` is built from `pool` and `world.level`, so both must be
// declared first, and they outlive it on teardown. `world` also seeds the generator with 1, so the
// ejections repeat from run to run.
struct BulletShellTest : ::testing::Test
{
	void SetUp() override
	{
		// The bank has to be cached before Init, which fails without it.
		world.AddBank("data/2d/lv_common/bonus.celpack", qm_test::EffectBankManifest(8));
		ASSERT_TRUE(shells.Init());
	}
	int Flying() const
	{
		int n = 0;
		for (int i = 0; i < BulletShell::SHELL_COUNT; ++i)
			n += shells.GetShell(i)->GetSprite().m_bAnimating ? 1 : 0;
		return n;
	}
	// Plays until one shell flies more than before (at most `tries` plays).
	int PlayUntilEjected(int tries = 500)
	{
		const int before = Flying();
		int plays = 0;
		// Once all seven shells fly the count can't rise, so `tries` is what ends the loop. A
		// result equal to `tries` means no ejection, or one on the very last play, hence the
		// callers' check for less than 500.
		while (Flying() == before && plays < tries)
		{
			shells.Play(100.f, 200.f, 0.f, {1.f, 0.f});
			++plays;
		}
		return plays;
	}
	qm_test::EffectTestEnv world;
	FakeAttachActorPool pool;
	BulletShell shells{pool, &world.level};
};

TEST_F(BulletShellTest, InitTakesSevenActorsIntoTheWorldAndReleaseGivesThemBack)
{
	EXPECT_EQ(pool.taken.size(), 7u);
	EXPECT_EQ(pool.inWorld.size(), 7u);
	for (int i = 0; i < BulletShell::SHELL_COUNT; ++i)
	{
		auto* shell = static_cast<FakeAttachActor*>(shells.GetShell(i));
		EXPECT_EQ(shell->mode, IAttachActor::MODE_BOUNCE_ONCE);
		EXPECT_EQ(shell->sprite.m_nAnim, BulletShell::ANIM);
		EXPECT_FALSE(shell->sprite.m_bAnimating || shell->sprite.m_bVisible);
	}
	shells.Release();
	EXPECT_TRUE(pool.taken.empty());
	EXPECT_TRUE(pool.inWorld.empty());
}

TEST(BulletShell, AFailedInitReturnsEveryActorItTook)
{
	qm_test::EffectTestEnv world;
	world.AddBank("data/2d/lv_common/bonus.celpack");
	// Five actors for seven shells: Init gets part of the way and must hand back what it already
	// holds.
	FakeAttachActorPool small(5);
	BulletShell shells(small, &world.level);
	EXPECT_FALSE(shells.Init()) << "the pool runs dry";
	EXPECT_TRUE(small.taken.empty());
	EXPECT_TRUE(small.inWorld.empty());
}

TEST(BulletShell, AMissingBankFailsInitAndReturnsTheActor)
{
	qm_test::EffectTestEnv world;
	FakeAttachActorPool pool;
	BulletShell shells(pool, &world.level);
	EXPECT_FALSE(shells.Init());
	EXPECT_TRUE(pool.taken.empty());
	EXPECT_TRUE(pool.inWorld.empty());
}

TEST_F(BulletShellTest, OnlyDrawsOfNinetyOrMoreEjectAShell)
{
	int ejected = 0;
	for (uint64_t seed = 1; seed <= 300; ++seed)
	{
		// Emptying the pool for each seed keeps Flying() at 0 or 1 and stops a full pool from
		// hiding an ejection.
		shells.Reset();
		Math::SetSeed(seed);
		const bool wanted = Math::Rand(0, 100) >= 90;
		// Seeding again rewinds the generator, so Play draws the same number that was just peeked
		// at.
		Math::SetSeed(seed);
		shells.Play(0.f, 0.f, 0.f, {1.f, 0.f});
		EXPECT_EQ(Flying(), wanted ? 1 : 0) << seed;
		ejected += wanted;
	}
	// About one draw in ten ejects, so some 30 of the 300 seeds; the bounds are loose around that.
	EXPECT_GT(ejected, 10);
	EXPECT_LT(ejected, 60);
}

TEST_F(BulletShellTest, AnEighthShellIsDroppedWhileSevenFly)
{
	for (int i = 0; i < 7; ++i)
		ASSERT_LT(PlayUntilEjected(), 500);
	EXPECT_EQ(Flying(), 7);
	// These plays use another position and the opposite direction, so a reused slot 0 would no
	// longer show x 100 and a leftward velocity.
	for (int i = 0; i < 300; ++i)
		shells.Play(0.f, 0.f, 0.f, {-1.f, 0.f});
	EXPECT_EQ(Flying(), 7);
	auto* first = static_cast<FakeAttachActor*>(shells.GetShell(0));
	EXPECT_FLOAT_EQ(first->sprite.m_fPosX, 100.f);
	EXPECT_LE(first->velocity.X, -200.f) << "thrown back against the shot";
	EXPECT_FLOAT_EQ(first->acceleration.Y, 2200.f);
}

TEST_F(BulletShellTest, SpinGrowsInItsOwnSignAndShellsStopBelowTheView)
{
	world.level.view = {0.f, 0.f, 1280.f, 720.f};
	ASSERT_LT(PlayUntilEjected(), 500);
	auto* shell = static_cast<FakeAttachActor*>(shells.GetShell(0));
	EXPECT_FLOAT_EQ(shells.GetSpin(0), -1.f);
	shells.Update(16.f);
	// One 16 ms update adds 0.5 in the spin's own sign: -1 becomes -1.5.
	EXPECT_FLOAT_EQ(shells.GetSpin(0), -1.5f);

	shells.Draw();
	EXPECT_EQ(shell->draws, 1);
	EXPECT_TRUE(shell->sprite.GetRenderFX().m_flags & RenderFX::FLAG_ROTATE);
	EXPECT_FLOAT_EQ(shell->sprite.GetRenderFX().m_pivotX, shell->sprite.m_fPosX);

	int frames = 0;
	while (shell->sprite.m_bAnimating && frames < 1000)
	{
		shells.Update(16.f);
		++frames;
	}
	EXPECT_GT(shell->sprite.m_fPosY, 920.f);
	// The view's bottom is 720, so the limit is 920 and the slack 220 px, to allow for the last
	// step's overshoot.
	EXPECT_LT(shell->sprite.m_fPosY, 920.f + 2200.f * 0.1f) << "stopped right after passing bottom + 200";
	EXPECT_FALSE(shell->sprite.m_bVisible);
	EXPECT_EQ(shell->resets, 1);
}

TEST_F(BulletShellTest, ZeroSpinCountsAsNonNegative)
{
	ASSERT_LT(PlayUntilEjected(), 500);
	shells.Reset();
	// Reset zeroes the spin but also stops the shell, so it is set flying by hand for Update to
	// turn it.
	shells.GetShell(0)->GetSprite().m_bAnimating = true;
	EXPECT_FLOAT_EQ(shells.GetSpin(0), 0.f);
	shells.Update(16.f);
	EXPECT_FLOAT_EQ(shells.GetSpin(0), 0.5f);
}

TEST_F(BulletShellTest, WithoutACameraNothingMoves)
{
	ASSERT_LT(PlayUntilEjected(), 500);
	world.level.camera = false;
	shells.Update(16.f);
	EXPECT_FLOAT_EQ(shells.GetShell(0)->GetSprite().m_fPosY, 200.f);
	EXPECT_FLOAT_EQ(shells.GetSpin(0), -1.f);
}
} // namespace
