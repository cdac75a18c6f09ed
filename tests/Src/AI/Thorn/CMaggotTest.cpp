// The maggot on a test-built level: which hits it answers with a volley
// (from afar, not of attack type 0) and which cost it health only; the
// volley's blobs waking by their delays; and its death reaching the level's
// thorn pieces before it goes once its last volley is back.
#include "ThornLevelFixture.h"

#include "AI/Common/CLucencyWall.h"
#include "AI/Common/CSlidePlatform.h"
#include "AI/Thorn/CExudant.h"
#include "AI/Thorn/CMaggot.h"
#include "AI/Thorn/CMaggotPlatform.h"
#include "AI/Thorn/CMaggotStates.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CQueenPlatform.h"
#include "AI/Thorn/CVulnus.h"

#include <vector>

using thorn_test::Record;

namespace
{
class MaggotTest : public thorn_test::ThornLevelTest
{
protected:
	CMaggot* Start(int x, std::vector<ActorRecord> more = {})
	{
		more.insert(more.begin(), Record(CMaggot::CLASS_ID, 3, x, 500));
		StartLevel(more);
		CMaggot* m = Find<CMaggot>();
		EXPECT_NE(m, nullptr);
		Frames(2);
		EXPECT_TRUE(m && m->m_bActive);
		return m;
	}
	static int Thrown(const CMaggot* m)
	{
		int n = 0;
		for (int i = 0; i < CMaggot::BLOBS; ++i)
			n += m->Blob(i)->IsFree() ? 0 : 1;
		return n;
	}
};

struct MaggotHitCase
{
	const char* name;
	int maggotX;
	int attackType;
	bool volley;
};

class MaggotHitTest : public MaggotTest, public ::testing::WithParamInterface<MaggotHitCase>
{
};
} // namespace

TEST_P(MaggotHitTest, OnlyAShotFromAfarIsAnsweredEveryHitCostsHealth)
{
	const MaggotHitCase c = GetParam();
	CMaggot* m = Start(c.maggotX);
	const int hp = m->GetHP();
	m->AddAttacker(Hero(), 7, c.attackType);
	Frames(1);
	EXPECT_EQ(m->GetHP(), hp - 7);
	EXPECT_EQ(m->m_pCurrentState == CMaggotHurt::GetSingletonPtr(), c.volley);
	EXPECT_EQ(Thrown(m), c.volley ? CMaggot::BLOBS : 0);
}

// The hero stands at x 300; the range is 200 px.
INSTANTIATE_TEST_SUITE_P(Hits, MaggotHitTest,
                         ::testing::Values(MaggotHitCase{"ShotFromAfar", 700, 1, true},
                                           MaggotHitCase{"WhipFromAfar", 700, 0, false},
                                           MaggotHitCase{"ShotFromNear", 450, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaggotTest, AVolleysBlobsWakeOneByOneByTheirDelays)
{
	CMaggot* m = Start(700);
	m->AddAttacker(Hero(), 1, 1);
	Frames(1);
	ASSERT_EQ(Thrown(m), CMaggot::BLOBS);
	const unsigned thrownAt = m->GetClock();
	// When each blob first woke (ms after the throw); they land and go soon.
	std::vector<int> woke(CMaggot::BLOBS, -1);
	for (int f = 0; f < 40; ++f)
	{
		Frames(1);
		for (int i = 0; i < CMaggot::BLOBS; ++i)
			if (woke[std::size_t(i)] < 0 && m->Blob(i)->m_bActive)
				woke[std::size_t(i)] = int(m->GetClock() - thrownAt);
	}
	for (int i = 0; i < CMaggot::BLOBS; ++i)
	{
		// Woken in the first activation pass once its delay has passed: the
		// clock has counted that frame by the time it is seen.
		EXPECT_GE(woke[std::size_t(i)], ThrownBlobs::kVolleyDelays[i]) << i;
		EXPECT_LE(woke[std::size_t(i)], ThrownBlobs::kVolleyDelays[i] + 32) << i;
	}
	for (int i = 1; i < CMaggot::BLOBS; ++i)
		EXPECT_LT(m->Blob(i - 1)->GetLaunchDelay(), m->Blob(i)->GetLaunchDelay());
}

TEST_F(MaggotTest, ItsDeathReachesTheLevelsThornPiecesThenItGoes)
{
	CMaggot* m = Start(
	    900, {Record(CMaggotPlatform::CLASS_ID, 20, 2000, 300, {{26, 21}, {27, 21}}),
	          Record(CMaggotPlatform::CLASS_ID, 21, 2200, 300, {{26, 20}, {27, 20}}),
	          Record(CVulnus::CLASS_ID, 22, 2400, 400),
	          Record(CQueenPlatform::CLASS_ID, 23, 2600, 300, {{30, 2600}, {31, 400}, {32, 100}, {33, 100}}),
	          Record(CMaggot::LUCENCY_WALL_CLASS_ID, 24, 1000, 400, {{28, 40}, {29, 200}}),
	          Record(CMaggot::SLIDE_PLATFORM_CLASS_ID, 25, 2800, 400, {{45, 0}}),
	          Record(CQueen::CLASS_ID, 26, 3000, 500)});
	CQueen* queen = Find<CQueen>();
	CSlidePlatform* slide = Find<CSlidePlatform>();
	ASSERT_TRUE(slide->IsHiddenForGood());
	ASSERT_LE(queen->GetHP(), 0) << "asleep";
	m->AddAttacker(Hero(), 10000, 1);
	Frames(1);
	ASSERT_EQ(m->m_pCurrentState, CMaggotDead::GetSingletonPtr());
	EXPECT_EQ(Thrown(m), CMaggot::BLOBS);
	for (int i = 0; i < CMaggot::BLOBS; ++i)
		EXPECT_EQ(m->Blob(i)->GetKind(), CExudant::KIND_VENOM) << "the last volley is all venom";
	for (CMaggotPlatform* s : FindAll<CMaggotPlatform>())
		EXPECT_EQ(s->GetHP(), 0);
	EXPECT_FALSE(Find<CVulnus>()->IsDormant());
	EXPECT_FALSE(Find<CQueenPlatform>()->IsDormant());
	EXPECT_TRUE(Find<CLucencyWall>()->IsRemoved());
	EXPECT_FALSE(slide->IsHiddenForGood());
	EXPECT_TRUE(slide->m_bVisible);
	EXPECT_EQ(queen->GetHP(), queen->GetMaxHP());
	// Killed again later, she is not raised by the maggot lying dead.
	queen->SetHP(0);
	Frames(2);
	EXPECT_EQ(queen->GetHP(), 0);

	int frames = 0;
	while (!m->IsRemoved() && frames < 400)
	{
		Frames(1);
		++frames;
	}
	EXPECT_TRUE(m->IsRemoved()) << "gone once its last volley is back";
	Frames(1);
	EXPECT_FALSE(m->m_bActive);
}
