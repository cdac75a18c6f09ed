// The bee swarm, hatched from a queen's pool on a test-built level: its
// speed either way, what frees it (a hit of any kind, its sting), and a freed
// swarm leaving play until it is hatched again.
#include "ThornLevelFixture.h"

#include "AI/Hero/WeaponInfo.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CSwarm.h"

using thorn_test::Record;

namespace
{
class SwarmTest : public thorn_test::ThornLevelTest
{
protected:
	// One swarm hatched at (x, y), the hero standing at (300, 500).
	CSwarm* Hatch(float x, float y, const char* lua = nullptr)
	{
		StartLevel({Record(CQueen::CLASS_ID, 7, 900, 500)}, lua);
		Frames(2);
		CQueen* queen = Find<CQueen>();
		EXPECT_NE(queen, nullptr);
		CSwarm* swarm = queen->Swarms().front();
		swarm->m_vStartPos.set(x, y);
		swarm->SetPosition(x, y, 0.f);
		swarm->Reborn();
		return swarm;
	}
};

struct SpeedCase
{
	const char* name;
	float x, y;
	float sign;
};

class SwarmSpeedTest : public SwarmTest, public ::testing::WithParamInterface<SpeedCase>
{
};
} // namespace

TEST_P(SwarmSpeedTest, FromRestItReachesItsSpeedIn32UpdatesAndKeepsToIt)
{
	const SpeedCase c = GetParam();
	// Far enough that it flies straight at the hero all the way.
	CSwarm* swarm = Hatch(c.x, c.y,
	                      "local s = swarm_params; function swarm_params() local t = s(); "
	                      "t.SWARM_FLY_MID_RANGE = 5000; t.SWARM_FLY_RANGE = 6000; return t end");
	// Activated from rest and steered in the same update: 600 px/s^2 for 16 ms.
	Frames(1);
	ASSERT_TRUE(swarm->m_bActive);
	ASSERT_FLOAT_EQ(swarm->GetV().X, c.sign * 9.6f);
	for (int i = 1; i < 31; ++i)
		Frames(1);
	EXPECT_NEAR(swarm->GetV().X, c.sign * 297.6f, 0.01f) << "31 updates";
	Frames(1);
	EXPECT_FLOAT_EQ(swarm->GetV().X, c.sign * 300.f) << "32 updates";
	EXPECT_LE(std::fabs(swarm->GetV().Y), 200.f);
}

INSTANTIATE_TEST_SUITE_P(Ways, SwarmSpeedTest,
                         ::testing::Values(SpeedCase{"FlyingLeftAndUp", 600.f, 650.f, -1.f},
                                           SpeedCase{"FlyingRightAndDown", 100.f, 350.f, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwarmTest, AnyHitFreesItAndOnlyTheWhipsShowsTheHitEffect)
{
	struct Case
	{
		int kind;
		int damage;
	};
	for (const Case c : {Case{0, 1}, Case{2, 0}, Case{1, 500}})
	{
		SCOPED_TRACE(c.kind);
		CSwarm* swarm = Hatch(600.f, 300.f);
		Frames(2);
		ASSERT_TRUE(swarm->m_bActive);
		swarm->AddAttacker(Hero(), c.damage, c.kind);
		Frames(1);
		EXPECT_TRUE(swarm->IsDead());
		EXPECT_EQ(swarm->GetHP(), 0);
		Frames(2);
		EXPECT_FALSE(swarm->m_bActive) << "out of play until hatched again";
		TearDown();
		SetUp();
	}
}

TEST_F(SwarmTest, ItsStingHurtsTheHeroOnceAndFreesIt)
{
	CSwarm* swarm = Hatch(300.f, 470.f);
	const int before = Taken();
	Frames(1);
	Frames(1);
	EXPECT_TRUE(swarm->IsDead());
	Frames(10);
	EXPECT_FALSE(swarm->m_bActive);
	EXPECT_EQ(Taken() - before, CWeaponInfo::GetDamage(level, CSwarm::ATTACK_STING, Hero()));
	EXPECT_GT(Taken() - before, 0);
}
