// The electronics world's spider: it lowers itself, swings on its thread,
// spits venom at a hero below in line with the thread while it swings
// outward, takes weapon hits no oftener than its hurt time (a capacitor's
// blast always) and, dead, drops and bursts.
#include "ElectronicsLevelFixture.h"

#include "AI/Electronics/CBombCapacitor.h"
#include "AI/Electronics/CSpider.h"
#include "AI/Electronics/CSpiderStates.h"
#include "AI/Electronics/CVenom.h"
#include "AI/Electronics/CVenomStates.h"
#include "BankFixture.h"

#include <cmath>
#include <string>
#include <tuple>

using elect_test::Record;

namespace
{
constexpr int kSx = 700, kSy = 100;

class SpiderTest : public elect_test::ElectronicsLevelTest
{
protected:
	void BeforeLoading() override
	{
		elect_test::ElectronicsLevelTest::BeforeLoading();
		// Seventeen frames; the spitting animation shows 14, 15 (the spit), 16.
		std::string m = "image p_spider.png\nmodule m 0 0 0 40 40\n";
		for (int i = 0; i < 17; ++i)
			m += "frame -\n  piece m -20 0\n  rect -20 0 20 40\n";
		for (int first : {0, 2, 4, 8, 10})
			m += "anim -\n  show " + std::to_string(first) + " 2\n";
		m += "anim -\n  show 14 2\n  show 15 2\n  show 16 2\n";
		bankfixture::WriteBank("data/2d/lv_elect/elect_spider.celpack", m, 40, 40);
		bankfixture::WritePng("data/2d/lv_elect/p_spider.png", 40, 40, 0x2E3440);
		// The drop forms over frames 0-5 (lets go at 4) and bursts in 6.
		std::string v = "image p_mucus.png\nmodule m 0 0 0 16 16\n";
		for (int i = 0; i < 7; ++i)
			v += "frame -\n  piece m -8 0\n  rect -8 0 8 16\n";
		v += "anim -\n";
		for (int i = 0; i < 6; ++i)
			v += "  show " + std::to_string(i) + " 1\n";
		v += "anim -\n  show 6 2\n";
		bankfixture::WriteBank("data/2d/lv_elect/elect_spider_mucus.celpack", v, 16, 16);
		bankfixture::WritePng("data/2d/lv_elect/p_mucus.png", 16, 16, 0x9FE870);
	}
	static ActorRecord Spider(int max = 200, int angle = 30, int attacks = 2)
	{
		return Record(CSpider::CLASS_ID, 5, kSx, kSy,
		              {{CSpider::WORD_GOSSAMER_MIN, 50},
		               {CSpider::WORD_GOSSAMER_MAX, max},
		               {CSpider::WORD_GOSSAMER_ANGLE, angle},
		               {CSpider::WORD_FALL_VELOCITY, 150},
		               {CSpider::WORD_VELOCITY, 300},
		               {CSpider::WORD_ATTACK_NUM, attacks}});
	}
	CSpider* Start(int attacks = 2)
	{
		StartLevel({Spider(200, 30, attacks)});
		CSpider* spider = Find<CSpider>();
		if (spider)
			Frames(1);
		return spider;
	}
	// The spider held at (dx, dy) from its fixed point, moving along vx.
	void Pose(CSpider* spider, float dx, float dy, float vx)
	{
		spider->SetPosition(kSx + dx, kSy + dy, 0.f);
		spider->SetV(vx, 0.f);
	}
	int FreeDrops(const CSpider* spider) const
	{
		int n = 0;
		for (const auto& d : spider->GetDrops())
			n += d->IsFree();
		return n;
	}
};
} // namespace

TEST_F(SpiderTest, ItLowersToTheThreadsFullLengthThenSwings)
{
	CSpider* spider = Start();
	ASSERT_NE(spider, nullptr);
	ASSERT_TRUE(spider->m_bActive);
	EXPECT_NEAR(spider->GetDeceleration(), 429.7f, 0.05f) << "v² / (2 L θ)";
	EXPECT_EQ(spider->m_pCurrentState, CSpiderFall::GetSingletonPtr());
	int lowered = 1;
	while (lowered < 100 && spider->m_pCurrentState != CSpiderMove::GetSingletonPtr())
	{
		Frames(1);
		++lowered;
	}
	EXPECT_EQ(lowered, 63) << "150 px at 150 px/s";
	// Swinging, it keeps to the thread's circle.
	float furthest = 0.f;
	for (int i = 0; i < 120; ++i)
	{
		Frames(1);
		const float dx = spider->GetX() - kSx, dy = spider->GetY() - kSy;
		EXPECT_LE(std::sqrt(dx * dx + dy * dy), 205.f) << "back on the circle each update, then one step";
		furthest = std::max(furthest, std::fabs(dx));
	}
	EXPECT_GT(furthest, 50.f) << "it swings out";
	EXPECT_FALSE(std::isnan(spider->GetThreadAngle()));
}

TEST_F(SpiderTest, ABurstStartsForAHeroWithinNinePixelsOfTheThreadsLineWhileItSwingsOutward)
{
	struct Case
	{
		float heroOffset; // hero x minus the line's x at his height
		float vx;
		bool burst;
	};
	const Case cases[] = {
	    {0.f, 100.f, true},     {-9.5f, 100.f, true},  {9.5f, 100.f, true},
	    {-10.5f, 100.f, false}, {10.5f, 100.f, false}, {0.f, -100.f, false},
	};
	for (const Case& c : cases)
	{
		CSpider* spider = Start();
		ASSERT_NE(spider, nullptr);
		Pose(spider, 50.f, 150.f, c.vx);
		// The line from the fixed point through the spider at the hero's height.
		const float xt = 400.f * 50.f / 150.f + kSx;
		Hero()->SetPosition(xt + c.heroOffset, kSy + 400.f, 0.f);
		EXPECT_EQ(spider->CheckAttack(), c.burst) << c.heroOffset << " px, vx " << c.vx;
		EXPECT_EQ(spider->IsAttacking(), c.burst);
		EXPECT_EQ(spider->GetShotsLeft(), c.burst ? 2 : 0);
	}
}

