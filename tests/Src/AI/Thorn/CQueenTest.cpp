// The queen on a test-built level: asleep until the maggot wakes her (once),
// her rest before preparing, the hatch at her brood openings on hero 0's
// side, her death (swarms, platforms, heroes hidden and frozen, camera), the
// staggered blood and the level's end, also when the blood would hang.
#include "ThornLevelFixture.h"

#include "AI/Thorn/CExudant.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CQueenPlatform.h"
#include "AI/Thorn/CQueenStates.h"
#include "AI/Thorn/CSwarm.h"
#include "Common/GameKeys.h"
#include "Game/Camera/Camera.h"

#include <algorithm>

using thorn_test::Record;

namespace
{
class QueenTest : public thorn_test::ThornLevelTest
{
protected:
	CQueen* Start(const char* lua = nullptr, int x = 700, std::vector<ActorRecord> more = {}, int y = 500)
	{
		// Facing right: her drawing unmirrored.
		more.insert(more.begin(), Record(CQueen::CLASS_ID, 7, x, y, {{ActorRecord::FLAGS, 1}}));
		StartLevel(more, lua);
		CQueen* queen = Find<CQueen>();
		EXPECT_NE(queen, nullptr);
		Frames(2);
		return queen;
	}
	int FreeSwarms(CQueen* queen) const
	{
		const auto& s = queen->Swarms();
		return int(std::count_if(s.begin(), s.end(), [](CSwarm* w) { return w->IsDead(); }));
	}
	void Kill(CQueen* queen)
	{
		queen->AddAttacker(Hero(), queen->GetHP(), 0);
		Frames(1);
	}
};
} // namespace

TEST_F(QueenTest, AsleepSheIgnoresHitsAndHatchesNothing)
{
	CQueen* queen = Start();
	ASSERT_TRUE(queen->m_bActive);
	EXPECT_EQ(queen->GetHP(), 0);
	EXPECT_EQ(queen->Swarms().size(), 6u);
	queen->AddAttacker(Hero(), 50, 0);
	Frames(400);
	EXPECT_EQ(queen->m_pCurrentState, CQueenInit::GetSingletonPtr());
	EXPECT_EQ(queen->GetHP(), 0);
	EXPECT_EQ(FreeSwarms(queen), 6);
}

TEST_F(QueenTest, WokenSheRestsTheIntervalThenPreparesOnThe189thUpdate)
{
	CQueen* queen = Start();
	queen->Wake();
	EXPECT_GT(queen->GetMaxHP(), 0);
	EXPECT_EQ(queen->GetHP(), queen->GetMaxHP()) << "woken at full health";
	Frames(1);
	ASSERT_EQ(queen->m_pCurrentState, CQueenIdle::GetSingletonPtr());
	int updates = 1;
	while (queen->m_pCurrentState == CQueenIdle::GetSingletonPtr() && updates < 400)
	{
		Frames(1);
		++updates;
	}
	EXPECT_EQ(queen->m_pCurrentState, CQueenPrepare::GetSingletonPtr());
	EXPECT_EQ(updates, 189);
}

TEST_F(QueenTest, ADeadQueenIsNotRaisedByALaterWake)
{
	CQueen* queen = Start();
	queen->Wake();
	Frames(2);
	Kill(queen);
	EXPECT_LE(queen->GetHP(), 0);
	for (int i = 0; i < 5; ++i)
		queen->Wake();
	EXPECT_LE(queen->GetHP(), 0);
	EXPECT_EQ(queen->m_pCurrentState, CQueenDead::GetSingletonPtr());
}

struct HatchCase
{
	const char* name;
	int queenX;
	// Where the swarms come out relative to her: frame 18 spans -120 .. -20.
	float dx;
};

class QueenHatchTest : public QueenTest, public ::testing::WithParamInterface<HatchCase>
{
};

