// The hero's whip and gun on a test-built level, pressed through the shared
// keyboard: the strike's reach, one hit per strike, chained presses, the
// easiest difficulty's turn to the nearest target, the gun's rate and
// ammunition, and a volley that hits only the nearest target.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/CWormStateWhip.h"
#include "CPlaceholderActor.h"
#include "Game/Save/CSaveState.h"

namespace
{
using herotest::HeroLevelTest;
using herotest::kFloorY;
using herotest::kTarget;
using herotest::kTargetHalf;

class CWormAttackTest : public HeroLevelTest
{
protected:
	// One whip press; the damage the target took each frame until the hero
	// stands again.
	std::vector<int> Whip(CActor* target, int frames = 40)
	{
		std::vector<int> hits;
		Press(PAD_KEY_WHIP);
		for (int i = 0; i < frames; ++i)
		{
			Frame();
			if (i == 0)
				Lift(PAD_KEY_WHIP);
			if (const int d = TakeHit(target))
				hits.push_back(d);
		}
		return hits;
	}
};
} // namespace

TEST_F(CWormAttackTest, TheStrikeHitsWhatItsReachMeetsOncePerStrike)
{
	const struct
	{
		float gap; // from the hero's feet to the target's near side
		std::vector<int> hits;
	} cases[] = {
	    {185.f, {100}},
	    {195.f, {}},
	};
	StartLevel();
	CPlaceholderActor* target = Actors(kTarget).at(0);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.gap);
		target->SetPosition(hero->GetX() + c.gap + kTargetHalf, kFloorY);
		EXPECT_EQ(Whip(target), c.hits);
		EXPECT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr()) << "the whip ends standing";
	}
}

TEST_F(CWormAttackTest, PressesDuringAStrikeChainOnlyOneMore)
{
	StartLevel();
	CPlaceholderActor* target = Actors(kTarget).at(0);
	target->SetPosition(hero->GetX() + 100.f, kFloorY);
	std::vector<int> hits;
	Press(PAD_KEY_WHIP);
	for (int i = 0; i < 60; ++i)
	{
		Frame();
		// Three quick presses while the first strike runs.
		if (i < 12)
			(i % 2 == 0) ? Lift(PAD_KEY_WHIP) : Press(PAD_KEY_WHIP);
		if (const int d = TakeHit(target))
			hits.push_back(d);
	}
	EXPECT_EQ(hits, (std::vector<int>{100, 100}));
}

TEST_F(CWormAttackTest, TheEasiestDifficultyTurnsTheWhipToTheNearestTarget)
{
	const struct
	{
		int difficulty;
		float behind; // the target's distance behind the hero
		bool facesRight;
	} cases[] = {
	    {0, 150.f, false},
	    {0, 450.f, true}, // beyond the 400 px of the turn
	    {1, 150.f, true},
	};
	StartLevel();
	CPlaceholderActor* target = Actors(kTarget).at(0);
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.behind);
		CSaveState::SaveGameDifficulty(c.difficulty);
		hero->SetFace2(true);
		target->SetPosition(hero->GetX() - c.behind, kFloorY);
		Whip(target);
		EXPECT_EQ(hero->IsFace2Right(), c.facesRight);
	}
}

TEST_F(CWormAttackTest, TheGunFiresEveryIntervalWhileHeldAndSpendsAmmunition)
{
	StartLevel();
	ASSERT_EQ(hero->Weapons().m_nAmmo[WP_SHOOT], 1000);
	// Out of the way: nothing to hit.
	Actors(kTarget).at(0)->SetPosition(1800.f, kFloorY);
	Press(PAD_KEY_SHOOT);
	for (int i = 0; i < 63; ++i)
		Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateShoot::GetSingletonPtr());
	EXPECT_EQ(CWormTestPeer::ShotsFired(*hero), 33);
	EXPECT_EQ(hero->Weapons().m_nAmmo[WP_SHOOT], 967);

	// Letting go ends the burst; the hero stands once its end has played.
	Lift(PAD_KEY_SHOOT);
	for (int i = 0; i < 20; ++i)
		Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr());
	EXPECT_EQ(hero->Weapons().m_nAmmo[WP_SHOOT], 967);
}

TEST_F(CWormAttackTest, AVolleyHitsOnlyTheNearestTargetInItsPath)
{
	StartLevel({{kTarget, 0}});
	std::vector<CPlaceholderActor*> targets = Actors(kTarget);
	ASSERT_EQ(targets.size(), 2u);
	CPlaceholderActor* nearer = targets[0];
	CPlaceholderActor* farther = targets[1];
	nearer->SetPosition(hero->GetX() + 120.f, kFloorY);
	farther->SetPosition(hero->GetX() + 200.f, kFloorY);
	Press(PAD_KEY_SHOOT);
	int nearDamage = 0, farDamage = 0;
	for (int i = 0; i < 30; ++i)
	{
		Frame();
		nearDamage += TakeHit(nearer);
		farDamage += TakeHit(farther);
	}
	// Shot damage 3 x 10 for each of the shots fired.
	EXPECT_EQ(CWormTestPeer::ShotsFired(*hero), 16);
	EXPECT_EQ(nearDamage, 16 * 30);
	EXPECT_EQ(farDamage, 0);

	// The nearer one gone, the shots reach the other.
	nearer->SetPosition(1800.f, kFloorY);
	Frame();
	Frame();
	EXPECT_GT(TakeHit(farther), 0);
}
