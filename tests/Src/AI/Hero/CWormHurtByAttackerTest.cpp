// The hero's reaction to a hit, by who hit him: the pose, the push, the
// scream instead of the cry, and whether invincibility follows.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Hero/CWormStateEnd.h"
#include "SoundIds.h"

#include <cmath>
#include <string_view>

namespace
{
using herotest::HeroLevelTest;
using herotest::kTarget;

class CWormHurtByAttackerTest : public HeroLevelTest
{
};
} // namespace

TEST_F(CWormHurtByAttackerTest, EachAttackerGivesItsOwnReaction)
{
	constexpr int kUnchanged = -1;
	const struct
	{
		const char* name;
		unsigned tag;
		int kind;
		bool bare;
		int anim;
		// Pushed away from the attacker at this speed.
		float pushAway;
		bool invincibleAfter;
		bool screams;
	} cases[] = {
	    {"cat", 0x4000000E, 6, false, BaxAllAnim::a78, 0.f, true, true},
	    {"centipede", 0x40000010, 6, false, kUnchanged, 0.f, false, false},
	    {"electric hazard", 0x40000017, 6, false, BaxAllAnim::a11, 0.f, true, false},
	    {"electric hazard, bare", 0x40000017, 6, true, BaxAllAnim::a81, 0.f, true, false},
	    {"organ boss", 0x4000001D, 6, false, BaxAllAnim::hurt, 0.f, true, false},
	    {"egg cock", 0x40000023, 6, false, BaxAllAnim::hurt, 400.f, true, false},
	    {"office worker", RQ_MESSAGE_TAG_OFFICEWORK, 6, false, BaxAllAnim::hurt, 0.f, true, false},
	    {"gate", 0x4000000A, 6, false, BaxAllAnim::hurt, 0.f, true, false},
	    {"raven's peck", RQ_MESSAGE_TAG_RAVEN, 5, false, BaxAllAnim::a72, 0.f, false, false},
	    {"dog's bite", RQ_MESSAGE_TAG_DOG, 4, false, BaxAllAnim::a73, 0.f, false, false},
	    {"a plain hit by the cat", 0x4000000E, 2, false, BaxAllAnim::hurt, 0.f, true, false},
	    {"any other", RQ_MESSAGE_TAG_CHUNK, 6, false, BaxAllAnim::hurt, 0.f, true, false},
	    {"any other, bare", RQ_MESSAGE_TAG_CHUNK, 6, true, BaxAllAnim::a81, 0.f, true, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevel();
		hero->SetBareState(c.bare);
		CActor* attacker = Actors(kTarget).at(0);
		attacker->m_Type = static_cast<RQ_MESSAGE_TAG>(c.tag);
		const int before = hero->m_nAnim;
		hero->AddAttacker(attacker, 40, c.kind);
		Frame();
		ASSERT_EQ(hero->m_pCurrentState, CWormStateHurt::GetSingletonPtr());
		EXPECT_EQ(hero->m_nAnim, c.anim == kUnchanged ? before : c.anim);
		const float away = hero->GetX() < attacker->GetX() ? -1.f : 1.f;
		// The push dies out from the first frame on.
		EXPECT_NEAR(hero->GetV().X, c.pushAway * away, c.pushAway * 0.05f + 0.01f);
		EXPECT_EQ(CWormTestPeer::InvincibleAfterHurt(*hero), c.invincibleAfter);
		// By name: a sound id's text may stand at another address in each unit.
		const char* sound = hero->GetLastLevelSound();
		EXPECT_EQ(sound && std::string_view(sound) == SoundId::SCREAM4X, c.screams);
		for (int i = 0; i < 20; ++i)
			Frame();
		EXPECT_LT(hero->GetHP(), 1000) << "the damage is taken, cry or scream";
	}
}

TEST_F(CWormHurtByAttackerTest, APeckHoldsHimForTheRavensPeckTimeWhileItsDamageFlows)
{
	const struct
	{
		const char* name;
		// The raven's script, or none (a level without the raven).
		const char* raven;
		// Charged after 10 frames (160 ms), and frames held in the peck.
		int chargedEarly;
		int framesHeld;
	} cases[] = {
	    {"peck of 320 ms", "function raven_property() return { RAVEN_PECK_TIME = 320 } end", 200, 20},
	    {"no raven in the script", "", 400, 1},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevelTuned(c.raven);
		CActor* attacker = Actors(kTarget).at(0);
		attacker->m_Type = RQ_MESSAGE_TAG_RAVEN;
		const int before = hero->GetHP();
		hero->AddAttacker(attacker, 400, 5);
		int held = 0;
		for (int i = 0; i < 40; ++i)
		{
			Frame();
			if (i == 9)
				EXPECT_NEAR(before - hero->GetHP() + hero->GetHurtPending(), c.chargedEarly, 1);
			if (hero->m_pCurrentState != CWormStateHurt::GetSingletonPtr())
				break;
			EXPECT_EQ(hero->m_nAnim, BaxAllAnim::a72);
			++held;
		}
		EXPECT_EQ(held, c.framesHeld);
		EXPECT_EQ(before - hero->GetHP() + hero->GetHurtPending(), 400) << "the whole peck, once";
	}
}
