// The UFO on a test-built level: its hunt that speeds up until it touches
// its hero, the catch the hero accepts, the beam that lets him go hurt, the
// rise before it hunts again, a pressed springboard that keeps him, and the
// single hit that shoots it down.
#include "PuppyLevelFixture.h"

#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Puppy/CSeesaw.h"
#include "AI/Puppy/CUfo.h"
#include "AI/Puppy/CUfoStates.h"
#include "generated/LvPlanetSeesawAnim.h"
#include "generated/LvPlanetUfoAnim.h"

#include <cmath>

using puppy_test::Record;

namespace
{
class UfoTest : public puppy_test::PuppyLevelTest
{
protected:
	// A UFO up and to the right of the hero at (300, 500), awake and hunting.
	CUfo* StartUfo(std::vector<ActorRecord> more = {})
	{
		// The hunting UFO always goes in ahead of the extra records, which may hold a second UFO
		// or a springboard; the vector is a copy, so the caller's list is untouched.
		more.insert(more.begin(), Record(99, 30, 700, 100));
		StartPuppyLevel(more);
		ufo = Find<CUfo>();
		// At its place off to the side it may not have been woken yet, so it is activated by hand
		// when needed.
		if (ufo && !ufo->IsActive())
			level->ActivateActor(ufo, true);
		return ufo;
	}
	template <class S>
	bool UfoIn(const CUfo* u) const
	{
		return u->m_pCurrentState == S::GetSingletonPtr();
	}
	bool HeroHeld() const { return Hero()->m_pCurrentState == CWormStateBindHurt::GetSingletonPtr(); }
	// Frames until the UFO holds its hero (at most n).
	bool UntilHolding(int n = 400)
	{
		for (int i = 0; i < n && !ufo->IsHolding(); ++i)
			Frames(1);
		return ufo->IsHolding();
	}
	float AimDistance() const
	{
		// The distance is to the point the UFO steers for, not to the hero. With him at (300, 500)
		// and an offset of -150 that point is (300, 350), about 472 px from the UFO's start at
		// (700, 100).
		const float dx = Hero()->GetX() - ufo->GetX();
		const float dy = Hero()->GetY() + ufo->Tuning().pursueOffsetY - ufo->GetY();
		return std::sqrt(dx * dx + dy * dy);
	}

	CUfo* ufo = nullptr;
};
} // namespace

TEST_F(UfoTest, ItHuntsAPointAboveItsHeroFasterBy4Point8PxEachUpdate)
{
	ASSERT_NE(StartUfo(), nullptr);
	EXPECT_EQ(static_cast<unsigned>(ufo->m_Type), 0x4000001Cu);
	const CUfoTuning& t = ufo->Tuning();
	EXPECT_EQ(t.pursueOffsetY, -150.f);
	EXPECT_EQ(t.pursueSpeed, 200.f);
	EXPECT_EQ(t.pursueAcceSpeed, 300.f);
	EXPECT_EQ(t.riseSpeed, 80.f);
	EXPECT_EQ(t.fallDownSpeed, 700.f);
	EXPECT_EQ(t.riseHeight, 300.f);
	ASSERT_TRUE(UfoIn<CUfoInit>(ufo));
	EXPECT_EQ(ufo->GetTargetIndex(), 0);
	// One update first, so that the speed and distance compared below both come from a hunt
	// already under way.
	Frames(1);
	float speed = ufo->GetPursueSpeed(), dist = AimDistance();
	for (int i = 0; i < 20; ++i)
	{
		Frames(1);
		// 300 px/s of gain per second over a 16 ms update is 4.8 px/s.
		EXPECT_NEAR(ufo->GetPursueSpeed() - speed, 4.8f, 0.01f) << "update " << i;
		EXPECT_LT(AimDistance(), dist) << "it closes in on the point 150 px above him";
		// The speed is the length of the velocity, whichever way the UFO is heading.
		EXPECT_NEAR(std::hypot(ufo->m_V.X, ufo->m_V.Y), ufo->GetPursueSpeed(), 0.05f);
		speed = ufo->GetPursueSpeed();
		dist = AimDistance();
	}
	const int flights[] = {LvPlanetUfoAnim::fly_a, LvPlanetUfoAnim::fly_b};
	EXPECT_TRUE(ufo->m_nAnim == flights[0] || ufo->m_nAnim == flights[1]);
}

