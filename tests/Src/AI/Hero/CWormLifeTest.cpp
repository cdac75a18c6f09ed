// The hero's hits, deaths, rebirths and the level's end on a test-built
// level: pending damage and invincibility after a hit, the kinds that hurt
// through it, a fall out of the level alone and beside a partner, and the
// exit with the fly-away that ends the level.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateWait.h"
#include "CPlaceholderActor.h"
#include "Game/CCurrentLevel.h"

namespace
{
using herotest::kFloorY;
using herotest::kTarget;

// Puts the hero through hits, deaths and the level's end by running frames and reading back his
// state. A hit goes in through AddAttacker, with the level's target as the attacker, and the next
// frame starts his reaction; a death comes from placing him far below the floor. The death tests
// advance with DrawnFrame rather than Frame, since the level's reset runs as frames are drawn.
class CWormLifeTest : public herotest::HeroLevelTest
{
protected:
	// An enemy standing beside the hero that attacks him.
	CActor* Attacker(RQ_MESSAGE_TAG tag = RQ_MESSAGE_TAG_CHUNK)
	{
		CPlaceholderActor* target = Actors(kTarget).at(0);
		// Within a level each call gives back the same first target, so a new tag replaces the
		// last one.
		target->m_Type = tag;
		return target;
	}
	// Frames until the hero is active again (limit + 1 when never).
	int FramesUntilActive(CWorm* h, int limit = 300)
	{
		for (int i = 1; i <= limit; ++i)
		{
			// The frame runs before the check, so a hero just placed outside the level, still
			// active, is not taken for reborn.
			DrawnFrame();
			if (h->IsActive())
				return i;
		}
		return limit + 1;
	}
};
} // namespace

TEST_F(CWormLifeTest, AHitTakesItsDamageOverFramesThenTheHeroIsInvincibleAndBlinks)
{
	StartLevel();
	ASSERT_EQ(hero->GetHP(), 1000);
	hero->AddAttacker(Attacker(), 50, 2);
	Frame();
	ASSERT_EQ(hero->m_pCurrentState, CWormStateHurt::GetSingletonPtr());
	// A second hit while the first is pending adds nothing.
	hero->AddAttacker(Attacker(), 50, 2);
	std::vector<int> hp;
	for (int i = 0; i < 8; ++i)
	{
		Frame();
		hp.push_back(hero->GetHP());
	}
	// The damage flows at 8 a frame: six frames take 48 and the seventh the last 2. Had the second
	// hit counted, his HP would go on falling below 950.
	EXPECT_EQ(hp, (std::vector<int>{992, 984, 976, 968, 960, 952, 950, 950}));

	int frames = 0;
	while (hero->m_pCurrentState == CWormStateHurt::GetSingletonPtr() && frames++ < 100)
		Frame();
	ASSERT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr());
	EXPECT_NEAR(hero->GetInvincibleTime(), 2.f, 0.02f);
	for (int i = 0; i < 20; ++i)
	{
		Frame();
		// He is shown in the odd tenths of a second left: 1.95 s gives 19, shown, and 1.85 s gives
		// 18, hidden.
		EXPECT_EQ(hero->IsBodyShown(), static_cast<int>(hero->GetInvincibleTime() * 10.f) % 2 == 1);
	}
}

TEST_F(CWormLifeTest, WhileInvincibleOnlyHurtBoxesAndPecksHurt)
{
	const struct
	{
		int kind;
		bool hurts;
	} cases[] = {
	    {2, false},
	    {3, true},
	    {5, true},
	};
	StartLevel();
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.kind);
		// Standing, invincible, nothing pending.
		while (hero->m_pCurrentState != CWormStateWait::GetSingletonPtr() || hero->GetHurtPending() != 0)
			Frame();
		// Set anew for each row, as the wait before it lets the time run down.
		hero->SetInvincible(2.f);
		const int before = hero->GetHP();
		hero->AddAttacker(Attacker(), 40, c.kind);
		Frame();
		EXPECT_EQ(hero->m_pCurrentState == CWormStateHurt::GetSingletonPtr(), c.hurts);
		for (int i = 0; i < 10; ++i)
			Frame();
		EXPECT_EQ(hero->GetHP(), c.hurts ? before - 40 : before);
	}
}

