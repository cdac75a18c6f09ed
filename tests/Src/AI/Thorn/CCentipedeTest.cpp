// The centipede on a test-built level: only its lunge cuts, and only a
// visible hero it touches; a hit throws one drop fast upwards, the kill all
// seven slower; a dead one never lunges and is gone for good with its drops.
#include "ThornLevelFixture.h"

#include "AI/Thorn/CCentipede.h"
#include "AI/Thorn/CCentipedeStates.h"
#include "AI/Thorn/CExudant.h"

using thorn_test::Record;

namespace
{
class CentipedeTest : public thorn_test::ThornLevelTest
{
protected:
	// The hero stands at (300, 500): x 340 is within its lunge range.
	CCentipede* Start(int x)
	{
		StartLevel({Record(CCentipede::CLASS_ID, 5, x, 500)});
		CCentipede* c = Find<CCentipede>();
		EXPECT_NE(c, nullptr);
		return c;
	}
	// Steps until it is in `state` (at most `limit` frames); false if never.
	bool StepUntil(CCentipede* c, CState* state, int limit = 200)
	{
		for (int i = 0; i < limit && c->m_pCurrentState != state; ++i)
			Frames(1);
		return c->m_pCurrentState == state;
	}
	static int Thrown(const CCentipede* c)
	{
		int n = 0;
		for (int i = 0; i < CCentipede::DROPS; ++i)
			n += c->Drop(i)->IsFree() ? 0 : 1;
		return n;
	}
};
} // namespace

TEST_F(CentipedeTest, LurkingItHurtsNoOneItsLungeCutsOnlyAVisibleHeroItTouches)
{
	CCentipede* c = Start(340);
	Frames(1);
	ASSERT_TRUE(c->m_bActive);
	ASSERT_EQ(c->m_pCurrentState, CCentipedeWait::GetSingletonPtr());
	EXPECT_EQ(c->m_nAutoAimingMask, 0u) << "no weapon aims into the ground";
	// Its lurk plays out with the hero beside it: no one is hurt.
	int frames = 0;
	while (c->m_pCurrentState == CCentipedeWait::GetSingletonPtr() && frames < 200)
	{
		EXPECT_EQ(Taken(), 0) << "lurking hurt no one";
		Frames(1);
		++frames;
	}
	ASSERT_EQ(c->m_pCurrentState, CCentipedeAttack::GetSingletonPtr());
	EXPECT_TRUE(c->m_nAnim == 3 || c->m_nAnim == 4) << c->m_nAnim;
	EXPECT_EQ(c->m_nAutoAimingMask, 0xFFFFFFFFu);

	// The lunge that began the attack may have cut him already (a cut hero
	// is hidden): shown again, the next lunge reaches him.
	Hero()->CleanAttackerInfo();
	Hero()->m_bVisible = true;
	EXPECT_EQ(c->Lunge(), 1);
	ASSERT_EQ(Hero()->GetAttackerInfo(0).pAttacker, c);
	EXPECT_EQ(Hero()->GetAttackerInfo(0).pAttacker->GetType(), 0x40000010u);
	EXPECT_EQ(Hero()->GetAttackerInfo(0).nDamage, c->GetMaxHP());
	EXPECT_EQ(Hero()->GetAttackerInfo(0).nAttackType, CCentipede::ATTACK_CUT);

	Hero()->CleanAttackerInfo();
	Hero()->m_bVisible = false;
	EXPECT_EQ(c->Lunge(), 0) << "an unseen hero is not cut";
}

struct CentipedeHitCase
{
	const char* name;
	int damage;
	int drops;
	float vyLow, vyHigh;
};

class CentipedeHitTest : public CentipedeTest, public ::testing::WithParamInterface<CentipedeHitCase>
{
};

TEST_P(CentipedeHitTest, AHitThrowsItsDropsWithTheirSpeeds)
{
	const CentipedeHitCase h = GetParam();
	CCentipede* c = Start(340);
	Frames(1);
	ASSERT_TRUE(StepUntil(c, CCentipedeAttack::GetSingletonPtr()));
	c->AddAttacker(Hero(), h.damage, 1);
	Frames(1);
	EXPECT_TRUE(c->IsHurt());
	ASSERT_EQ(Thrown(c), h.drops);
	for (int i = 0; i < h.drops; ++i)
	{
		const CExudant* d = c->Drop(i);
		EXPECT_GE(d->m_V.Y, h.vyLow) << i;
		EXPECT_LE(d->m_V.Y, h.vyHigh) << i;
		EXPECT_GE(d->m_V.X, -200.f) << i;
		EXPECT_LE(d->m_V.X, 299.f) << i;
		EXPECT_FLOAT_EQ(d->m_A.Y, CCentipede::DROP_PULL) << i;
	}
	if (!c->IsDead())
	{
		Frames(1);
		EXPECT_EQ(c->m_pCurrentState, CCentipedeBack::GetSingletonPtr()) << "alive, it goes back at once";
	}
}

INSTANTIATE_TEST_SUITE_P(Blows, CentipedeHitTest,
                         ::testing::Values(CentipedeHitCase{"Wound", 10, 1, -1500.f, -501.f},
                                           CentipedeHitCase{"Kill", 60, CCentipede::DROPS, -800.f, 199.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CentipedeTest, DeadItNeverLungesAndIsGoneForGoodWithItsDrops)
{
	CCentipede* c = Start(340);
	Frames(1);
	ASSERT_TRUE(StepUntil(c, CCentipedeAttack::GetSingletonPtr()));
	c->AddAttacker(Hero(), 1000, 1);
	Frames(1);
	ASSERT_TRUE(c->IsDead());
	// The drops land on the floor, splash and go; the hero stays in reach.
	int frames = 0;
	while (!c->IsRemoved() && frames < 600)
	{
		Frames(1);
		++frames;
		ASSERT_NE(c->m_pCurrentState, CCentipedeAttack::GetSingletonPtr()) << "frame " << frames;
	}
	EXPECT_TRUE(c->IsRemoved());
	EXPECT_EQ(Thrown(c), 0);
	Frames(3);
	EXPECT_FALSE(c->m_bActive) << "never back in this level";
}
