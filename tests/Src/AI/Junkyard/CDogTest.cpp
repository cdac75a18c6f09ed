// The junkyard dog on a test-built level: its run and roaming range, hurt
// and health bonuses, the death burst, the bonus effect's absence and its
// bite of a hero hanging from a line.
#include "CWormTestPeer.h"
#include "JunkyardLevelFixture.h"

#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Junkyard/CDog.h"
#include "AI/Junkyard/CDogStates.h"
#include "Common/GameKeys.h"

#include <cctype>
#include <string>

using junkyard_test::Record;

namespace
{
class DogTest : public junkyard_test::JunkyardLevelTest
{
protected:
	CDog* StartWithDog(int leftEnd, int rightEnd, int x = 600)
	{
		StartLevel(
		    {Record(13, 2, x, 500, {{ActorRecord::LEFT_END, leftEnd}, {ActorRecord::RIGHT_END, rightEnd}})});
		CDog* dog = Find<CDog>();
		EXPECT_NE(dog, nullptr);
		return dog;
	}
};

struct RangeCase
{
	int leftEnd, rightEnd;
	// Where the dog stops on its way to the hero at x 300; 0: it reaches him.
	float stopX;
};

class DogRangeTest : public DogTest, public ::testing::WithParamInterface<RangeCase>
{
};
} // namespace

TEST_P(DogRangeTest, RunsAtTheHeroEightUnitsAFrameAndStopsAtItsRange)
{
	const RangeCase c = GetParam();
	CDog* dog = StartWithDog(c.leftEnd, c.rightEnd);
	ASSERT_TRUE(dog->IsActive());
	for (int i = 0; i < 40 && dog->m_pCurrentState != CDogRunning::GetSingletonPtr(); ++i)
		Frame();
	ASSERT_EQ(dog->m_pCurrentState, CDogRunning::GetSingletonPtr());
	const float x0 = dog->GetX();
	Frame();
	EXPECT_NEAR(x0 - dog->GetX(), 8.f, 0.01f) << "500 units a second toward the hero";
	Frames(60);
	if (c.stopX > 0.f)
	{
		EXPECT_NEAR(dog->GetX(), c.stopX, 8.f);
		EXPECT_GT(dog->GetX(), 380.f) << "never past its range";
	}
	else
	{
		EXPECT_LT(dog->GetX(), 360.f) << "no range: it chases to the hero";
	}
}

INSTANTIATE_TEST_SUITE_P(Ends, DogRangeTest,
                         ::testing::Values(RangeCase{100, 100, 500.f}, RangeCase{150, 0, 450.f},
                                           RangeCase{0, 0, 0.f}));

TEST_F(DogTest, ThreeWhipsKillItWithABonusEachToAHurtHeroThenItBurstsAndEnds)
{
	CDog* dog = StartWithDog(0, 0, 700);
	ASSERT_TRUE(dog->IsActive());
	Hero()->SetHP(40);
	const std::vector<int> hpAfter = {200, 100, 0};
	const std::vector<int> bonusesLeft = {2, 1, 0};
	for (std::size_t i = 0; i < hpAfter.size(); ++i)
	{
		Frames(40);
		Strike(dog, WP_WHIP);
		Frame();
		EXPECT_EQ(dog->GetHP(), hpAfter[i]) << "whip " << i;
		EXPECT_EQ(dog->GetHPBonusLeft(), bonusesLeft[i]) << "whip " << i;
	}
	Frame();
	EXPECT_EQ(dog->m_pCurrentState, CDogToDie::GetSingletonPtr());
	EXPECT_FALSE(dog->m_bVisible);
	EXPECT_TRUE(dog->IsAnyPieceVisible());
	// The pieces fall off the level; the dog ends once the last passes y 2500.
	Frames(200);
	EXPECT_FALSE(dog->IsAnyPieceVisible());
	EXPECT_TRUE(dog->m_bFinished);
	Frames(2);
	EXPECT_FALSE(dog->IsActive());
}

TEST_F(DogTest, GivesNoBonusToAHeroAtFullHealthOrToAnAttackerThatIsNoHero)
{
	CDog* dog = StartWithDog(0, 0, 700);
	ASSERT_GE(Hero()->GetHP(), Hero()->GetMaxHP());
	Strike(dog, WP_WHIP);
	Frame();
	EXPECT_EQ(dog->GetHP(), 200);
	EXPECT_EQ(dog->GetHPBonusLeft(), 3) << "a hero at full health gets none";
	Frames(40);
	dog->AddAttacker(dog, 100, 0);
	Frame();
	EXPECT_EQ(dog->GetHP(), 100);
	EXPECT_EQ(dog->GetHPBonusLeft(), 3) << "only a hero earns them";
}

TEST_F(DogTest, HopsAtAHeroWithinFiftyAndHurtsHimByContact)
{
	StartWithDog(0, 0, 340);
	const int startHP = Hero()->GetHP();
	Frames(10);
	// What the hop took: already off his hit points, or still pending.
	EXPECT_EQ(startHP - Hero()->GetHP() + Hero()->GetHurtPending(), 60);
}

