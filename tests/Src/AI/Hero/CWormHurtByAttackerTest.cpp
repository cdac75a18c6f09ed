// The hero's reaction to a hit, by who hit him: the pose, the push, the
// scream instead of the cry, whether invincibility follows, and the
// centipede's cut in two.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Hero/CWormStateEnd.h"
#include "generated/SoundIds.h"

#include <cmath>
#include <string_view>

namespace
{
using herotest::kTarget;

class CWormHurtByAttackerTest : public herotest::HeroLevelTest
{
};

// The tables of the attackers whose hurt rows read them.
const char* const kAttackerTables = R"(
function longtongue_params()
	return { LONGTONGUE_BAX_HURT_BOUNCE_SPEED_X = 600, LONGTONGUE_BAX_HURT_BOUNCE_SPEED_Y = 900,
	         LONGTONGUE_BAX_HURT_BOUNCE_RESISTENCE_RATE = -2 }
end
function plant_params()
	return { PLANT_ATTACK_SPEED = 300 }
end
)";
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
		// Pushed at this speed: away from the attacker, or (plant) as it is.
		float push;
		bool away;
		bool invincibleAfter;
		bool screams;
	} cases[] = {
	    {"cat", 0x4000000E, 6, false, BaxAllAnim::a78, 0.f, true, true, true},
	    {"centipede", 0x40000010, 24, false, kUnchanged, 0.f, true, false, true},
	    {"long tongue", 0x40000012, 6, false, BaxAllAnim::hurt, 600.f, true, true, false},
	    {"plant", 0x4000001B, 32, false, BaxAllAnim::hurt, 300.f, false, false, false},
	    {"electric hazard", 0x40000017, 27, false, BaxAllAnim::a11, 0.f, true, true, false},
	    {"electric hazard, bare", 0x40000017, 27, true, BaxAllAnim::a81, 0.f, true, true, false},
	    {"organ boss", 0x4000001D, 6, false, BaxAllAnim::hurt, 0.f, true, true, false},
	    {"egg cock", 0x40000023, 6, false, BaxAllAnim::hurt, 400.f, true, true, false},
	    // The flying chicken's peck is a plain hit (kind 2) under the same tag.
	    {"flying chicken's peck", 0x40000023, 2, false, BaxAllAnim::hurt, 0.f, true, true, false},
	    {"office worker", RQ_MESSAGE_TAG_OFFICEWORK, 6, false, BaxAllAnim::hurt, 0.f, true, true, false},
	    // The laboratory's hazards: the tower's shock, the levin ball (an
	    // electric hazard) and a launcher's egg (a plain hit from a thrown object).
	    {"tower", RQ_MESSAGE_TAG_ANY_ENEMY, 29, false, BaxAllAnim::hurt, 0.f, true, true, false},
	    {"levin ball", RQ_MESSAGE_TAG_VOLT, 27, false, BaxAllAnim::a11, 0.f, true, true, false},
	    {"egg", RQ_MESSAGE_TAG_ATTACH_ACTOR, 2, false, BaxAllAnim::hurt, 0.f, true, true, false},
	    {"gate", 0x4000000A, 6, false, BaxAllAnim::hurt, 0.f, true, true, false},
	    {"raven's peck", RQ_MESSAGE_TAG_RAVEN, 5, false, BaxAllAnim::a72, 0.f, true, false, false},
	    {"dog's bite", RQ_MESSAGE_TAG_DOG, 4, false, BaxAllAnim::a73, 0.f, true, false, false},
	    {"a plain hit by the cat", 0x4000000E, 2, false, BaxAllAnim::hurt, 0.f, true, true, false},
	    {"any other", RQ_MESSAGE_TAG_CHUNK, 6, false, BaxAllAnim::hurt, 0.f, true, true, false},
	    {"any other, bare", RQ_MESSAGE_TAG_CHUNK, 6, true, BaxAllAnim::a81, 0.f, true, true, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevelTuned(kAttackerTables);
		hero->SetBareState(c.bare);
		CActor* attacker = Actors(kTarget).at(0);
		attacker->m_Type = static_cast<RQ_MESSAGE_TAG>(c.tag);
		const int before = hero->m_nAnim;
		hero->AddAttacker(attacker, 40, c.kind);
		Frame();
		ASSERT_EQ(hero->m_pCurrentState, CWormStateHurt::GetSingletonPtr());
		EXPECT_EQ(hero->m_nAnim, c.anim == kUnchanged ? before : c.anim);
		const float away = !c.away || hero->GetX() >= attacker->GetX() ? 1.f : -1.f;
		// The push dies out from the first frame on.
		EXPECT_NEAR(hero->GetV().X, c.push * away, c.push * 0.05f + 0.01f);
		EXPECT_EQ(CWormTestPeer::InvincibleAfterHurt(*hero), c.invincibleAfter);
		// By name: a sound id's text may stand at another address in each unit.
		const char* sound = hero->GetLastLevelSound();
		EXPECT_EQ(sound && std::string_view(sound) == SoundId::SCREAM4X, c.screams);
		for (int i = 0; i < 20; ++i)
			Frame();
		EXPECT_LT(hero->GetHP(), 1000) << "the damage is taken, cry or scream";
	}
}

