// The red monster on a test-built level: the seizing touch, five slams and
// the throw, the blows that hurt it and those that kill it, the rat's bite,
// and one hero seized at a time.
#include "UnderwaterLevelFixture.h"

#include "AI/Framework/GrabKind.h"
#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Underwater/CSquirrel.h"
#include "AI/Underwater/CSquirrelStates.h"
#include "generated/LvUnderwaterRedMonsterAnim.h"

#include <utility>
#include <vector>

using underwater_test::Record;

namespace
{
// Lets the monster seize, suffer or die in whole level frames and compares its state, slam count
// and held hero with what the heroes themselves show. Start comes first in a test: it builds the
// level and sets the monster pointer. A grab is checked from both sides, since the monster's
// record of whom it holds and a hero's bound state are separate facts.
class SquirrelTest : public underwater_test::UnderwaterLevelTest
{
protected:
	void Start(int x, std::vector<ActorRecord> more = {})
	{
		// The monster's record goes in front of the extra ones, so it comes before any actor a
		// test adds.
		more.insert(more.begin(), Record(36, 20, x, 500));
		StartLevel(more);
		Frames(2);
		monster = Find<CSquirrel>();
		ASSERT_NE(monster, nullptr);
		ASSERT_TRUE(monster->IsActive());
	}
	bool In(CState* state) const { return monster->m_pCurrentState == state; }
	static bool Held(const CWorm* hero)
	{
		return hero->m_pCurrentState == CWormStateBindHurt::GetSingletonPtr();
	}

	CSquirrel* monster = nullptr;
};
} // namespace

TEST_F(SquirrelTest, ATouchSeizesTheHeroForFiveSlamsThenHeIsThrown)
{
	Start(340);
	for (int i = 0; i < 5 && !In(CSquirrelAttack::GetSingletonPtr()); ++i)
		Frame();
	ASSERT_TRUE(In(CSquirrelAttack::GetSingletonPtr()));
	EXPECT_TRUE(monster->IsBusy());
	EXPECT_TRUE(Held(Hero()));
	EXPECT_EQ(monster->GetHeldHero(), Hero());
	// Four slams of pose 1 from four down to one, then the last of pose 2.
	const int damage = CWeaponInfo::GetDamage(level, CSquirrel::ATTACK_SQUIRREL, Hero());
	// The list opens with the pair seen on entering the attack and grows only when the pair
	// changes, so many frames of one slam leave a single entry.
	std::vector<std::pair<int, int>> slams = {{monster->GetSlamCount(), monster->m_nAnim}};
	for (int i = 0; i < 200 && In(CSquirrelAttack::GetSingletonPtr()); ++i)
	{
		Frame();
		const std::pair<int, int> now{monster->GetSlamCount(), monster->m_nAnim};
		// The state is checked again after the frame, so the values of the frame that leaves the
		// attack are not recorded.
		if (In(CSquirrelAttack::GetSingletonPtr()) && now != slams.back())
			slams.push_back(now);
	}
	namespace A = LvUnderwaterRedMonsterAnim;
	// Count 1 appears twice because the pose changes before the count falls: {1, slam}, {1,
	// last_slam}, {0, last_slam}.
	const std::vector<std::pair<int, int>> expected = {{4, A::slam}, {3, A::slam},      {2, A::slam},
	                                                   {1, A::slam}, {1, A::last_slam}, {0, A::last_slam}};
	EXPECT_EQ(slams, expected);
	EXPECT_EQ(Taken(), 5 * damage);
	EXPECT_TRUE(In(CSquirrelWait::GetSingletonPtr()));
	EXPECT_FALSE(monster->IsBusy());
	EXPECT_EQ(monster->GetHeldHero(), nullptr);
	// The monster has let go already; the hero's own link and speed are read one frame later.
	Frame();
	EXPECT_EQ(Hero()->m_pLinkActor, nullptr) << "thrown free";
	EXPECT_NE(Hero()->GetV().X, 0.f);
}

TEST_F(SquirrelTest, WhipAndGunHurtItForAMomentPlasmaDashAndTheRatsBiteKillIt)
{
	const struct
	{
		const char* name;
		// -1 marks the bite, which is no weapon type and reaches the monster as a message.
		int type;
		bool dies;
	} cases[] = {
	    {"whip", WP_WHIP, false}, {"gun", WP_SHOOT, false}, {"plasma", WP_PLASMA, true},
	    {"dash", WP_DASH, true},  {"rat's bite", -1, true},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		Start(1000);
		if (c.type >= 0)
			Strike(monster, c.type);
		else
		{
			// The message is built by hand, so the case needs no rat in the level.
			RQ_MESSAGE_PACK bite{RQ_MESSAGE_TAG_BIG_MOUSE, BigMouseKind::Bite, 0, 0, nullptr};
			monster->ReceiveMsg(bite);
		}
		Frame();
		if (c.dies)
		{
			EXPECT_TRUE(monster->IsRemoved());
			EXPECT_EQ(monster->GetHP(), 0);
			Frame();
			EXPECT_FALSE(monster->IsActive()) << "gone for good";
			continue;
		}
		ASSERT_TRUE(In(CSquirrelHurt::GetSingletonPtr()));
		EXPECT_EQ(monster->m_nAnim, LvUnderwaterRedMonsterAnim::hurt);
		// 30 frames are 480 ms, ample for an animation of four ticks, which lasts 187.5 ms.
		for (int i = 0; i < 30 && In(CSquirrelHurt::GetSingletonPtr()); ++i)
			Frame();
		EXPECT_TRUE(In(CSquirrelWait::GetSingletonPtr()));
		EXPECT_EQ(monster->GetHP(), 1);
	}
}

TEST_F(SquirrelTest, TwoHeroesTouchingItOnlyTheFirstIsSeized)
{
	// The number of players must be set before Start, which builds the level from the plan.
	plan.players = 2;
	// Only the second hero's record is taken from the list. He stands at 330 and the first hero at
	// 300, both within the monster's 290 to 390, so both touch it at once.
	Start(340, {qm_test::HeroRecords(1, 2, 1, 330, 500)[1]});
	CWorm* second = level->GetMainWorm(1);
	ASSERT_NE(second, nullptr);
	for (int i = 0; i < 5 && !In(CSquirrelAttack::GetSingletonPtr()); ++i)
		Frame();
	ASSERT_TRUE(In(CSquirrelAttack::GetSingletonPtr()));
	EXPECT_EQ(monster->GetHeldHero(), Hero());
	EXPECT_TRUE(Held(Hero()));
	// The held hero alone would not show a second one bound by mistake, so his state is checked
	// too.
	EXPECT_FALSE(Held(second)) << "no second hero bound by a grab that never holds him";
}
