// The rope opponent: its rounds' settings, the bump of a dashing hero, the
// spinning attack after quick contacts, wall hits that snap its rope, and
// the end of each round once it lies in the water; its face in the HUD.
#include "BungeeLevelStateFixture.h"

#include "AI/Bungee/CFloxStates.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "GameState/Hud/UInterface.h"

namespace
{
class FloxTest : public bungeetest::BungeeLevelTest
{
protected:
	// Places the hero on the opponent, armed, the hero's rope in mode 0.
	void Touch(CFlox* flox, CBungeeWorm* hero, bool dashing)
	{
		hero->SetPosition(flox->GetX() - 20.f, flox->GetY(), 0.f);
		CBungeeWormTestPeer::Dashing(*hero) = dashing;
		hero->m_V.X = dashing ? 1500.f : 0.f;
	}
};

struct RoundCase
{
	int round;
	int touches;
	float chaseX, chaseY, recoil;
	const CState* state;
};

class FloxRoundTest : public FloxTest, public ::testing::WithParamInterface<RoundCase>
{
};
} // namespace

TEST_P(FloxRoundTest, EachRoundSetsItsCountsSpeedsAndState)
{
	const RoundCase c = GetParam();
	StartDuel(c.round, 1, true, false);
	CFlox* flox = Opponent();
	ASSERT_NE(flox, nullptr);
	EXPECT_EQ(level->GetRoundNumber(), c.round);
	EXPECT_EQ(flox->GetTouchesToSpin(), c.touches);
	EXPECT_FLOAT_EQ(flox->GetChaseSpeedX(), c.chaseX);
	EXPECT_FLOAT_EQ(flox->GetChaseSpeedY(), c.chaseY);
	EXPECT_FLOAT_EQ(flox->GetRecoilSpeed(), c.recoil);
	EXPECT_EQ(flox->m_pCurrentState, c.state);
	EXPECT_EQ(flox->GetHP(), 5) << "FLOX at normal difficulty";
	// Without these from the script a wall hit would never snap the rope.
	EXPECT_GT(CWeaponInfo::EnemyMultiple(level), 0.f) << "damageparam.enemy_multiple";
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, FloxRoundTest,
    ::testing::Values(RoundCase{0, 5, 400.f, 3200.f, 1000.f, CFloxStateBungee::GetSingletonPtr()},
                      RoundCase{1, 5, 500.f, 3400.f, 700.f, CFloxStateBungee2::GetSingletonPtr()},
                      RoundCase{2, 4, 500.f, 3450.f, 600.f, CFloxStateBungee3::GetSingletonPtr()}));

// A hero who dashes ahead from a round's start must not find the opponent
// falling beside him: in every round it waits at the top until he has
// dropped away.
TEST_P(FloxRoundTest, EachRoundOpensWithTheOpponentWaitingAtTheTop)
{
	const RoundCase c = GetParam();
	StartDuel(c.round, 1, true, false);
	CFlox* flox = Opponent();
	CBungeeWorm* hero = Hero();
	ASSERT_TRUE(flox && hero);
	Frames(30);
	EXPECT_GT(hero->GetY(), 550.f) << "the hero drops from the start";
	EXPECT_FLOAT_EQ(flox->GetY(), 400.f) << "still waiting after 480 ms";
	Frames(40);
	EXPECT_GT(flox->GetY(), 500.f) << "dropping after a moment";
}

