// The hero's own effects on a test-built level: the muzzle flash shows
// while the gun fires and puffs out after, a big shot flies and strikes each
// target it passes once, and the whip's spark shows on the lash-out frames.
#include "HeroLevelFixture.h"

#include "AI/Effects/CBigShootEffect.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateWait.h"

namespace
{
using herotest::HeroLevelTest;
using herotest::kFloorY;
using herotest::kTarget;

class CWormEffectsTest : public HeroLevelTest
{
protected:
	CBigShootEffect* BigShot() const
	{
		return static_cast<CBigShootEffect*>(hero->GetEffects()->GetEffect(CEffect::EFFECT_BIG_SHOOT));
	}
};
} // namespace

TEST_F(CWormEffectsTest, TheMuzzleFlashShowsWhileTheGunFiresAndPuffsOutAfter)
{
	StartLevel();
	EXPECT_FALSE(hero->GetShootFire().m_bVisible);
	Press(PAD_KEY_SHOOT);
	for (int i = 0; i < 10; ++i)
		Frame();
	ASSERT_EQ(hero->m_pCurrentState, CWormStateShoot::GetSingletonPtr());
	EXPECT_TRUE(hero->GetShootFire().m_bVisible);
	EXPECT_EQ(hero->GetShootFire().m_nAnim, 4) << "the forward flash";
	const zov::core::vector2df gun = hero->GetGunPoint();
	EXPECT_FLOAT_EQ(hero->GetShootFire().m_fPosX, gun.X);
	Lift(PAD_KEY_SHOOT);
	Frame();
	EXPECT_FALSE(hero->GetShootFire().m_bVisible);
	EXPECT_EQ(hero->GetShootFire().m_nAnim, 5) << "the burst's puff";
}

TEST_F(CWormEffectsTest, ABigShotFliesAndStrikesEachTargetItPassesOnce)
{
	StartLevel({{kTarget, 450}});
	const std::vector<CPlaceholderActor*> targets = Actors(kTarget);
	ASSERT_EQ(targets.size(), 2u);
	hero->Weapons().m_nAmmo[WP_PLASMA] = 1;
	Press(PAD_KEY_SHOOT);
	Frame();
	Lift(PAD_KEY_SHOOT);
	ASSERT_TRUE(BigShot()->IsPlaying());
	EXPECT_EQ(hero->Weapons().m_nAmmo[WP_PLASMA], 0);
	EXPECT_TRUE(hero->Weapons().m_bHoldFire);
	std::vector<int> hits(targets.size());
	for (int i = 0; i < 40 && BigShot()->IsPlaying(); ++i)
	{
		// A press while it flies fires nothing more.
		if (i == 3)
			Press(PAD_KEY_SHOOT);
		Frame();
		for (std::size_t t = 0; t < targets.size(); ++t)
			if (TakeHit(targets[t]))
				++hits[t];
	}
	EXPECT_FALSE(BigShot()->IsPlaying());
	EXPECT_EQ(hits, (std::vector<int>{1, 1})) << "both in its 300 px beam, once each";
}

TEST_F(CWormEffectsTest, TheWhipsSparkShowsOnTheLashOutFrame)
{
	StartLevel();
	CEffect* spark = hero->GetEffects()->GetEffect(CEffect::EFFECT_WHIP);
	ASSERT_TRUE(spark);
	Press(PAD_KEY_WHIP);
	Frame();
	Lift(PAD_KEY_WHIP);
	int sparkFrame = -1, lashFrame = -1;
	for (int i = 0; i < 30 && sparkFrame < 0; ++i)
	{
		if (lashFrame < 0 && hero->HasAttackBox())
			lashFrame = i;
		if (spark->IsPlaying())
			sparkFrame = i;
		Frame();
	}
	ASSERT_GE(lashFrame, 0);
	ASSERT_GE(sparkFrame, 0);
	EXPECT_LE(lashFrame, sparkFrame) << "not before the lash is out";
}
