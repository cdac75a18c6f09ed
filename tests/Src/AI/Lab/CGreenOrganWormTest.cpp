// The laboratory's green organ on a test-built level: it blinks in and is no
// target until half its wait, lunges toward the nearest hero (level means up,
// straight above or below means left), dies of any hit, puffs away under a
// body attack and bursts into three worms at their places under any other;
// a worm leaps only when its hero is nearer than 50 px. Killed while it
// blinks hidden, it still dies in view.
#include "LabLevelFixture.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Lab/CGreenOrganWorm.h"
#include "AI/Lab/CGreenOrganWormStates.h"
#include "generated/Lv05GreenOrganAnim.h"

using lab_test::Record;

namespace
{
class GreenOrganWormTest : public lab_test::LabLevelTest
{
protected:
	// The organ 200 px over the floor, far to the hero's right.
	void Start()
	{
		StartLevel({Record(CGreenOrganWorm::CLASS_ID, 2, 900, 300)});
		organ = Find<CGreenOrganWorm>();
		ASSERT_NE(organ, nullptr);
		for (int i = 0; i < 5 && organ->m_pCurrentState != CGreenOrganWormNormal::GetSingletonPtr(); ++i)
			Frame();
		ASSERT_EQ(organ->m_pCurrentState, CGreenOrganWormNormal::GetSingletonPtr());
	}
	// Killed by the hero's blow of the kind; frames until it has burst or gone.
	void Kill(int kind)
	{
		organ->AddAttacker(Hero(), 1, kind);
		for (int i = 0; i < 100 && !organ->IsRemoved() && organ->ActiveWormCount() == 0; ++i)
			Frame();
	}
	CGreenOrganWorm* organ = nullptr;
};
} // namespace

TEST_F(GreenOrganWormTest, ItBlinksInHiddenForItsFirstHundredMsAndIsNoTargetUntilHalfItsWait)
{
	Start();
	const float half = organ->Tuning().waitTime / 2.f;
	ASSERT_EQ(half, 1000.f);
	while (organ->GetTimer() < half)
	{
		const float t = organ->GetTimer();
		EXPECT_EQ(organ->m_bVisible, (static_cast<int>(t) / 100) % 2 == 1) << t << " ms";
		EXPECT_FALSE(organ->IsAutoAimingTarget(0)) << t << " ms";
		Frame();
	}
	EXPECT_TRUE(organ->m_bVisible);
	EXPECT_TRUE(organ->IsAutoAimingTarget(0));
}

TEST_F(GreenOrganWormTest, ItLungesTowardTheNearestHeroLevelMeansUpAndStraightAboveMeansLeft)
{
	Start();
	const float hx = Hero()->GetX(), hy = Hero()->GetY();
	const float vx = organ->Tuning().attackSpeedX, vy = organ->Tuning().attackSpeedY;
	const struct
	{
		float x, y, vx, vy;
	} cases[] = {{hx + 300.f, hy, -vx, -vy},
	             {hx - 300.f, hy, vx, -vy},
	             {hx, hy - 300.f, -vx, vy},
	             {hx, hy + 300.f, -vx, -vy},
	             {hx - 300.f, hy - 300.f, vx, vy}};
	for (const auto& c : cases)
	{
		organ->SetPosition(c.x, c.y, 0.f);
		organ->ChangeState(CGreenOrganWormAttack::GetSingletonPtr());
		EXPECT_EQ(organ->m_V.X, c.vx) << c.x << ", " << c.y;
		EXPECT_EQ(organ->m_V.Y, c.vy) << c.x << ", " << c.y;
		EXPECT_EQ(organ->IsFace2Right(), c.vx > 0.f);
	}
}