TEST_F(FloxTest, ADashingHeroBouncesBackAt800For150Ms)
{
	StartDuel(0, 1, true, false);
	CFlox* flox = Opponent();
	CBungeeWorm* hero = Hero();
	ASSERT_TRUE(flox && hero);
	EXPECT_FLOAT_EQ(flox->GetX(), 1125.f);
	Frames(5);
	Touch(flox, hero, true);
	Frame(16);
	EXPECT_FALSE(CBungeeWormTestPeer::Dashing(*hero));
	EXPECT_TRUE(CBungeeWormTestPeer::Hit(*hero));
	EXPECT_EQ(hero->m_nAnim, 7);
	EXPECT_NEAR(std::fabs(hero->m_V.X), 800.f, 800.f * 0.016f + 0.5f) << "800, less the frame's braking";
	EXPECT_LT(hero->m_V.X, 0.f) << "away from the opponent on its right";
	EXPECT_TRUE(flox->IsWallBouncing()) << "the opponent recoils in the same frame";
	EXPECT_GE(flox->GetDropCount(), 5);
	EXPECT_LE(flox->GetDropCount(), 12);
	Frames(10);
	EXPECT_FALSE(CBungeeWormTestPeer::Hit(*hero)) << "the recoil is over after 150 ms";
}

TEST_F(FloxTest, FiveQuickContactsStartTheSpinAndWallsAreIgnoredDuringIt)
{
	StartDuel(0, 1, true, false);
	CFlox* flox = Opponent();
	CBungeeWorm* hero = Hero();
	ASSERT_TRUE(flox && hero);
	for (int i = 0; i < 5; ++i)
	{
		EXPECT_FALSE(flox->IsSpinning()) << "contact " << i;
		flox->SetPosition(1000.f, 3000.f, 0.f);
		flox->EndWallBounce();
		Touch(flox, hero, false);
		Frame(16);
		hero->SetPosition(1600.f, 8000.f, 0.f);
		Frames(3);
	}
	EXPECT_TRUE(flox->IsSpinning());
	EXPECT_EQ(flox->m_nAnim, 10);
	flox->SetPosition(380.f, 3000.f, 0.f);
	Frame(16);
	EXPECT_EQ(flox->GetRopeDamage(), 0) << "no wall hit while spinning";
}

// Only a dash that throws it toward its nearer wall wears its rope there: a
// wall it drifts or is bumped into, or a dash that throws it across the
// shaft, costs it nothing.
TEST_F(FloxTest, WallHitsAfterADashTowardTheNearerWallCostHitPointsUntilTheRopeSnaps)
{
	StartDuel(0, 1, true, false);
	CFlox* flox = Opponent();
	CBungeeWorm* hero = Hero();
	ASSERT_TRUE(flox && hero);
	// Dashed into from its right (or not at all) at x 600, left of the middle.
	auto knock = [&](bool dashing, float side)
	{
		Frames(130); // past the quick contacts that start a spin
		flox->SetPosition(600.f, 3000.f, 0.f);
		flox->EndWallBounce();
		hero->SetPosition(600.f + side * 20.f, 3000.f, 0.f);
		CBungeeWormTestPeer::Dashing(*hero) = dashing;
		Frame(16);
		hero->SetPosition(1600.f, 8000.f, 0.f);
		Frames(3);
		flox->SetPosition(390.f, 3000.f, 0.f); // still recoiling
		Frame(16);
	};
	knock(false, 1.f);
	knock(true, -1.f);
	flox->SetPosition(390.f, 3000.f, 0.f);
	Frame(16);
	EXPECT_EQ(flox->GetRopeDamage(), 0) << "bumped, dashed toward the far wall, drifted";
	for (int hp = 5; hp > 0; --hp)
	{
		EXPECT_EQ(flox->GetHP(), hp);
		knock(true, 1.f);
		EXPECT_EQ(flox->GetRopeDamage(), 6 - hp);
	}
	EXPECT_TRUE(flox->IsBeaten());
	EXPECT_EQ(flox->GetRopeMode(), BungeeShaft::ROPE_SNAPPED);
	EXPECT_EQ(flox->m_nAnim, 27);
	Frame(16);
	EXPECT_TRUE(CBungeeWormTestPeer::FloxDefeated(*hero));
}

