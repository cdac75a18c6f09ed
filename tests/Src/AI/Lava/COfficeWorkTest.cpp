// The office worker on a test-built level on the 16 ms clock: his walk and
// his own patrol limits, the distances he throws at, the bundle's flight,
// the bills it sheds and its burst on a hero, and what each hit does to him
// (down to the ion pickup he leaves).
#include "LavaLevelFixture.h"

#include "AI/Common/BonusManager.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Lava/COfficeWork.h"
#include "AI/Lava/COfficeWorkStates.h"

#include <cmath>

using lava_test::Record;

namespace
{
ActorRecord Worker(int id, int x, int left = 0, int right = 0)
{
	return Record(COfficeWork::CLASS_ID, id, x, 500,
	              {{ActorRecord::LEFT_END, left}, {ActorRecord::RIGHT_END, right}});
}

class OfficeWorkTest : public lava_test::LavaLevelTest
{
protected:
	COfficeWork* Start(const std::vector<ActorRecord>& workers)
	{
		StartLevel(workers);
		Frames(2);
		COfficeWork* w = Find<COfficeWork>();
		EXPECT_NE(w, nullptr);
		EXPECT_TRUE(w && w->IsActive());
		return w;
	}
	// A worker d px right of the hero (left of him for d < 0), turned to
	// him, who may throw.
	COfficeWork* FacingHeroAt(float d)
	{
		COfficeWork* w = Start({Worker(2, 900)});
		w->SetPosition(Hero()->GetX() + d, w->GetY());
		w->SetFace2(d < 0.f);
		return w;
	}
	// A worker whose bundle has left his hand and flies on its own.
	COfficeWork* AfterThrow(float d)
	{
		COfficeWork* w = FacingHeroAt(d);
		for (int i = 0; i < 30 && !w->GetBundle()->m_bVisible; ++i)
			Frame(16);
		EXPECT_TRUE(w->GetBundle()->m_bVisible);
		// The bundle stays in his hand while his throw shows its frame 2.
		for (int i = 0; i < 30 && w->m_nAFrame == COfficeWorkStateShoot::RELEASE_FRAME; ++i)
			Frame(16);
		return w;
	}
	static int VisibleBills(const COfficeWork* w, int from, int to)
	{
		int n = 0;
		for (int i = from; i < to; ++i)
			n += w->GetBill(i).m_bVisible ? 1 : 0;
		return n;
	}
};

TEST_F(OfficeWorkTest, HeWalks4Point8PxAFrameAndEachWorkerKeepsHisOwnLimits)
{
	StartLevel({Worker(2, 700, 100, 100), Worker(3, 900)});
	Frames(2);
	std::vector<COfficeWork*> workers = FindAll<COfficeWork>();
	ASSERT_EQ(workers.size(), 2u);
	COfficeWork* near = workers[0]->GetX() < 800.f ? workers[0] : workers[1];
	COfficeWork* far = near == workers[0] ? workers[1] : workers[0];
	EXPECT_FLOAT_EQ(near->GetMoveRight(), 100.f);
	EXPECT_FLOAT_EQ(far->GetMoveRight(), 500.f) << "a limit of 0 is 500";
	float x = near->GetX();
	Frame(16);
	EXPECT_NEAR(near->GetX() - x, 4.8f, 1e-3f);
	float nearMost = 0.f, farMost = 0.f;
	for (int i = 0; i < 40; ++i)
	{
		Frame(16);
		nearMost = std::max(nearMost, near->GetX());
		farMost = std::max(farMost, far->GetX());
	}
	EXPECT_LE(nearMost, 805.f) << "turned at his own right limit";
	EXPECT_LT(near->GetV().X, 0.f);
	EXPECT_GT(farMost, 1000.f) << "the other keeps walking to his";
}

struct ThrowCase
{
	const char* name;
	float distance;
	bool facing;
	bool throws;
};

class OfficeWorkThrowTest : public OfficeWorkTest, public ::testing::WithParamInterface<ThrowCase>
{
};

TEST_P(OfficeWorkThrowTest, HeThrowsOnlyAtAHeroInFrontBetween50And300Px)
{
	const ThrowCase c = GetParam();
	COfficeWork* w = FacingHeroAt(c.distance);
	if (!c.facing)
		w->SetFace2(true);
	Frame(16);
	EXPECT_EQ(w->m_pCurrentState == COfficeWorkStateShoot::GetSingletonPtr(), c.throws);
}

INSTANTIATE_TEST_SUITE_P(Distances, OfficeWorkThrowTest,
                         ::testing::Values(ThrowCase{"Exactly50", 50.f, true, false},
                                           ThrowCase{"JustOver50", 51.f, true, true},
                                           ThrowCase{"JustUnder300", 299.f, true, true},
                                           ThrowCase{"Exactly300", 300.f, true, false},
                                           ThrowCase{"BehindHisBack", 150.f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfficeWorkTest, TheBundleFlies16PxAFrameAndShedsABillEvery19FramesPast300Px)
{
	// Thrown to the right, and the hero steps out of its way behind him.
	COfficeWork* w = AfterThrow(-250.f);
	Hero()->SetPosition(0.f, Hero()->GetY());
	const CAttachActor* bundle = w->GetBundle();
	float x = bundle->GetX();
	Frame(16);
	EXPECT_NEAR(bundle->GetX() - x, 16.f, 1e-3f);
	std::vector<int> sheds;
	int shed = VisibleBills(w, 0, COfficeWork::SHED_BILLS);
	for (int i = 1; i < 60 && bundle->m_bVisible; ++i)
	{
		x = bundle->GetX();
		Frame(16);
		const int now = VisibleBills(w, 0, COfficeWork::SHED_BILLS);
		if (now > shed)
		{
			EXPECT_GT(x - w->GetX(), 300.f) << "only past 300 px from him";
			sheds.push_back(i);
		}
		shed = now;
	}
	ASSERT_GE(sheds.size(), 2u);
	for (size_t i = 1; i < sheds.size(); ++i)
		EXPECT_EQ(sheds[i] - sheds[i - 1], 19);
}

TEST_F(OfficeWorkTest, TheBundleBurstsIntoTenBillsOnTheHeroItHitsOnce)
{
	COfficeWork* w = AfterThrow(200.f);
	for (int i = 0; i < 20 && w->GetBundle()->m_bVisible; ++i)
		Frame(16);
	EXPECT_FALSE(w->GetBundle()->m_bVisible);
	EXPECT_EQ(VisibleBills(w, COfficeWork::SHED_BILLS, COfficeWork::BILLS), 10);
	EXPECT_EQ(Taken(), CWeaponInfo::GetDamage(level, COfficeWork::ATTACK_KIND, Hero())) << "one blow";
}

struct HitCase
{
	const char* name;
	// Blows in order (0 whip, 1 gun, 2 plasma), each a frame apart.
	std::vector<int> blows;
	bool duringThrow;
	// The animation after the blows, or -1 when he is destroyed.
	int anim;
};

class OfficeWorkHitTest : public OfficeWorkTest, public ::testing::WithParamInterface<HitCase>
{
};

TEST_P(OfficeWorkHitTest, WhatTheBlowsDoToHim)
{
	const HitCase c = GetParam();
	COfficeWork* w = c.duringThrow ? FacingHeroAt(200.f) : Start({Worker(2, 900)});
	if (c.duringThrow)
	{
		Frame(16);
		ASSERT_EQ(w->m_pCurrentState, COfficeWorkStateShoot::GetSingletonPtr());
	}
	for (int kind : c.blows)
	{
		Strike(w, kind);
		Frame(16);
	}
	if (c.anim >= 0)
	{
		EXPECT_FALSE(w->m_bFinished);
		EXPECT_EQ(w->m_nAnim, c.anim);
		return;
	}
	EXPECT_TRUE(w->m_bFinished);
	EXPECT_EQ(w->GetHP(), 0);
	ASSERT_GE(w->GetPickup(), 0);
	const stBonus* ion = level->GetBonusManager()->GetDynamicBonus(w->GetPickup());
	ASSERT_NE(ion, nullptr);
	EXPECT_EQ(ion->nType, BONUS_ION);
	EXPECT_EQ(ion->nY, static_cast<int>(w->GetY()) - 100);
	Frames(2);
	EXPECT_FALSE(w->IsActive()) << "a destroyed worker leaves the level's play";
	const int handle = w->GetPickup();
	w->Reset();
	EXPECT_EQ(level->GetBonusManager()->GetDynamicBonus(handle), nullptr) << "a reset takes his pickup back";
	EXPECT_EQ(w->GetPickup(), -1);
}

INSTANTIATE_TEST_SUITE_P(Blows, OfficeWorkHitTest,
                         ::testing::Values(HitCase{"AWhipMakesHimReel", {0}, false, 3},
                                           HitCase{"AGunMakesHimStagger", {1}, false, 2},
                                           HitCase{"AGunDuringAThrowStaggersFromTheFirst", {1}, true, 1},
                                           HitCase{"AWhipDuringAThrowDoesNothing", {0}, true, 4},
                                           HitCase{"APlasmaShotDestroysHim", {2}, false, -1},
                                           HitCase{"AGunWhileHeReelsDestroysHim", {0, 1}, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
