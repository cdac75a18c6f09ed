// The carnivorous plant on a test-built level: its bite reaching the hero's
// hurt row, the stun of a weapon hit that never kills it, and the puppy it
// swallows, chews twice and lets out as the monster among five splinters;
// spent after that until the level is reset.
#include "PuppyLevelFixture.h"

#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Puppy/CPlant.h"
#include "AI/Puppy/CPlantStates.h"
#include "generated/LvPlanetPlantAnim.h"

using puppy_test::Record;

namespace
{
constexpr int kPlantX = 700;

class PlantTest : public puppy_test::PuppyLevelTest
{
protected:
	// A plant risen and idle; with a puppy walking towards it when asked.
	CPlant* StartPlant(bool withPuppy = false)
	{
		std::vector<ActorRecord> records{Record(96, 30, kPlantX, 500)};
		if (withPuppy)
			records.push_back(Record(80, 20, kPlantX - 300, 480));
		StartPuppyLevel(records);
		plant = Find<CPlant>();
		for (int i = 0; i < 30 && plant && plant->m_nAnim != LvPlanetPlantAnim::idle; ++i)
			Frames(1);
		return plant;
	}
	template <class S>
	bool PlantIn() const
	{
		return plant->m_pCurrentState == S::GetSingletonPtr();
	}
	// The hero out of its reach, where it cannot bite him.
	void HeroAway() { Hero()->SetPosition(kPlantX - 400.f, 500.f); }

	CPlant* plant = nullptr;
};
} // namespace

TEST_F(PlantTest, ItRisesThenWaitsIdleAndOnlyIdleIsItAimedAt)
{
	ASSERT_NE(StartPlant(), nullptr);
	EXPECT_EQ(static_cast<unsigned>(plant->m_Type), 0x4000001Bu);
	EXPECT_EQ(plant->Tuning().hurtTime, 2000.f) << "read from plant_params";
	ASSERT_TRUE(plant->IsActive());
	EXPECT_TRUE(PlantIn<CPlantInit>());
	ASSERT_EQ(plant->m_nAnim, LvPlanetPlantAnim::idle);
	EXPECT_TRUE(plant->IsAutoAimingTarget(0));
	EXPECT_TRUE(plant->IsAutoAimingTarget(1));
	for (int i = 0; i < plant->SPLINTERS; ++i)
		EXPECT_FALSE(plant->Splinter(i)->m_bVisible);
}

TEST_F(PlantTest, AnyWeaponStunsIt125UpdatesAndNeverKillsIt)
{
	for (int kind : {0, 1, 2, 3})
	{
		SCOPED_TRACE(kind);
		ASSERT_NE(StartPlant(), nullptr);
		HeroAway();
		plant->AddAttacker(Hero(), 1000, kind);
		Frames(1);
		ASSERT_TRUE(PlantIn<CPlantHurt>());
		EXPECT_EQ(plant->m_nAnim, LvPlanetPlantAnim::stunned);
		EXPECT_FALSE(plant->IsAutoAimingTarget(0)) << "stunned, it is no target";
		int updates = 1;
		while (PlantIn<CPlantHurt>() && updates < 400)
		{
			plant->AddAttacker(Hero(), 1000, kind);
			Frames(1);
			++updates;
		}
		// 2000 ms of 16 ms updates; the stunned one shrugs off further hits.
		EXPECT_EQ(updates, 126);
		EXPECT_EQ(plant->GetHP(), 1);
		EXPECT_FALSE(plant->IsDead());
		EXPECT_TRUE(PlantIn<CPlantInit>());
	}
}

TEST_F(PlantTest, ItsBiteReachesTheHerosPlantHurtRowEveryUpdateOfContact)
{
	ASSERT_NE(StartPlant(), nullptr);
	Hero()->SetPosition(plant->GetX(), 500.f);
	Frames(1);
	ASSERT_TRUE(PlantIn<CPlantAttack>());
	EXPECT_EQ(plant->m_nAnim, LvPlanetPlantAnim::bite);
	EXPECT_EQ(Hero()->m_pCurrentState, CWormStateHurt::GetSingletonPtr());
	// Pushed by the plant's speed (the hurt state's brake already took its share).
	EXPECT_GT(Hero()->GetV().X, 0.9f * Hero()->Tuning().plantAttackSpeed);
	EXPECT_LE(Hero()->GetV().X, Hero()->Tuning().plantAttackSpeed);
	EXPECT_GE(Taken(), CWeaponInfo::GetDamage(level, CPlant::ATTACK_PLANT, Hero()));
	// Held in its mouth, he is bitten again each update and the bite never ends.
	for (int i = 0; i < 20; ++i)
	{
		Hero()->SetPosition(plant->GetX(), 500.f);
		Frames(1);
		ASSERT_TRUE(PlantIn<CPlantAttack>()) << i;
	}
	HeroAway();
	Frames(10);
	EXPECT_TRUE(PlantIn<CPlantInit>()) << "the last bite ended";
}