// The first HUD's face of the opponent drains with its hit points (five at
// normal difficulty) and plays each step once, not starting it over while
// the step holds.
TEST_F(FloxTest, TheHudsFaceStepsWithItsHitPointsAndPlaysEachStepOnce)
{
	StartDuel(0, 1, true, false);
	CFlox* flox = Opponent();
	ASSERT_NE(flox, nullptr);
	ASSERT_EQ(flox->GetMaxHP(), 5);
	const AnimObject2D* face = level->GetHud(0)->GetOpponentDisplay();
	ASSERT_NE(face, nullptr);
	EXPECT_EQ(face->m_nAnim, 16) << "unhurt as the round starts";
	const int steps[][2] = {{5, 16}, {4, 17}, {3, 19}, {2, 21}, {1, 23}, {0, 25}}; // hp, animation
	for (const auto& step : steps)
	{
		flox->SetHP(step[0]);
		Frame(16);
		EXPECT_EQ(face->m_nAnim, step[1]) << "hp " << step[0];
		Frames(20);
		ASSERT_EQ(flox->GetHP(), step[0]) << "nothing else hurt it";
		EXPECT_EQ(face->m_nAnim, step[1]) << "hp " << step[0];
		// The unhurt face runs on as loaded; a new step plays once and holds.
		if (step[1] != 16)
			EXPECT_TRUE(face->HasEnded()) << "hp " << step[0] << ": started over while the step held";
	}
}

TEST_F(FloxTest, TheHudsFaceFollowsTheLastOpponentOfTheLevel)
{
	opponents = 2;
	StartDuel(0, 1, true, false);
	const std::vector<CFlox*> all = FindAll<CFlox>();
	ASSERT_EQ(all.size(), 2u);
	const AnimObject2D* face = level->GetHud(0)->GetOpponentDisplay();
	ASSERT_NE(face, nullptr);
	all.front()->SetHP(1);
	Frame(16);
	EXPECT_EQ(face->m_nAnim, 16) << "the first opponent's hit points do not count";
	all.back()->SetHP(0);
	Frame(16);
	EXPECT_EQ(face->m_nAnim, 25);
}

TEST_F(FloxTest, WithoutAnOpponentTheHudsFaceStaysUnhurt)
{
	StartDuel(0, 1, false, false);
	ASSERT_EQ(Opponent(), nullptr);
	const AnimObject2D* face = level->GetHud(0)->GetOpponentDisplay();
	ASSERT_NE(face, nullptr);
	Frames(20);
	EXPECT_EQ(face->m_nAnim, 16);
}

struct WaterCase
{
	int round;
	int nextRound;
	bool levelEnds;
};

class FloxWaterTest : public FloxTest, public ::testing::WithParamInterface<WaterCase>
{
};

TEST_P(FloxWaterTest, ASecondInTheWaterEndsTheRound)
{
	const WaterCase c = GetParam();
	StartDuel(c.round, 1, true, false);
	CFlox* flox = Opponent();
	ASSERT_NE(flox, nullptr);
	flox->SetRopeMode(BungeeShaft::ROPE_SNAPPED);
	flox->SetHP(0);
	flox->SetPosition(1000.f, 9130.f, 0.f);
	Frame(16);
	EXPECT_EQ(flox->GetRopeMode(), BungeeShaft::ROPE_ENDED);
	Frames(62);
	EXPECT_EQ(level->GetRoundNumber(), c.round) << "not before 1000 ms";
	Frames(3);
	EXPECT_EQ(level->IsEnded(), c.levelEnds);
	if (!c.levelEnds)
	{
		EXPECT_EQ(level->GetRoundNumber(), c.nextRound);
		EXPECT_FALSE(flox->m_bFinished) << "reset into the next round";
		EXPECT_EQ(flox->GetHP(), 5);
	}
	else
		EXPECT_EQ(CCurrentLevel::m_nextLevelId, CLevelTable::GetLevelIdxByName(L"space_4"));
}

INSTANTIATE_TEST_SUITE_P(Rounds, FloxWaterTest,
                         ::testing::Values(WaterCase{0, 1, false}, WaterCase{1, 2, false},
                                           WaterCase{2, 2, true}));