TEST_F(GreenOrganWormTest, AfterItsWaitItLungesAndStopsWhereTheLungeEnds)
{
	Start();
	while (organ->m_pCurrentState == CGreenOrganWormNormal::GetSingletonPtr())
		Frame();
	ASSERT_EQ(organ->m_pCurrentState, CGreenOrganWormAttack::GetSingletonPtr());
	EXPECT_LT(organ->m_V.X, 0.f) << "the hero is to its left";
	EXPECT_GT(organ->m_V.Y, 0.f) << "and below";
	while (organ->m_pCurrentState == CGreenOrganWormAttack::GetSingletonPtr())
		Frame();
	EXPECT_EQ(organ->m_pCurrentState, CGreenOrganWormNormal::GetSingletonPtr());
	EXPECT_EQ(organ->m_V.X, 0.f);
	EXPECT_LT(organ->GetX(), 900.f);
}

TEST_F(GreenOrganWormTest, AnyHitKillsItABodyAttackPuffsItAwayAnythingElseBurstsItIntoThreeWorms)
{
	const struct
	{
		int kind;
		bool burst;
	} cases[] = {{WP_WHIP, true}, {WP_SHOOT, true}, {CGreenOrganWorm::BODY_ATTACK, false}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.kind);
		Start();
		const float x = organ->GetX(), y = organ->GetY();
		Kill(c.kind);
		EXPECT_EQ(organ->KilledByBody(), !c.burst);
		EXPECT_EQ(organ->IsRemoved(), !c.burst);
		EXPECT_EQ(organ->ActiveWormCount(), c.burst ? 3 : 0);
		EXPECT_FALSE(organ->IsAutoAimingTarget(0));
		if (!c.burst)
			continue;
		EXPECT_FALSE(organ->m_bVisible);
		const float dx[] = {-20.f, 0.f, 20.f}, dy[] = {0.f, 10.f, 0.f};
		for (int i = 0; i < CGreenOrganWorm::WORMS; ++i)
		{
			EXPECT_NEAR(organ->GetWorm(i)->GetX(), x + dx[i], 0.5f) << "worm " << i;
			EXPECT_NEAR(organ->GetWorm(i)->GetY(), y + dy[i], 0.5f) << "worm " << i;
		}
	}
}

TEST_F(GreenOrganWormTest, ALevelResetPutsItsBurstWormsAway)
{
	Start();
	Kill(WP_WHIP);
	ASSERT_EQ(organ->ActiveWormCount(), 3);
	organ->Reset();
	EXPECT_EQ(organ->ActiveWormCount(), 0);
	EXPECT_FALSE(organ->KilledByBody());
}

TEST_F(GreenOrganWormTest, TheWormsFallToTheFloorAndCrawlAtTheHeroWhoLeapsOnlyNearerThanFiftyPx)
{
	Start();
	Kill(WP_WHIP);
	CAttachActor* worm = organ->GetWorm(0);
	ASSERT_TRUE(worm->m_bActive);
	for (int i = 0; i < 120 && worm->m_pCurrentState != CAttachWormMove::GetSingletonPtr(); ++i)
		Frame();
	ASSERT_EQ(worm->m_pCurrentState, CAttachWormMove::GetSingletonPtr());
	// On the floor (y 500): a pooled body's circle ends 8 px below its origin.
	EXPECT_NEAR(worm->GetY(), 492.f, 1.f) << "on the floor";
	EXPECT_EQ(worm->m_pLinkActor, Hero());
	EXPECT_EQ(worm->m_V.X, 0.f) << "still while it lands";
	for (int i = 0; i < 30 && worm->m_nAnim != Lv05GreenOrganAnim::crawl; ++i)
		Frame();
	ASSERT_EQ(worm->m_nAnim, Lv05GreenOrganAnim::crawl);
	EXPECT_LT(worm->m_V.X, 0.f) << "crawling left, at him";
	for (const auto& [gap, leaps] : {std::pair{50.f, false}, std::pair{49.f, true}})
	{
		worm->ChangeState(CAttachWormMove::GetSingletonPtr());
		worm->SetPosition(Hero()->GetX() + gap, worm->GetY(), 0.f);
		organ->Update(16.f);
		EXPECT_EQ(worm->m_pCurrentState == CAttachWormJump::GetSingletonPtr(), leaps) << gap << " px";
	}
}
