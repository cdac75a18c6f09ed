// The effect manager and the in-place pool effects: which types exist, one
// effect per type, pools that drop a play on a busy slot without moving on,
// effects that stop once their sprites finish, and the shot's jitter.
#include "EffectTestEnv.h"

#include "AI/Effects/CBigShootEffect.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Effects/CGeneralEffect.h"
#include "AI/Effects/CShootEffect.h"
#include "AI/Effects/CWhipEffect.h"

#include <gtest/gtest.h>

namespace
{
using qm_test::EffectTestEnv;

// Each test pushes effect types into a manager, casts what GetEffect returns to the concrete
// class, plays it, steps time through manager.Update and then reads the sprites. The fixture must
// cache these banks and hand over the level before the first Push, because a type whose bank
// cannot be loaded is refused. The packed animations all have two frames of two ticks, 46.875 ms a
// tick, so frame 1 shows after 93.75 ms and the end comes at 187.5 ms. The update steps used below
// are chosen around those two times.
const char* kEffectBanks[] = {
    "data/2d/lv_common/effect_whip.celpack",   "data/2d/lv_common/effect_smoke.celpack",
    "data/2d/lv_common/effect_bullet.celpack", "data/2d/lv_common/bonus.celpack",
    "data/2d/lv_common/big_shot.celpack",      "data/2d/lv_scrapton/tyres.celpack",
    "data/2d/lv03/effect_snowman.celpack",     "data/2d/lv_common/effect_die.celpack",
    "data/2d/lv_common/effect_dust.celpack",   "data/2d/lv_common/effect_bomb.celpack",
    "data/2d/lv_underwater/bubble.celpack"};

// The world is declared before the manager, so the manager is destroyed first, while the level and
// the bank cache it works with still exist.
struct EffectManagerTest : ::testing::Test
{
	void SetUp() override
	{
		// Eight animations give indices 0 to 7. The default manifest packs just one, and the whip
		// test below ends up on animation 1.
		for (const char* bank : kEffectBanks)
			world.AddBank(bank, qm_test::EffectBankManifest(8));
		manager.SetLevel(&world.level);
	}
	EffectTestEnv world;
	CEffectManager manager;
};

TEST_F(EffectManagerTest, EveryTypeWithAClassLoadsOnceAndTheOthersAreRefused)
{
	for (int type = 0; type <= 20; ++type)
	{
		// Sixteen of the 21 numbers are accepted: 1 to 9, 11 and 13 to 18. The loop also runs past
		// both ends, so 0, 19 and 20 are tried along with the two gaps.
		const bool known = type >= 1 && type <= 18 && type != 10 && type != 12;
		const auto t = static_cast<CEffect::RQ_EFFECT_TYPE>(type);
		EXPECT_EQ(manager.Push(t), known) << type;
		EXPECT_EQ(manager.GetEffect(t) != nullptr, known) << type;
		if (known)
		{
			EXPECT_EQ(manager.GetEffect(t)->GetType(), t);
			CEffect* first = manager.GetEffect(t);
			// A repeated push reports success without replacing the effect, so pointers taken
			// earlier stay valid.
			EXPECT_TRUE(manager.Push(t));
			EXPECT_EQ(manager.GetEffect(t), first) << "a second push keeps the one effect";
		}
	}
}

TEST(EffectManager, AMissingBankFailsThePushAndKeepsNothing)
{
	// No bank is added here, so the smoke effect has nothing to load.
	EffectTestEnv world;
	CEffectManager manager;
	manager.SetLevel(&world.level);
	EXPECT_FALSE(manager.Push(CEffect::EFFECT_SMOKE));
	EXPECT_EQ(manager.GetEffect(CEffect::EFFECT_SMOKE), nullptr);
	EXPECT_TRUE(manager.Push(CEffect::EFFECT_STONE)) << "the stone effect needs no bank";
}

TEST_F(EffectManagerTest, ANinthPlayWithinOneAnimationIsDroppedAndTheSlotStays)
{
	ASSERT_TRUE(manager.Push(CEffect::EFFECT_DUST));
	auto* dust = static_cast<CGeneralEffect*>(manager.GetEffect(CEffect::EFFECT_DUST));
	CSpritePool& pool = dust->GetPool();
	// Eight plays with no update between them fill slots 0 to 7 and bring the next slot round to
	// 0, which is still busy.
	for (int i = 0; i < 8; ++i)
		dust->Play(10.f * i, 5.f, 1.f, 0);
	EXPECT_TRUE(dust->IsPlaying());
	EXPECT_EQ(pool.GetNextSlot(), 0);
	dust->Play(999.f, 999.f, 0.f, 1);
	EXPECT_EQ(pool.GetNextSlot(), 0);
	EXPECT_FLOAT_EQ(pool.GetSprite(0).m_fPosX, 0.f) << "the busy sprite is not moved";
	EXPECT_EQ(pool.GetSprite(0).m_nFlags & 1, 0) << "nor mirrored";
	EXPECT_FLOAT_EQ(pool.GetSprite(7).m_fPosX, 70.f);
	EXPECT_FLOAT_EQ(pool.GetSprite(7).m_fPosZ, 1.f);

	// Four ticks of 46.875 ms end the two-frame animation: all go idle and the
	// effect stops; the next play takes slot 0 again.
	manager.Update(100.f);
	// At 100 ms the sprites have passed 93.75 ms and show their second frame. At 200 ms they are
	// past 187.5 ms and finished.
	EXPECT_TRUE(dust->IsPlaying());
	manager.Update(100.f);
	EXPECT_FALSE(dust->IsPlaying());
	for (int i = 0; i < 8; ++i)
		EXPECT_FALSE(pool.GetSprite(i).m_bAnimating || pool.GetSprite(i).m_bVisible) << i;
	dust->Play(1.f, 2.f, 0.f, 1);
	EXPECT_TRUE(pool.GetSprite(0).m_bAnimating);
	EXPECT_EQ(pool.GetSprite(0).m_nFlags & 1, 1);
	EXPECT_EQ(pool.GetNextSlot(), 1);
}

TEST_F(EffectManagerTest, OnlyPlayingEffectsAdvance)
{
	ASSERT_TRUE(manager.Push(CEffect::EFFECT_SMOKE));
	ASSERT_TRUE(manager.Push(CEffect::EFFECT_DIE));
	auto* smoke = static_cast<CGeneralEffect*>(manager.GetEffect(CEffect::EFFECT_SMOKE));
	auto* die = static_cast<CGeneralEffect*>(manager.GetEffect(CEffect::EFFECT_DIE));
	smoke->Play(0.f, 0.f, 0.f, 0);
	// An idle sprite of an idle effect is not advanced even when made busy by hand.
	die->GetPool().GetSprite(0).m_bAnimating = true;
	// 120 ms is a little over two and a half ticks, so a playing sprite stands on frame 1, not yet
	// at its end.
	manager.Update(120.f);
	EXPECT_EQ(smoke->GetPool().GetSprite(0).m_nAFrame, 1);
	EXPECT_EQ(die->GetPool().GetSprite(0).m_nAFrame, 0);
}

TEST_F(EffectManagerTest, ShotsLandWithinTenOfTheHitAndMirrorOnBitZero)
{
	ASSERT_TRUE(manager.Push(CEffect::EFFECT_SHOOT));
	auto* shot = static_cast<CShootEffect*>(manager.GetEffect(CEffect::EFFECT_SHOOT));
	float minX = 1e9f, maxX = -1e9f;
	// Thirty rounds of ten shots give enough draws to judge the spread, and the environment's
	// fixed seed makes them the same on every run.
	for (int round = 0; round < 30; ++round)
	{
		for (int i = 0; i < 10; ++i)
		{
			shot->Play(0.f, zov::core::vector2df(500.f, -200.f), i & 1);
			const AnimObject2D& s = shot->GetPool().GetSprite(i);
			EXPECT_GE(s.m_fPosX, 490.f);
			EXPECT_LE(s.m_fPosX, 510.f);
			EXPECT_GE(s.m_fPosY, -210.f);
			EXPECT_LE(s.m_fPosY, -190.f);
			EXPECT_FLOAT_EQ(s.m_fPosZ, 0.f);
			EXPECT_EQ(s.m_nFlags & 1, i & 1);
			minX = std::min(minX, s.m_fPosX);
			maxX = std::max(maxX, s.m_fPosX);
		}
		// A full second outlasts the 187.5 ms animation and frees the slots. Without it the next
		// round's plays would meet busy sprites and be dropped.
		manager.Update(1000.f);
	}
	// The range checks above would also pass with no jitter at all, so the draws must also reach
	// more than 5 px to either side of 500.
	EXPECT_LT(minX, 495.f);
	EXPECT_GT(maxX, 505.f);
}

TEST_F(EffectManagerTest, WhipsRestartOnlyForTheSnowWhip)
{
	ASSERT_TRUE(manager.Push(CEffect::EFFECT_WHIP));
	ASSERT_TRUE(manager.Push(CEffect::EFFECT_SNOW_WHIP));
	auto* whip = static_cast<CWhipEffect*>(manager.GetEffect(CEffect::EFFECT_WHIP));
	auto* snow = static_cast<CWhipEffect*>(manager.GetEffect(CEffect::EFFECT_SNOW_WHIP));
	whip->Play(1.f, 2.f, 3.f, 0);
	snow->Play(1.f, 2.f, 3.f, 0);
	// Both whips move on to frame 1 but stay busy, so the second plays below arrive in
	// mid-animation.
	manager.Update(100.f);
	whip->Play(9.f, 9.f, 9.f, 0);
	snow->Play(9.f, 9.f, 9.f, 0);
	EXPECT_EQ(whip->GetSprite().m_nAnim, 0);
	EXPECT_EQ(whip->GetSprite().m_nAFrame, 1) << "a busy hero's whip keeps playing";
	EXPECT_FLOAT_EQ(whip->GetSprite().m_fPosX, 1.f);
	EXPECT_EQ(snow->GetSprite().m_nAnim, 1);
	EXPECT_EQ(snow->GetSprite().m_nAFrame, 0) << "the snow whip starts over";
	// That makes 300 ms since the first play, beyond the 187.5 ms the animation lasts.
	manager.Update(200.f);
	EXPECT_FALSE(whip->IsPlaying());
	EXPECT_FALSE(whip->GetSprite().m_bVisible);
}

TEST_F(EffectManagerTest, TheChargedShotTurnsToItsDirectionAndEndsWithItsAnimation)
{
	ASSERT_TRUE(manager.Push(CEffect::EFFECT_BIG_SHOOT));
	auto* big = static_cast<CBigShootEffect*>(manager.GetEffect(CEffect::EFFECT_BIG_SHOOT));
	big->Play(100.f, 50.f, 0.f, 1.f, 0.f);
	const RenderFX& fx = big->GetSprite().GetRenderFX();
	EXPECT_TRUE(fx.m_flags & RenderFX::FLAG_ROTATE);
	// The pivot is the play position, so a rotated shot turns about its own place and not about
	// the world's origin.
	EXPECT_FLOAT_EQ(fx.m_pivotX, 100.f);
	EXPECT_FLOAT_EQ(fx.m_pivotY, 50.f);
	// Direction (1, 0) gives angle 0: no turn.
	EXPECT_NEAR(fx.m_rotation.W, 1.f, 1e-6f);
	big->Play(0.f, 0.f, 0.f, 0.f, 1.f);
	EXPECT_FLOAT_EQ(big->GetDirA(), 1.f) << "a busy shot ignores a new play";
	manager.Update(200.f);
	EXPECT_FALSE(big->IsPlaying());
	EXPECT_FALSE(big->GetSprite().m_bAnimating);
}
} // namespace