TEST_F(PlantTest, ItSwallowsThePuppyChewsTwiceAndLetsTheMonsterOutAmongFiveSplinters)
{
	ASSERT_NE(StartPlant(true), nullptr);
	ASSERT_NE(puppy, nullptr);
	HeroAway();
	ASSERT_TRUE(UntilWalking());
	for (int i = 0; i < 400 && !PlantIn<CPlantBind>(); ++i)
		Frames(1);
	ASSERT_TRUE(PlantIn<CPlantBind>());
	Frames(1);
	EXPECT_TRUE(InState<CDovoBind>());
	EXPECT_FALSE(puppy->m_bVisible) << "inside the plant";
	// It digests wherever the camera is.
	EXPECT_FALSE(plant->CheckInActivate(-5000.f, -5000.f));

	// Each chew takes one off the count; the plant gulps before it spits.
	int chews = 0, count = plant->GetChewCount();
	bool gulped = false;
	for (int i = 0; i < 100 && plant->m_nAnim != LvPlanetPlantAnim::spit; ++i)
	{
		Frames(1);
		chews += count - plant->GetChewCount();
		count = plant->GetChewCount();
		gulped = gulped || plant->m_nAnim == LvPlanetPlantAnim::gulp;
		ASSERT_FALSE(InState<CDovoChange>()) << "not out before the plant spits";
	}
	EXPECT_EQ(chews, 2);
	EXPECT_TRUE(gulped);
	ASSERT_EQ(plant->m_nAnim, LvPlanetPlantAnim::spit);
	EXPECT_EQ(plant->GetChewCount(), 0);
	int shown = 0;
	for (int i = 0; i < plant->SPLINTERS; ++i)
		shown += plant->Splinter(i)->m_bVisible ? 1 : 0;
	EXPECT_EQ(shown, 5);
	Frames(1);
	EXPECT_TRUE(InState<CDovoChange>()) << "the puppy comes out as the monster";
	EXPECT_TRUE(puppy->m_bVisible);

	for (int i = 0; i < 400 && !plant->IsSpent(); ++i)
		Frames(1);
	ASSERT_TRUE(plant->IsSpent()) << "every splinter fell past y 1000";
	for (int i = 0; i < plant->SPLINTERS; ++i)
		EXPECT_FALSE(plant->Splinter(i)->m_bVisible);
	Frames(1);
	EXPECT_TRUE(PlantIn<CPlantInit>());
	EXPECT_EQ(plant->m_nAnim, LvPlanetPlantAnim::spent);
}

TEST_F(PlantTest, SpentItNeitherSwallowsNorBitesNorIsStunnedUntilReset)
{
	ASSERT_NE(StartPlant(true), nullptr);
	HeroAway();
	ASSERT_TRUE(UntilWalking());
	for (int i = 0; i < 1000 && !(PlantIn<CPlantInit>() && plant->IsSpent()); ++i)
		Frames(1);
	ASSERT_TRUE(plant->IsSpent());
	ASSERT_EQ(plant->m_nAnim, LvPlanetPlantAnim::spent);
	EXPECT_FALSE(plant->IsAutoAimingTarget(0));

	// The monster fetches the hero back; the puppy walks again from its start.
	ASSERT_TRUE(UntilWalking(3000));
	// The puppy walking into it, the hero in its mouth and a shot: nothing.
	puppy->SetPosition(plant->GetX(), puppy->GetY());
	Hero()->SetPosition(plant->GetX(), 500.f);
	int taken = 0;
	for (int i = 0; i < 10; ++i)
	{
		plant->AddAttacker(Hero(), 10, 1);
		Frames(1);
		ASSERT_TRUE(PlantIn<CPlantInit>()) << i;
		// Set down from the monster's carry, he settles his last hurt first.
		if (i == 0)
			taken = Taken();
	}
	EXPECT_EQ(plant->m_nAnim, LvPlanetPlantAnim::spent);
	EXPECT_EQ(Taken(), taken);
	EXPECT_TRUE(InState<CDovoMove>()) << "not swallowed again";

	HeroAway();
	puppy->SetPosition(kPlantX - 400.f, puppy->GetY());
	// As the level replays a round: everyone put to sleep, then reset.
	plant->InActivate();
	plant->Reset();
	EXPECT_FALSE(plant->IsSpent());
	for (int i = 0; i < 30 && plant->m_nAnim != LvPlanetPlantAnim::idle; ++i)
		Frames(1);
	EXPECT_EQ(plant->m_nAnim, LvPlanetPlantAnim::idle) << "whole again";
}