TEST_F(UfoTest, ItCatchesItsHeroBeamsHimThriceLetsHimGoHurtAndRisesBeforeItHuntsAgain)
{
	ASSERT_NE(StartUfo(), nullptr);
	ASSERT_TRUE(UntilHolding()) << "the hero takes the catch";
	EXPECT_TRUE(UfoIn<CUfoAttack>(ufo));
	EXPECT_TRUE(HeroHeld());
	EXPECT_EQ(ufo->m_nAnim, LvPlanetUfoAnim::beam);
	EXPECT_TRUE(ufo->IsGrabBlocked()) << "holding, it offers no other catch";
	EXPECT_EQ(ufo->m_V.X, 0.f);
	EXPECT_EQ(ufo->m_V.Y, 0.f);
	const int before = Taken();
	int beamUpdates = 0;
	while (ufo->IsHolding() && beamUpdates < 200)
	{
		Frames(1);
		++beamUpdates;
	}
	ASSERT_FALSE(ufo->IsHolding());
	// Three plays of a 2-tick beam (93.75 ms each): 282 ms, about 18 updates.
	EXPECT_NEAR(beamUpdates, 18, 1);
	// The hero leaves the held state and takes the damage one update after the UFO has let go, so
	// both are read only after this frame.
	Frames(1);
	EXPECT_FALSE(HeroHeld()) << "let go";
	EXPECT_EQ(Taken() - before, CWeaponInfo::GetDamage(level, CUfo::ATTACK_UFO, Hero())) << "the ufo row";
	EXPECT_NEAR(ufo->m_V.Y, -80.f, 0.01f) << "it rises at 80 px/s";
	EXPECT_TRUE(UfoIn<CUfoAttack>(ufo));
	const float heroY = Hero()->GetY();
	// Rising at 80 px/s it gains 1.28 px an update, so 400 updates allow 512 px, more than the 300
	// it has to be above him.
	for (int i = 0; i < 400 && UfoIn<CUfoAttack>(ufo); ++i)
		Frames(1);
	ASSERT_TRUE(UfoIn<CUfoInit>(ufo)) << "risen 300 px above him, it hunts again";
	// Risen to 300 px above him, then one update of its hunt back down.
	EXPECT_NEAR(ufo->GetY(), heroY - 300.f, 4.f);
	// The hunt restarts from 200 px/s and has already gained one update's 4.8; its step down of
	// about 3.3 px is also why the height above has a tolerance of 4.
	EXPECT_NEAR(ufo->GetPursueSpeed(), 204.8f, 0.01f);
}

TEST_F(UfoTest, AHeroHeldByOneUfoIsRefusedToASecondWhichKeepsItsOnlyHero)
{
	ASSERT_NE(StartUfo({Record(99, 31, 100, 100)}), nullptr);
	CUfo* other = nullptr;
	for (CUfo* u : FindAll<CUfo>())
		if (u != ufo)
			other = u;
	ASSERT_NE(other, nullptr);
	if (!other->IsActive())
		level->ActivateActor(other, true);
	CUfo* first = nullptr;
	for (int i = 0; i < 400 && !first; ++i)
	{
		Frames(1);
		// Either UFO may get to him first, so the test takes whichever holds him and treats the
		// other as the second.
		first = ufo->IsHolding() ? ufo : other->IsHolding() ? other : nullptr;
	}
	ASSERT_NE(first, nullptr);
	CUfo* second = first == ufo ? other : ufo;
	// The UFO's box reaches 50 px from its centre, so 40 px above the hero's place it overlaps him
	// and tries for the catch.
	second->SetPosition(Hero()->GetX(), Hero()->GetY() - 40.f);
	Frames(2);
	EXPECT_FALSE(second->IsHolding());
	EXPECT_TRUE(UfoIn<CUfoInit>(second));
	EXPECT_EQ(second->GetTargetIndex(), 0) << "with one hero its target stays";
	// Two updates without a reset would give 209.6. Reading 204.8 shows the speed was set back to
	// 200 and raised once more.
	EXPECT_NEAR(second->GetPursueSpeed(), 204.8f, 0.01f) << "back to its start speed at every contact";
}

