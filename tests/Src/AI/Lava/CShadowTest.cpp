// The shadow monster on a test-built level on the 16 ms clock: how near a
// hero wakes it, its swoop (re-aimed at most every 38 frames, never faster
// than 3000 px/s), its bite and its death.
#include "LavaLevelFixture.h"

#include "AI/Hero/WeaponInfo.h"
#include "AI/Lava/CShadow.h"
#include "AI/Lava/CShadowStates.h"

using lava_test::Record;

namespace
{
class ShadowTest : public lava_test::LavaLevelTest
{
protected:
	// A shadow dx right of and dy above the hero's feet.
	CShadow* Start(int dx, int dy)
	{
		StartLevel({Record(CShadow::CLASS_ID, 2, 300 + dx, 500 - dy)});
		CShadow* s = Find<CShadow>();
		EXPECT_NE(s, nullptr);
		Frames(1);
		return s;
	}
};

struct WakeCase
{
	const char* name;
	int dx, dy;
	bool bites;
};

class ShadowWakeTest : public ShadowTest, public ::testing::WithParamInterface<WakeCase>
{
};

TEST_P(ShadowWakeTest, AHeroWithin299PxOnBothAxesWakesIt)
{
	const WakeCase c = GetParam();
	CShadow* s = Start(c.dx, c.dy);
	ASSERT_TRUE(s->IsActive());
	int frames = 0;
	while (s->m_pCurrentState != CShadowBite::GetSingletonPtr() && frames < 80)
	{
		Frame(16);
		++frames;
	}
	EXPECT_EQ(s->m_pCurrentState == CShadowBite::GetSingletonPtr(), c.bites);
	if (c.bites)
		EXPECT_GE(frames, 37) << "not before 600 ms have passed";
}

INSTANTIATE_TEST_SUITE_P(Reach, ShadowWakeTest,
                         ::testing::Values(WakeCase{"At299", 299, 299, true},
                                           WakeCase{"At300Across", 300, 0, false},
                                           WakeCase{"At300Above", 0, 300, false},
                                           WakeCase{"At299OnTheLeft", -299, 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShadowTest, ItReaimsAtMostEvery38FramesNeverOutruns3000AndBitesWithTheShadowsDamage)
{
	CShadow* s = Start(250, 250);
	while (s->m_pCurrentState != CShadowBite::GetSingletonPtr())
		Frame(16);
	std::vector<int> reaims;
	zov::core::vector2df aim = s->GetAim();
	for (int i = 0; i < 600 && s->m_pCurrentState == CShadowBite::GetSingletonPtr(); ++i)
	{
		Frame(16);
		EXPECT_LE(s->GetV().getLength(), 3000.f + 0.5f);
		const zov::core::vector2df now = s->GetAim();
		// Between two aims the aim only flips its sign.
		if (now != aim && now != -aim)
			reaims.push_back(i);
		aim = now;
	}
	for (size_t i = 1; i < reaims.size(); ++i)
		EXPECT_GE(reaims[i] - reaims[i - 1], 38);
	const int bite = CWeaponInfo::GetDamage(level, CShadow::ATTACK_KIND, Hero());
	ASSERT_GT(bite, 0);
	EXPECT_GT(Taken(), 0) << "it reached and bit him";
	EXPECT_EQ(Taken() % bite, 0) << "in bites of the shadow's damage";
}

TEST_F(ShadowTest, TheLastHitPointsEndItAndTheLevelTakesItOutOfPlay)
{
	CShadow* s = Start(600, 0);
	ASSERT_EQ(s->GetHP(), 30);
	s->AddAttacker(Hero(), 29, 2);
	Frame(16);
	EXPECT_EQ(s->GetHP(), 1);
	EXPECT_FALSE(s->IsRemoved());
	s->AddAttacker(Hero(), 5, 1);
	Frame(16);
	EXPECT_TRUE(s->IsRemoved());
	Frames(2);
	EXPECT_FALSE(s->IsActive());
}
} // namespace
