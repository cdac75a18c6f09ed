// The hero on a test-built level, steered through the shared keyboard as a
// player does, on the 16 ms clock: running, jumping, landing, taking
// pending damage and blinking while invincible.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "Game/CCurrentLevel.h"
#include "Utility/Celbank.h"

#include <vector>

namespace
{
using herotest::kFloorY;

class CWormTest : public herotest::HeroLevelTest
{
protected:
	void SetUp() override
	{
		herotest::HeroLevelTest::SetUp();
		if (!HasFatalFailure())
			StartLevel();
	}
	// Frames until the hero stands again (limit + 1 when he never does).
	int FramesUntilLanded(int limit = 400)
	{
		for (int i = 1; i <= limit; ++i)
		{
			Frame();
			if (hero->IsOnGround())
				return i;
		}
		return limit + 1;
	}
};
} // namespace

TEST_F(CWormTest, RunsOneRunSpeedStepAFrameAndStandsWithBothSideKeys)
{
	Press(PAD_KEY_RIGHT);
	for (int i = 0; i < 10; ++i)
	{
		const float x = hero->GetX();
		Frame();
		EXPECT_NEAR(hero->GetX() - x, 7.2f, 0.01f) << "frame " << i;
		EXPECT_FLOAT_EQ(hero->GetY(), kFloorY);
	}
	EXPECT_TRUE(hero->IsFace2Right());

	// Both side keys: he stops, and does not start again from standing.
	Press(PAD_KEY_LEFT);
	Frame();
	const float stopped = hero->GetX();
	for (int i = 0; i < 5; ++i)
		Frame();
	EXPECT_FLOAT_EQ(hero->GetX(), stopped);

	Lift(PAD_KEY_RIGHT);
	Frame();
	EXPECT_NEAR(hero->GetX() - stopped, -7.2f, 0.01f) << "the left key alone runs left";
	EXPECT_FALSE(hero->IsFace2Right());
}

TEST_F(CWormTest, AHeldJumpPeaksAtFrame27AndLandsAfterAbout087Seconds)
{
	Press(PAD_KEY_JUMP);
	float top = kFloorY;
	int topFrame = 0, landed = 0;
	for (int i = 1; i <= 80 && !landed; ++i)
	{
		Frame();
		if (hero->GetY() < top)
		{
			top = hero->GetY();
			topFrame = i;
		}
		if (hero->IsOnGround())
			landed = i;
	}
	EXPECT_NEAR(kFloorY - top, 281.7f, 1.f);
	EXPECT_EQ(topFrame, 27);
	EXPECT_NEAR(landed, 0.87f * 1000.f / 16.f, 2.f);
	EXPECT_FLOAT_EQ(hero->GetY(), kFloorY);
	// He stands from the next frame: that is when the landing sounds.
	Frame();
	EXPECT_STREQ(hero->GetLastLandingSound(), "SFX/RUBRSNP2");

	// Holding the key does not jump again.
	for (int i = 0; i < 5; ++i)
		Frame();
	EXPECT_TRUE(hero->IsOnGround());
}

TEST_F(CWormTest, ReleasingTheJumpKeyHalvesTheRisingSpeedOnce)
{
	Press(PAD_KEY_JUMP);
	for (int i = 0; i < 5; ++i)
		Frame();
	const float rising = hero->GetV().Y;
	ASSERT_LT(rising, 0.f);
	Lift(PAD_KEY_JUMP);
	Frame();
	const float gain = 3000.f * 0.016f;
	EXPECT_NEAR(hero->GetV().Y, rising * 0.5f + gain, 0.5f);

	// Pressing and releasing again in the air changes nothing more.
	const float before = hero->GetV().Y;
	Press(PAD_KEY_JUMP);
	Frame();
	Lift(PAD_KEY_JUMP);
	Frame();
	EXPECT_NEAR(hero->GetV().Y, before + 2.f * gain, 0.5f);
}

TEST_F(CWormTest, LongFallsAtFullSpeedLandHard)
{
	const struct
	{
		float drop;
		const char* sound;
	} cases[] = {
	    {100.f, "SFX/RUBRSNP2"},
	    {1500.f, "SFX/BONK8"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.drop);
		hero->SetPosition(300.f, kFloorY - c.drop);
		ASSERT_LE(FramesUntilLanded(), 400);
		EXPECT_FLOAT_EQ(hero->GetY(), kFloorY);
		Frame();
		EXPECT_STREQ(hero->GetLastLandingSound(), c.sound);
		EXPECT_LE(hero->GetV().Y, 1400.f);
	}
}

TEST_F(CWormTest, PendingDamageFlowsAtEightPointsAFrameAndInvincibilityBlinks)
{
	ASSERT_EQ(hero->GetHP(), 1000);
	hero->SetHurt(50, nullptr);
	std::vector<int> hp;
	for (int i = 0; i < 8; ++i)
	{
		Frame();
		hp.push_back(hero->GetHP());
	}
	EXPECT_EQ(hp, (std::vector<int>{992, 984, 976, 968, 960, 952, 950, 950}));
	EXPECT_EQ(hero->GetHurtPending(), 0);

	// Two seconds of blinking: shown on odd tenths only, then steady.
	hero->SetInvincible(2.f);
	int shown = 0, frames = 0;
	while (hero->GetInvincibleTime() > 0.f && frames < 200)
	{
		Frame();
		++frames;
		const int tenth = static_cast<int>(hero->GetInvincibleTime() * 10.f);
		if (hero->GetInvincibleTime() > 0.f)
		{
			EXPECT_EQ(hero->IsBodyShown(), tenth % 2 == 1) << "at " << hero->GetInvincibleTime();
		}
		shown += hero->IsBodyShown();
	}
	EXPECT_NEAR(frames, 125, 1);
	EXPECT_NEAR(shown, frames / 2, 8);
	EXPECT_TRUE(hero->IsBodyShown());

	// Not vulnerable: no blinking even while invincible.
	hero->SetInvincible(2.f);
	CWormTestPeer::Vulnerable(*hero) = false;
	for (int i = 0; i < 10; ++i)
	{
		Frame();
		EXPECT_TRUE(hero->IsBodyShown());
	}
}

TEST_F(CWormTest, TheHeroLoadsOnlyTheImagesHisLevelNames)
{
	const struct
	{
		const char* list;
		bool loaded;
	} cases[] = {{"*", true},
	             {"p_hero.png", true},
	             {"p_hero", true},
	             {"bax_spark.png", false},
	             {"bax_spark;hero", true}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.list);
		baxTextures = c.list;
		StartLevel();
		const CelbankPtr bank = hero->GetCelbankPtr();
		ASSERT_TRUE(bank);
		ASSERT_EQ(bank->GetNumberOfImages(), 1);
		EXPECT_EQ(bank->GetTex(0) != nullptr, c.loaded);
	}
}

TEST_F(CWormTest, InTheClosingScenesLevelTypeHeStandsOutOfPlay)
{
	for (const int type : {LEVEL_TYPE_NORMAL, LEVEL_TYPE_NO_PAUSE})
	{
		SCOPED_TRACE(type);
		StartLevel();
		level->GetWorld().Course().type = type;
		hero->SetPosition(hero->GetX(), kFloorY - 200.f);
		const CState* state = hero->m_pCurrentState;
		Frames(10);
		const bool scene = type == LEVEL_TYPE_NO_PAUSE;
		EXPECT_EQ(hero->GetY() == kFloorY - 200.f, scene) << "no fall in the scene";
		EXPECT_EQ(hero->m_pCurrentState == state, scene);
	}
}