struct HopContactCase
{
	const char* what;
	// The state the dog finds him in; null: as the level left him (standing).
	CState* (*state)();
	// Damage he has still to take from an earlier hit.
	int hurtPending;
	bool hurt;
};

class DogHopContactTest : public DogTest, public ::testing::WithParamInterface<HopContactCase>
{
};

TEST_P(DogHopContactTest, TheHopHurtsByTheHerosStateNotByWhatHeHasStillToTake)
{
	const HopContactCase& c = GetParam();
	// Far off at first: no hop of its own before the check.
	CDog* dog = StartWithDog(0, 0, 1100);
	ASSERT_NE(dog, nullptr);
	ASSERT_EQ(Hero()->GetInvincibleTime(), 0.f);
	if (c.state)
		Hero()->m_pCurrentState = c.state();
	Hero()->SetHurt(c.hurtPending, nullptr);
	dog->SetPosition(Hero()->GetX(), Hero()->GetY(), 0.f);
	ASSERT_TRUE(dog->IfTouchHero(0));
	EXPECT_EQ(dog->IfHopHurtHero(0), c.hurt);
}

INSTANTIATE_TEST_SUITE_P(
    Hero, DogHopContactTest,
    ::testing::Values(HopContactCase{"standing", nullptr, 0, true},
                      HopContactCase{"standing with a hit still to take", nullptr, 30, true},
                      HopContactCase{"hurt, the hit already taken",
                                     [] { return static_cast<CState*>(CWormStateHurt::GetSingletonPtr()); },
                                     0, false},
                      HopContactCase{"hanging",
                                     [] { return static_cast<CState*>(CWormStateHang::GetSingletonPtr()); },
                                     0, false}),
    [](const ::testing::TestParamInfo<HopContactCase>& info)
    {
	    std::string name = info.param.what;
	    for (char& ch : name)
		    if (!std::isalnum(static_cast<unsigned char>(ch)))
			    ch = '_';
	    return name;
    });

class DogBiteTest : public DogTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DogBiteTest, BitesOnlyAHangingHero)
{
	const bool hangs = GetParam();
	// A hand line 120 above the floor; the dog waits out of his reach.
	StartLevel({Record(13, 2, 900, 500)}, nullptr, {{{100, 380}, {1200, 380}}});
	CDog* dog = Find<CDog>();
	ASSERT_NE(dog, nullptr);
	if (hangs)
	{
		// Jump held: past the top he glides down onto the line.
		keyboard->PressKey(PAD_KEY_JUMP);
		for (int i = 0; i < 200 && Hero()->m_pCurrentState != CWormStateHang::GetSingletonPtr(); ++i)
			Frame();
		keyboard->ReleaseKey(PAD_KEY_JUMP);
		ASSERT_EQ(Hero()->m_pCurrentState, CWormStateHang::GetSingletonPtr());
	}
	// A dog bites no sooner than 2000 ms into the level (its last bite counts from 0).
	Frames(130);
	// Up against him now.
	dog->SetPosition(Hero()->GetX() + 30.f, Hero()->GetY(), 0.f);
	const int startHP = Hero()->GetHP() - Hero()->GetHurtPending();
	bool bit = false;
	for (int i = 0; i < 3 && !bit; ++i)
	{
		Frame();
		bit = dog->m_pCurrentState == CDogBiting::GetSingletonPtr();
	}
	EXPECT_EQ(bit, hangs);
	EXPECT_EQ(CWeaponInfo::GetDamage(level, 4, Hero()), 80) << "the bite's damage";
	if (!hangs)
		return;
	// The bite costs him its damage and he holds on to the line through it.
	Frames(60);
	EXPECT_EQ(startHP - (Hero()->GetHP() - Hero()->GetHurtPending()), 80);
	EXPECT_TRUE(CWormTestPeer::Hanging(*Hero()));
}

INSTANTIATE_TEST_SUITE_P(Hero, DogBiteTest, ::testing::Values(true, false));

TEST_F(DogTest, BitesAgainOnlyTwoSecondsAfterItsLastBite)
{
	StartLevel({Record(13, 2, 900, 500)}, nullptr, {{{100, 380}, {1200, 380}}});
	CDog* dog = Find<CDog>();
	ASSERT_NE(dog, nullptr);
	// Jump held: past the top he glides down onto the line.
	keyboard->PressKey(PAD_KEY_JUMP);
	for (int i = 0; i < 200 && Hero()->m_pCurrentState != CWormStateHang::GetSingletonPtr(); ++i)
		Frame();
	keyboard->ReleaseKey(PAD_KEY_JUMP);
	ASSERT_EQ(Hero()->m_pCurrentState, CWormStateHang::GetSingletonPtr());
	dog->SetPosition(Hero()->GetX() + 30.f, Hero()->GetY(), 0.f);
	for (const auto& [rest, bites] : {std::pair{1999u, false}, std::pair{2000u, true}})
	{
		dog->SetLastBiteTime(dog->Now() - rest);
		EXPECT_EQ(dog->IfChangeToBite(), bites) << rest << " ms after the last bite";
	}
}