TEST_F(CWormLifeTest, FallingOutOfTheLevelAloneResetsItWithALifeLess)
{
	StartLevel();
	const float startX = hero->GetX();
	hero->SetPosition(900.f, 2000.f);
	// One frame only, so that the flag is read before the reset brings him back.
	DrawnFrame();
	EXPECT_TRUE(hero->IsDieAnimNeeded()) << "a fall out of the level is a death the level shows";
	ASSERT_LE(FramesUntilActive(hero), 300);
	EXPECT_EQ(hero->GetLives(), 8);
	EXPECT_EQ(hero->GetHP(), 1000);
	EXPECT_FLOAT_EQ(hero->GetX(), startX);
	// The reset puts him back without the teleport that a rebirth beside a partner shows.
	EXPECT_EQ(CWormTestPeer::InitAnimation(*hero), -1);
	EXPECT_NE(hero->m_nAnim, BaxAllAnim::teleport_in);
}

TEST_F(CWormLifeTest, BesideALivePartnerTheHeroIsRebornAtThePartnersPointAfterHalfASecond)
{
	StartLevel({{CWorm::CLASS_ID, 700}});
	ASSERT_EQ(level->GetMainPlayerCount(), 2);
	CWorm* partner = level->GetMainWorm(1);
	ASSERT_TRUE(partner && partner->IsActive());
	for (int i = 0; i < 5; ++i)
		DrawnFrame();
	const float partnerX = partner->GetX();
	hero->SetPosition(900.f, 2000.f);
	const int frames = FramesUntilActive(hero);
	// 500 ms is 31.25 frames; the margin lets 29 to 33 pass.
	EXPECT_NEAR(frames * 16, 500, 40);
	EXPECT_TRUE(partner->IsActive());
	EXPECT_EQ(hero->GetLives(), 8);
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::teleport_in);
	EXPECT_FLOAT_EQ(hero->GetX(), partnerX);
	EXPECT_NEAR(hero->GetY(), kFloorY - 1.f, 0.5f);
}

TEST_F(CWormLifeTest, TheLevelEndsOnceEveryHeroHasFlownAway)
{
	StartLevel({{CWorm::CLASS_ID, 700}});
	CWorm* partner = level->GetMainWorm(1);
	level->EndLevel(CCurrentLevel::m_curLevelId + 1, 1, true);
	std::vector<int> anims;
	std::vector<std::string> sounds;
	for (int i = 0; i < 200 && !level->IsEnded(); ++i)
	{
		Frame();
		// Only changes are noted, so the lists compared below hold the order of poses and sounds,
		// not how long each lasted.
		if (anims.empty() || anims.back() != hero->m_nAnim)
			anims.push_back(hero->m_nAnim);
		if (hero->GetLastLevelSound() && (sounds.empty() || sounds.back() != hero->GetLastLevelSound()))
			sounds.emplace_back(hero->GetLastLevelSound());
		if (!hero->IsFlyAway() || !partner->IsFlyAway())
		{
			EXPECT_FALSE(level->IsEnded()) << "the level waits for both";
		}
	}
	EXPECT_TRUE(level->IsEnded());
	EXPECT_EQ(anims, (std::vector<int>{BaxAllAnim::leave, BaxAllAnim::fly_off}));
	EXPECT_EQ(sounds, (std::vector<std::string>{"SFX/YEEHAW1", "SFX/ROCKET"}));
	EXPECT_TRUE(hero->IsFlyAway());
	EXPECT_TRUE(partner->IsFlyAway());
	EXPECT_FALSE(hero->m_bVisible);
	EXPECT_TRUE(hero->IsFace2Right());
}
