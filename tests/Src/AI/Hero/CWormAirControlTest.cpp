// The hero's control in the air: the steering speed by how he took off and
// the level's modifier, the glide with jump held in the fall, and the bare
// air pose.
#include "HeroLevelFixture.h"

#include "AI/Hero/CWormStateJump.h"
#include "Game/CCurrentLevel.h"

namespace
{
using herotest::HeroLevelTest;

const char* const kAirTuning = R"(
local plain = wormcfg01
function wormcfg01()
	local t = plain()
	t.WORM_JUMP_SPEED_X = 300
	t.WORM_RUN_JUMP_SPEED_X = 400
	t.WORM_BARE_JUMP_SPEED_X = 250
	t.WORM_BARE_JUMP_SPEED_Y = -1100
	t.WORM_HELICOPTER_START_SPEED_Y = 200
	t.WORM_HELICOPTER_SPEED_Y = 150
	return t
end
)";

class CWormAirControlTest : public HeroLevelTest
{
protected:
	void TearDown() override
	{
		CCurrentLevel::m_curLevelWormJumpSpeedModifierX = 0;
		herotest::HeroLevelTest::TearDown();
	}
	bool InTheAir() const { return hero->m_pCurrentState == CWormStateJump::GetSingletonPtr(); }
	// Jump held from standing until he falls faster than `vy`.
	void FallFasterThan(float vy)
	{
		Press(PAD_KEY_JUMP);
		for (int i = 0; i < 60 && (!InTheAir() || hero->GetV().Y <= vy); ++i)
			Frame();
		ASSERT_TRUE(InTheAir());
		ASSERT_GT(hero->GetV().Y, vy);
	}
};
} // namespace

TEST_F(CWormAirControlTest, TheSteeringSpeedFollowsTheTakeOffAndTheLevelsModifier)
{
	const struct
	{
		const char* name;
		bool bare;
		// The side key held at take-off (a running jump) or pressed after.
		bool running;
		int modifier;
		float vx;
	} cases[] = {
	    {"standing", false, false, 0, 300.f},
	    {"running", false, true, 0, 400.f},
	    {"bare", true, false, 0, 250.f},
	    {"bare, running", true, true, 0, 250.f},
	    {"standing, modifier", false, false, 100, 400.f},
	    // The carried speed's default limit bounds it.
	    {"running, modifier", false, true, 100, 450.f},
	    {"bare, modifier", true, false, 100, 350.f},
	    {"standing, negative modifier", false, false, -100, 200.f},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevelTuned(kAirTuning);
		CCurrentLevel::m_curLevelWormJumpSpeedModifierX = c.modifier;
		hero->SetBareState(c.bare);
		if (c.running)
			Press(PAD_KEY_RIGHT);
		Press(PAD_KEY_JUMP);
		Frame();
		ASSERT_TRUE(InTheAir());
		Press(PAD_KEY_RIGHT);
		Frames(2);
		ASSERT_TRUE(InTheAir());
		EXPECT_FLOAT_EQ(hero->GetV().X, c.vx);
		Press(PAD_KEY_LEFT);
		Lift(PAD_KEY_RIGHT);
		Frame();
		EXPECT_FLOAT_EQ(hero->GetV().X, -c.vx);
		// No key: no drift.
		Lift(PAD_KEY_LEFT);
		Frame();
		EXPECT_FLOAT_EQ(hero->GetV().X, 0.f);
		Lift(PAD_KEY_JUMP);
	}
}

TEST_F(CWormAirControlTest, JumpHeldInTheFallGlidesUntilReleasedAtTheSpinsEnd)
{
	StartLevelTuned(kAirTuning);
	FallFasterThan(200.f);
	ASSERT_NE(hero->m_nAnim, BaxAllAnim::a67);
	Frame();
	ASSERT_EQ(hero->m_nAnim, BaxAllAnim::a67);
	// Held across the spin's end (12 ticks, about 35 frames), he keeps sinking slowly.
	for (int i = 0; i < 45; ++i)
	{
		ASSERT_TRUE(InTheAir());
		EXPECT_EQ(hero->m_nAnim, BaxAllAnim::a67) << i;
		EXPECT_FLOAT_EQ(hero->GetV().Y, 150.f) << i;
		Frame();
	}
	// Released mid-spin, the spin plays out; then he falls again.
	Lift(PAD_KEY_JUMP);
	Frame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::a67);
	for (int i = 0; i < 40 && hero->m_nAnim == BaxAllAnim::a67; ++i)
		Frame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::fall);
	Frame();
	EXPECT_GT(hero->GetV().Y, 150.f) << "gravity again";
}

TEST_F(CWormAirControlTest, NoGlideWithoutTheSuitOrBelowTheStartSpeed)
{
	const struct
	{
		const char* name;
		bool bare;
		const char* tuning;
	} cases[] = {
	    {"bare", true, kAirTuning},
	    // Falls never reach the start speed before the landing.
	    {"start speed out of reach", false,
	     "local plain = wormcfg01\nfunction wormcfg01() local t = plain() t.WORM_HELICOPTER_SPEED_Y = 150 "
	     "t.WORM_HELICOPTER_START_SPEED_Y = 5000 return t end"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevelTuned(c.tuning);
		hero->SetBareState(c.bare);
		Press(PAD_KEY_JUMP);
		bool glided = false;
		for (int i = 0; i < 90 && hero->GetY() <= herotest::kFloorY - 1.f; ++i)
		{
			Frame();
			glided = glided || hero->m_nAnim == BaxAllAnim::a67;
		}
		EXPECT_FALSE(glided);
		Lift(PAD_KEY_JUMP);
	}
}

TEST_F(CWormAirControlTest, BareHeShowsTheAirPoseOnceHeFallsFast)
{
	const struct
	{
		float vy;
		int anim;
	} cases[] = {
	    // Turning from the rise to the fall.
	    {-10.f, BaxAllAnim::a84},
	    {500.f, BaxAllAnim::a82},
	    // The bare jump's speed, turned downward.
	    {1150.f, BaxAllAnim::a92},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.vy);
		StartLevelTuned(kAirTuning);
		hero->SetBareState(true);
		Press(PAD_KEY_JUMP);
		Frames(3);
		ASSERT_TRUE(InTheAir());
		EXPECT_EQ(hero->m_nAnim, BaxAllAnim::a82);
		hero->GetV().Y = c.vy;
		Frame();
		EXPECT_EQ(hero->m_nAnim, c.anim);
		Lift(PAD_KEY_JUMP);
	}
}