TEST_P(QueenHatchTest, AtMostSixSwarmsHatchAtTheEdgeOfHerBroodOnHeroZerosSide)
{
	const HatchCase c = GetParam();
	CQueen* queen =
	    Start("local q = queen_params; function queen_params() local t = q(); t.QUEEN_MAX_SWARM = 8; "
	          "return t end",
	          c.queenX);
	ASSERT_EQ(queen->Swarms().size(), 8u);
	EXPECT_EQ(queen->Hatch(), CQueen::MAX_HATCH);
	EXPECT_EQ(FreeSwarms(queen), 2);
	for (CSwarm* s : queen->Swarms())
		if (!s->IsDead())
		{
			EXPECT_FLOAT_EQ(s->GetX(), float(c.queenX) + c.dx);
			EXPECT_FLOAT_EQ(s->GetY(), 500.f - 150.f);
		}
	EXPECT_EQ(queen->Hatch(), 2) << "only the free ones";
	EXPECT_FALSE(queen->CanHatch());
	EXPECT_EQ(queen->Hatch(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, QueenHatchTest,
                         ::testing::Values(HatchCase{"HeroLeftOfHer", 700, -120.f},
                                           HatchCase{"HeroRightOfHer", 200, -20.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueenTest, DyingSheKillsHerSwarmsFadesHerPlatformsFreezesTheHeroesInViewAndTakesTheCamera)
{
	CQueen* queen =
	    Start(nullptr, 700,
	          {Record(CQueenPlatform::CLASS_ID, 8, 500, 300, {{30, 500}, {31, 400}, {32, 100}, {33, 100}})});
	CQueenPlatform* platform = Find<CQueenPlatform>();
	platform->Wake();
	queen->Wake();
	Frames(2);
	queen->Hatch();
	Frames(2);
	ASSERT_LT(FreeSwarms(queen), 6);
	ASSERT_TRUE(platform->m_bActive);
	Kill(queen);
	ASSERT_EQ(queen->m_pCurrentState, CQueenDead::GetSingletonPtr());
	EXPECT_EQ(FreeSwarms(queen), 6);
	EXPECT_TRUE(platform->m_bVisible) << "her platforms fade out rather than vanish";
	EXPECT_TRUE(platform->IsFading());
	Frames(int(CQueenPlatform::FADE_MS / 16.f) / 2);
	EXPECT_TRUE(platform->m_bVisible) << "half faded";
	const unsigned alpha = platform->GetRenderFX().m_colors[0] >> 24;
	EXPECT_GT(alpha, 64u);
	EXPECT_LT(alpha, 192u) << "drawn half see-through";
	Frames(int(CQueenPlatform::FADE_MS / 16.f) / 2 + 2);
	EXPECT_FALSE(platform->m_bVisible) << "and then gone";
	EXPECT_TRUE(Hero()->IsFrozen());
	EXPECT_TRUE(Hero()->m_bVisible) << "he watches her death where he stands";
	EXPECT_EQ(level->GetCamera().GetCameraMode(), Camera::MODE_FOLLOW_ACTOR);
	EXPECT_EQ(level->GetCamera().GetFollowActor(), queen);
}

TEST_F(QueenTest, AfterHerDeathTheHeroesStayFrozenWithKeysHeld)
{
	CQueen* queen = Start();
	queen->Wake();
	Frames(2);
	CWorm* hero = Hero();
	Kill(queen);
	ASSERT_EQ(queen->m_pCurrentState, CQueenDead::GetSingletonPtr());
	const CState* state = hero->m_pCurrentState;
	const float x = hero->GetX(), y = hero->GetY();
	const int anim = hero->m_nAnim;
	// Unfrozen, either key alone would take him out of his state and place.
	Press(PAD_KEY_RIGHT);
	Press(PAD_KEY_JUMP);
	for (int i = 0; i < 40; ++i)
	{
		Frames(1);
		ASSERT_EQ(hero->m_pCurrentState, state) << "frame " << i;
		ASSERT_EQ(hero->GetX(), x) << "frame " << i;
		ASSERT_EQ(hero->GetY(), y) << "frame " << i;
		ASSERT_EQ(hero->m_nAnim, anim) << "frame " << i;
	}
	hero->Reset();
	EXPECT_FALSE(hero->IsFrozen()) << "a reset hero plays again";
}

TEST_F(QueenTest, HerBloodWakesStaggeredAfterTheThrowAndTheLevelEndsOnceItIsDone)
{
	CQueen* queen = Start();
	queen->Wake();
	Frames(2);
	Kill(queen);
	// Frames until the throw at the death's ninth frame.
	int guard = 0;
	while (queen->GetThrowTime() == 0 && ++guard < 100)
		Frames(1);
	ASSERT_LT(guard, 100);
	const int expected[] = {64, 128, 192, 240, 288, 320, 368, 400};
	std::vector<int> woke(CQueen::BLOBS, -1);
	for (int step = 0; step < 40; ++step)
	{
		// The level wakes actors before it updates them: the blobs wake on the
		// clock of the update before.
		const unsigned last = queen->GetThrowTime();
		const int elapsed = int(queen->GetClock() - last);
		Frames(1);
		if (queen->GetThrowTime() != last)
		{
			std::fill(woke.begin(), woke.end(), -1); // thrown again: the count restarts
			continue;
		}
		for (int i = 0; i < CQueen::BLOBS; ++i)
			if (woke[i] < 0 && queen->Blob(i)->m_bActive)
				woke[i] = elapsed;
	}
	for (int i = 0; i < CQueen::BLOBS; ++i)
		EXPECT_EQ(woke[i], expected[i]) << "blob " << i;
	guard = 0;
	while (!level->IsEnded() && ++guard < 1000)
		Frames(1);
	EXPECT_TRUE(level->IsEnded());
	EXPECT_TRUE(queen->IsBloodDone());
	// The level fades out over her body: she does not vanish as it ends.
	for (int i = 0; i < 30; ++i)
	{
		Frames(1);
		ASSERT_TRUE(queen->m_bActive && queen->m_bVisible) << "frame " << i << " after the end";
	}
}

TEST_F(QueenTest, BloodThatNeitherFallsNorFliesEndsTheLevelFiveSecondsAfterTheThrow)
{
	// Equal keys give an empty range (no division by zero): the blobs hang
	// still in the air where she sits above the floor.
	CQueen* queen =
	    Start("local e = exudant_params; function exudant_params() local t = e(); "
	          "t.EXUDANT_VENOM_SPPED_X_QUEEN = 0; t.EXUDANT_VENOM_SPPED_Y1_QUEEN = 0; "
	          "t.EXUDANT_VENOM_SPPED_Y2_QUEEN = 0; t.EXUDANT_ACCELERATE_Y_QUEEN = 0; return t end",
	          700, {}, 250);
	queen->Wake();
	Frames(2);
	Kill(queen);
	int frames = 0;
	while (!level->IsEnded() && ++frames < 1000)
		Frames(1);
	ASSERT_TRUE(level->IsEnded());
	const unsigned since = queen->GetClock() - queen->GetThrowTime();
	EXPECT_GE(since, CQueen::BLOOD_TIMEOUT_MS);
	EXPECT_LE(since, CQueen::BLOOD_TIMEOUT_MS + 32);
	for (int i = 0; i < CQueen::BLOBS; ++i)
		EXPECT_FLOAT_EQ(queen->Blob(i)->GetV().X, 0.f);
}