TEST_F(UfoTest, AHeroOnAPressedSpringboardIsNotOffered)
{
	ASSERT_NE(StartUfo({Record(84, 31, 300, 500, {{CSeesaw::SEESAW_ANGLE, CSeesaw::PRESS_ANGLE}})}), nullptr);
	CSeesaw* board = Find<CSeesaw>();
	ASSERT_NE(board, nullptr);
	Hero()->SetPosition(board->GetX(), board->GetY() - 30.f);
	// The hero has to settle first: the UFO is moved onto him only when the board is both down and
	// armed for him, the condition under which he is kept from it.
	for (int i = 0; i < 60 && !(board->m_nAnim == LvPlanetSeesawAnim::press_down && board->IsArmed(0)); ++i)
		Frames(1);
	ASSERT_TRUE(board->m_nAnim == LvPlanetSeesawAnim::press_down && board->IsArmed(0));
	ufo->SetPosition(Hero()->GetX(), Hero()->GetY() - 40.f);
	Frames(10);
	EXPECT_FALSE(ufo->IsHolding());
	EXPECT_FALSE(HeroHeld());
	EXPECT_TRUE(UfoIn<CUfoInit>(ufo));
}

TEST_F(UfoTest, OneHitShootsItDownWhileItHoldsHimItLetsHimGoHurt)
{
	ASSERT_NE(StartUfo(), nullptr);
	ASSERT_TRUE(UntilHolding());
	const int before = Taken();
	Strike(ufo, 1);
	Frames(1);
	EXPECT_TRUE(UfoIn<CUfoDead>(ufo));
	EXPECT_EQ(ufo->GetHP(), 0);
	EXPECT_EQ(ufo->m_nAnim, LvPlanetUfoAnim::hit);
	// As with a finished beam, the hero is freed and hurt one update after the UFO changes state.
	Frames(1);
	EXPECT_FALSE(HeroHeld());
	EXPECT_EQ(Taken() - before, CWeaponInfo::GetDamage(level, CUfo::ATTACK_UFO, Hero()));
	// The hit animation plays out before the fall. It lasts 2 ticks, about 94 ms or 6 updates, so
	// 20 are ample.
	for (int i = 0; i < 20 && ufo->m_nAnim != LvPlanetUfoAnim::fall; ++i)
		Frames(1);
	ASSERT_EQ(ufo->m_nAnim, LvPlanetUfoAnim::fall);
	// This update lets the fall get under way, so the next one measures a full step of 700 * 0.016
	// = 11.2 px.
	Frames(1);
	const float y = ufo->GetY();
	Frames(1);
	EXPECT_NEAR(ufo->GetY() - y, 11.2f, 0.01f) << "it falls at 700 px/s";
	for (int i = 0; i < 200 && !ufo->IsRemoved(); ++i)
	{
		EXPECT_TRUE(ufo->IsActive()) << "it falls on, even off screen";
		Frames(1);
	}
	ASSERT_TRUE(ufo->IsRemoved());
	EXPECT_GE(ufo->GetY(), 900.f);
	Frames(2);
	EXPECT_FALSE(ufo->IsActive()) << "gone at level y 900 for good";
}