// Hurt ground hurts with no actor behind it: the reaction takes him off his
// feet and off the slide he stood on, leaves his speed, and only a hit that
// costs something makes him invincible.
TEST_F(CWormHurtByAttackerTest, AHitWithNoAttackerTakesHimOffHisFeetAndOffTheSlide)
{
	for (const int damage : {40, 0})
	{
		SCOPED_TRACE(damage);
		StartLevelTuned(kAttackerTables);
		Frame();
		ASSERT_TRUE(hero->IsStandFlagSet());
		CWormTestPeer::OnSlideGround(*hero) = true;
		hero->GetV().X = 120.f;
		hero->SetInvincible(0.f);
		hero->AddAttacker(nullptr, damage, 6);
		// The reaction itself, before the frame's contacts stand him again.
		hero->ChangeState(CWormStateHurt::GetSingletonPtr());
		EXPECT_FALSE(hero->IsStandFlagSet());
		EXPECT_FALSE(CWormTestPeer::OnSlideGround(*hero));
		EXPECT_TRUE(CWormTestPeer::Vulnerable(*hero));
		EXPECT_FLOAT_EQ(hero->GetV().X, 120.f);
		EXPECT_FALSE(CWormTestPeer::InvincibleAfterHurt(*hero));
		EXPECT_EQ(hero->GetInvincibleTime() > 0.f, damage > 0);
	}
}

TEST_F(CWormHurtByAttackerTest, TheLongTongueThrowsHimUpAndAwayFromItsSide)
{
	for (const float side : {-1.f, 1.f})
	{
		SCOPED_TRACE(side);
		StartLevelTuned(kAttackerTables);
		CActor* tongue = Actors(kTarget).at(0);
		tongue->m_Type = RQ_MESSAGE_TAG_LONG_TONGUE;
		tongue->SetPosition(hero->GetX() + side * 50.f, tongue->GetY());
		const float y = hero->GetY();
		hero->AddAttacker(tongue, 40, 6);
		Frame();
		// Lifted clear of the floor and thrown up, away from the tongue.
		EXPECT_LT(hero->GetY(), y - 10.f);
		EXPECT_LT(hero->GetV().Y, -800.f);
		EXPECT_GT(hero->GetV().X * -side, 500.f);
		for (int i = 0; i < 120 && hero->m_pCurrentState == CWormStateHurt::GetSingletonPtr(); ++i)
			Frame();
		EXPECT_GT((hero->GetX() - tongue->GetX()) * -side, 50.f);
	}
}

TEST_F(CWormHurtByAttackerTest, WithoutTheirTablesTheTongueAndThePlantOnlyHurt)
{
	for (const unsigned tag : {0x40000012u, 0x4000001Bu})
	{
		SCOPED_TRACE(tag);
		StartLevel();
		CActor* attacker = Actors(kTarget).at(0);
		attacker->m_Type = static_cast<RQ_MESSAGE_TAG>(tag);
		hero->AddAttacker(attacker, 40, 6);
		Frame();
		ASSERT_EQ(hero->m_pCurrentState, CWormStateHurt::GetSingletonPtr());
		EXPECT_FLOAT_EQ(hero->GetV().X, 0.f);
		EXPECT_EQ(hero->m_nAnim, BaxAllAnim::hurt);
	}
}

TEST_F(CWormHurtByAttackerTest, TheCentipedeCutsHimInTwoAndTheHalvesFallAwayWithHisLife)
{
	StartLevel();
	CActor* centipede = Actors(kTarget).at(0);
	centipede->m_Type = RQ_MESSAGE_TAG_CENTIPEDE;
	const zov::core::rect<int> box = hero->GetActorColBox();
	const float cutY =
	    hero->GetY() - 0.8f * static_cast<float>(box.LowerRightCorner.Y - box.UpperLeftCorner.Y);
	const float x = hero->GetX();
	const int lives = hero->GetLives();
	hero->AddAttacker(centipede, 10, 24);
	Frame();
	const CWormCutInTwo& cut = hero->GetCut();
	ASSERT_TRUE(cut.IsRunning());
	EXPECT_FALSE(hero->m_bVisible);
	EXPECT_STREQ(hero->GetLastLevelSound(), SoundId::SCREAM4X);
	ASSERT_NE(cut.Upper(), nullptr);
	// One frame apart at 500 px/s each way, rising at first.
	EXPECT_NEAR(cut.Upper()->m_fPosX, x - 8.f, 0.5f);
	EXPECT_NEAR(cut.Lower()->m_fPosX, x + 8.f, 0.5f);
	EXPECT_NEAR(cut.Upper()->m_fPosY, cutY - 8.f, 0.5f);
	EXPECT_TRUE(cut.Upper()->m_bVisible && cut.Lower()->m_bVisible);
	float lastSpread = cut.Lower()->m_fPosX - cut.Upper()->m_fPosX;
	int frames = 0;
	while (cut.IsRunning() && frames < 600)
	{
		Frame();
		++frames;
		const float spread = cut.Lower()->m_fPosX - cut.Upper()->m_fPosX;
		// They part ever slower, never closing again.
		EXPECT_GE(spread, lastSpread);
		EXPECT_GE(cut.Speed().X, 0.f);
		lastSpread = spread;
	}
	ASSERT_FALSE(cut.IsRunning()) << "the halves fell out of sight";
	EXPECT_GT(cut.Upper()->m_fPosY, level->GetCameraRect().LowerRightCorner.Y + 600.f);
	// The life is over: he comes back whole, one life less.
	// The level's reset runs as its frames are drawn.
	for (int i = 0; i < 300 && !(hero->IsActive() && hero->m_bVisible); ++i)
		DrawnFrame();
	EXPECT_TRUE(hero->IsActive());
	EXPECT_TRUE(hero->m_bVisible);
	EXPECT_FALSE(hero->GetCut().IsOver());
	EXPECT_EQ(hero->GetLives(), lives - 1);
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
