// The muscle cat on a test-built level: its beat, the grab and the punch of
// a hero who touches it, the guard other blows raise and the plasma that
// fells it.
#include "UnderwaterLevelFixture.h"

#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Underwater/CHercules.h"
#include "AI/Underwater/CHerculesStates.h"
#include "generated/LvUnderwaterMuscleCatAnim.h"

using underwater_test::Record;

namespace
{
// Drives the cat through whole level frames and reads the result from its state, animation, speed
// and held hero. Start builds a new level and must come first in a test, because it sets the cat
// pointer that the other calls use. Strike only delivers a blow; the frames run after it let the
// cat respond, so the checks follow Frame or Frames.
class HerculesTest : public underwater_test::UnderwaterLevelTest
{
protected:
	void Start(int x)
	{
		StartLevel({Record(33, 2, x, 500)});
		Frames(2);
		cat = Find<CHercules>();
		ASSERT_NE(cat, nullptr);
		ASSERT_TRUE(cat->IsActive());
	}
	// Each state is a singleton, so comparing pointers is enough to tell which state the cat is
	// in.
	bool In(CState* state) const { return cat->m_pCurrentState == state; }

	CHercules* cat = nullptr;
};
} // namespace

TEST_F(HerculesTest, ItWalksItsBeatAndTurnsPastItsRange)
{
	Start(1000);
	ASSERT_TRUE(In(CHerculesPatrol::GetSingletonPtr()));
	const float speed = cat->GetPatrolSpeed();
	ASSERT_GT(speed, 0.f);
	EXPECT_FLOAT_EQ(cat->GetV().X, speed) << "the record faces it right";
	float farthest = cat->GetX();
	// The loop ends at the first frame in which the speed is no longer positive. The cap of 200
	// frames is 3.2 s at 16 ms a frame, so a cat that never turns fails the next check instead of
	// hanging the test.
	for (int i = 0; i < 200 && cat->GetV().X > 0.f; ++i)
	{
		Frame();
		farthest = std::max(farthest, cat->GetX());
	}
	EXPECT_FLOAT_EQ(cat->GetV().X, -speed);
	EXPECT_GT(farthest, 1300.f);
	EXPECT_LT(farthest, 1300.f + speed * 0.016f + 0.01f) << "it turns in the frame after passing 300 px";
}

TEST_F(HerculesTest, ATouchGrabsTheHeroAndThePunchDealsItsDamageAndThrowsHim)
{
	// The cat's body reaches 50 px to each side, so at 340 it covers 290 to 390 and already
	// overlaps the hero at 300.
	Start(340);
	const int before = Hero()->GetHP();
	for (int i = 0; i < 5 && !In(CHerculesPunch::GetSingletonPtr()); ++i)
		Frame();
	ASSERT_TRUE(In(CHerculesPunch::GetSingletonPtr()));
	EXPECT_EQ(cat->GetHeldHero(), Hero());
	EXPECT_EQ(Hero()->m_pCurrentState, CWormStateBindHurt::GetSingletonPtr());
	EXPECT_EQ(cat->m_nAnim, LvUnderwaterMuscleCatAnim::grab);
	EXPECT_FALSE(cat->IsFace2Right()) << "it punches facing away from its start";
	// The grab (4 ticks) plays out, then the punch lands.
	for (int i = 0; i < 30 && cat->m_nAnim != LvUnderwaterMuscleCatAnim::punch; ++i)
		Frame();
	// Four ticks of 46.875 ms make 187.5 ms, about 12 frames, so the cap of 30 leaves room.
	ASSERT_EQ(cat->m_nAnim, LvUnderwaterMuscleCatAnim::punch);
	EXPECT_EQ(cat->GetHeldHero(), nullptr);
	Frames(2);
	// Damage may still be waiting to be taken off, so the hit points lost and the pending hurt are
	// added. A blow of 10 with 4 taken and 6 pending still counts as 10.
	EXPECT_EQ(before - Hero()->GetHP() + Hero()->GetHurtPending(),
	          CWeaponInfo::GetDamage(level, CHercules::ATTACK_HERCULES, Hero()));
	EXPECT_LT(Hero()->GetV().X, 0.f) << "knocked the cat's way";
	for (int i = 0; i < 30 && !In(CHerculesPatrol::GetSingletonPtr()); ++i)
		Frame();
	EXPECT_TRUE(In(CHerculesPatrol::GetSingletonPtr()));
}

TEST_F(HerculesTest, OnlyThePlasmaFellsItOtherBlowsRaiseItsGuard)
{
	const struct
	{
		int type;
		bool dies;
	} cases[] = {{WP_WHIP, false}, {WP_SHOOT, false}, {WP_PLASMA, true}, {WP_DASH, false}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.type);
		// A new level for each blow, as the plasma removes the cat and the others leave it on
		// guard.
		Start(1000);
		Strike(cat, c.type);
		Frame();
		if (c.dies)
		{
			Frame();
			EXPECT_TRUE(cat->IsRemoved());
			EXPECT_FALSE(cat->IsActive()) << "it vanishes";
			continue;
		}
		ASSERT_TRUE(In(CHerculesDefend::GetSingletonPtr()));
		EXPECT_EQ(cat->GetV().X, 0.f);
		EXPECT_EQ(cat->m_nAnim, LvUnderwaterMuscleCatAnim::guard);
		// 2000 ms of guard from the last blow: 125 frames.
		Frames(120);
		// 120 frames are 1920 ms, 80 ms short of the guard's end. The next 125 frames reach 2000
		// ms after this blow, long past the end of the first guard, so only a restarted time keeps
		// it up.
		Strike(cat, WP_WHIP);
		Frames(125);
		EXPECT_TRUE(In(CHerculesDefend::GetSingletonPtr())) << "a new blow keeps the guard up";
		Frames(2);
		EXPECT_TRUE(In(CHerculesPatrol::GetSingletonPtr()));
	}
	// The plasma through its guard.
	Start(1000);
	Strike(cat, WP_WHIP);
	Frame();
	ASSERT_TRUE(In(CHerculesDefend::GetSingletonPtr()));
	Strike(cat, WP_PLASMA);
	Frames(2);
	EXPECT_TRUE(cat->IsRemoved());
}