TEST_F(SpiderTest, WeaponHitsWithinItsHurtTimeAreIgnoredACapacitorsBlastAlwaysCounts)
{
	CBombCapacitor capacitor;
	struct Case
	{
		bool blast;
		int taken; // of two hits one frame apart
	};
	for (const Case c : {Case{false, 1}, Case{true, 2}})
	{
		CSpider* spider = Start();
		ASSERT_NE(spider, nullptr);
		Frames(30); // past the hurt time
		const int hp = spider->GetHP();
		for (int hit = 0; hit < 2; ++hit)
		{
			spider->AddAttacker(c.blast ? static_cast<CActor*>(&capacitor) : Hero(), 5, 0);
			Frames(1);
		}
		EXPECT_EQ(hp - spider->GetHP(), c.taken * 5) << (c.blast ? "blast" : "whip");
	}
}

TEST_F(SpiderTest, ItSpitsOneDropAPassThatFallsAndHurtsTheHeroBelow)
{
	CSpider* spider = Start(1);
	ASSERT_NE(spider, nullptr);
	ASSERT_EQ(spider->GetDrops().size(), 2u) << "a burst's drops and one more";
	Frames(70);
	ASSERT_EQ(spider->m_pCurrentState, CSpiderMove::GetSingletonPtr());
	CWorm* hero = Hero();
	// The hero stands right under the hanging spider; it swings out from there.
	Pose(spider, 1.f, 199.9f, 300.f);
	hero->SetPosition(kSx + 2.f, 500.f, 0.f);
	const int hp = hero->GetHP();
	ASSERT_TRUE(spider->CheckAttack());
	int n = 0;
	while (n < 60 && FreeDrops(spider) == 2)
	{
		Frames(1);
		++n;
	}
	ASSERT_EQ(FreeDrops(spider), 1) << "one drop a pass";
	const CVenom* drop = nullptr;
	for (const auto& d : spider->GetDrops())
		if (!d->IsFree())
			drop = d.get();
	EXPECT_GT(drop->GetY(), spider->GetY()) << "spat from its foot, along the thread";
	bool fell = false;
	for (n = 0; n < 120 && !drop->IsFree(); ++n)
	{
		// He steps under it.
		hero->SetPosition(drop->GetX(), hero->GetY(), 0.f);
		Frames(1);
		fell = fell || drop->m_pCurrentState == CVenomFall::GetSingletonPtr();
	}
	EXPECT_TRUE(fell);
	EXPECT_TRUE(drop->IsFree()) << "free again once it has burst";
	EXPECT_LT(hero->GetHP(), hp) << "the drop hurt him";
}

TEST_F(SpiderTest, DeadItDropsOffTheThreadAndBurstsOnTheGround)
{
	CSpider* spider = Start();
	ASSERT_NE(spider, nullptr);
	CBombCapacitor capacitor;
	spider->AddAttacker(&capacitor, 1000, 0);
	Frames(1);
	ASSERT_EQ(spider->m_pCurrentState, CSpiderDead::GetSingletonPtr());
	for (int i = 0; i < 120 && !spider->IsRemoved(); ++i)
		Frames(1);
	EXPECT_TRUE(spider->IsRemoved()) << "burst on the floor, out of play";
	EXPECT_NEAR(spider->GetY(), 492.f, 4.f) << "where its body met the floor";
	Frames(2);
	EXPECT_FALSE(spider->m_bActive);
}

TEST_F(SpiderTest, ASpiderWithoutAThreadOrASwingIsRefused)
{
	// Its swing's deceleration divides by both.
	for (auto [max, angle, refused] : {std::tuple{0, 30, true}, std::tuple{200, 0, true},
	                                   std::tuple{-5, 30, true}, std::tuple{200, 30, false}})
	{
		CSpider spider;
		EXPECT_EQ(spider.InitFromRecord(Spider(max, angle)), !refused)
		    << max << " px, " << angle << " degrees";
		EXPECT_FALSE(std::isnan(spider.GetDeceleration()) || std::isinf(spider.GetDeceleration()));
	}
}

TEST_F(SpiderTest, BurstsAreOneDropAtLeastAndSixteenAtMost)
{
	for (auto [asked, shots] : {std::pair{0, 1}, std::pair{-3, 1}, std::pair{32767, 16}})
	{
		CSpider* spider = Start(asked);
		ASSERT_NE(spider, nullptr);
		EXPECT_EQ(spider->GetShotsPerBurst(), shots);
		EXPECT_EQ(int(spider->GetDrops().size()), shots + 1);
	}
}

TEST_F(SpiderTest, ADropLetGoWithoutSpeedKeepsItsAngle)
{
	// Nothing to turn to while it neither falls nor drifts (0 / 0).
	CSpider* spider = Start();
	ASSERT_NE(spider, nullptr);
	CVenom& drop = *spider->GetDrops().front();
	drop.Launch(700.f, 300.f, 0.5f, 0.f);
	drop.StartFall();
	drop.FollowFall();
	EXPECT_FLOAT_EQ(drop.GetAngle(), 0.5f);
}
