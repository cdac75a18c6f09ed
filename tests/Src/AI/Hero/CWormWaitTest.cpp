// The hero standing still: a landing plays its own animation before the
// idle loop, the suited hero plays one of his idle extras after the idle
// delay, and a take-off off slide ground or out of a fan's stream carries the
// speed he had as the flight's offset.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/WormAir.h"
#include "generated/BaxAllAnim.h"

#include <algorithm>
#include <array>

namespace
{
// Each chunk keeps the wormcfg01 it found in a local and calls it from the replacement, so the
// earlier tuning stays and only these four keys change. Equal minimum and maximum idle times leave
// no spread in the delay, which lets a test predict the frame.
const char* const kWaitTuning = R"(
local withoutWait = wormcfg01
function wormcfg01()
	local t = withoutWait()
	t.WORM_START_IDLE_ANIM_MIN_TIME = 1000
	t.WORM_START_IDLE_ANIM_MAX_TIME = 1000
	t.WORM_JUMP_CENTER_SPEED_CONSTANT = 50
	t.WORM_JUMP_CENTER_SPEED_OFFSET_LIMIT_START = 350
	return t
end
)";

constexpr std::array<int, 5> kIdleExtras = {BaxAllAnim::idle_shrug, BaxAllAnim::look_around,
                                            BaxAllAnim::stretch, BaxAllAnim::tap_foot, BaxAllAnim::wave};

// Accepts whichever of the five extras comes up, so the test doesn't depend on which one the hero
// picks.
bool IsIdleExtra(int anim)
{
	return std::find(kIdleExtras.begin(), kIdleExtras.end(), anim) != kIdleExtras.end();
}

class CWormWaitTest : public herotest::HeroLevelTest
{
protected:
	void SetUp() override
	{
		herotest::HeroLevelTest::SetUp();
		// An ASSERT leaves only the function it stands in, so a failed base set-up has to be
		// noticed here before the level is started.
		if (HasFatalFailure())
			return;
		StartLevelTuned(kWaitTuning);
	}
};
} // namespace

TEST_F(CWormWaitTest, AfterTheIdleDelayTheSuitedHeroPlaysAnExtraOnceThenWaitsAgain)
{
	ASSERT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr());
	hero->SetAnimation(BaxAllAnim::wait, -1, true);
	// Sets the delay by hand, so the count below starts from a known 1000 ms whatever the start of
	// the level used up. The limit of 200 frames ends the loop even if no extra ever plays.
	CWormTestPeer::ShootTime(*hero) = 1000.f;
	int frames = 0;
	while (!IsIdleExtra(hero->m_nAnim) && frames < 200)
	{
		Frame();
		++frames;
	}
	// 1000 ms of 16 ms frames.
	EXPECT_NEAR(frames, 63, 1);
	ASSERT_TRUE(IsIdleExtra(hero->m_nAnim));
	// Exactly 1000 can be expected only because the tuning's minimum and maximum are the same.
	EXPECT_FLOAT_EQ(CWormTestPeer::ShootTime(*hero), 1000.f) << "a new delay starts with the extra";
	for (int i = 0; i < 30 && IsIdleExtra(hero->m_nAnim); ++i)
		Frame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::wait);
	EXPECT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr());
}

TEST_F(CWormWaitTest, ALandingPlaysTheLandingOnceBeforeTheIdleLoop)
{
	Press(PAD_KEY_JUMP);
	Frame();
	Lift(PAD_KEY_JUMP);
	ASSERT_EQ(hero->m_pCurrentState, CWormStateJump::GetSingletonPtr());
	// Stops on the first frame the wait state is back, while the landing is still the current
	// animation; running on would miss it.
	for (int i = 0; i < 120 && hero->m_pCurrentState != CWormStateWait::GetSingletonPtr(); ++i)
		Frame();
	ASSERT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr());
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::land);
	for (int i = 0; i < 30 && hero->m_nAnim == BaxAllAnim::land; ++i)
		Frame();
	EXPECT_EQ(hero->m_nAnim, BaxAllAnim::wait);
}

// With the constant at 50, -300 becomes -350 and 300 becomes 350, each with the tuned start limit
// of 350. At speed 0 the constant isn't applied: the offset is 0 and the limit is the fixture's
// default of 450.
TEST_F(CWormWaitTest, ATakeOffCarriesTheSpeedItHadPushedOutByTheConstant)
{
	const struct
	{
		const char* what;
		bool saved;
		float vx;
		float offset;
		float limit;
	} cases[] = {
	    {"leftward speed, pushed further left", false, -300.f, -350.f, 350.f},
	    {"rightward speed, pushed further right", false, 300.f, 350.f, 350.f},
	    {"standing still carries nothing", false, 0.f, 0.f, 450.f},
	    {"the saved pair as it was kept", true, 0.f, -120.f, 700.f},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// The saved pair is set before each case, so the first three also show that it is left out
		// unless the flag asks for it.
		CWormTestPeer::SavedSpeedOffset(*hero) = -120.f;
		CWormTestPeer::SavedSpeedOffsetLimit(*hero) = 700.f;
		hero->GetV().X = c.vx;
		CWormAir::StartJumpSpeedLinearAdjust(hero, c.saved);
		EXPECT_FLOAT_EQ(CWormTestPeer::SpeedOffset(*hero), c.offset);
		EXPECT_FLOAT_EQ(CWormTestPeer::SpeedOffsetLimit(*hero), c.limit);
	}
	// A constant that would turn the speed round drops it.
	ASSERT_EQ(luaL_dostring(L, "local w = wormcfg01 function wormcfg01() local t = w() "
	                           "t.WORM_JUMP_CENTER_SPEED_CONSTANT = -400 return t end"),
	          0);
	// Makes the hero take up the constant just changed. Then 300 - 400 = -100 would point the
	// other way, so the offset is 0 and the limit falls back to 450.
	hero->RefreshLua();
	hero->GetV().X = 300.f;
	CWormAir::StartJumpSpeedLinearAdjust(hero, false);
	EXPECT_FLOAT_EQ(CWormTestPeer::SpeedOffset(*hero), 0.f);
	EXPECT_FLOAT_EQ(CWormTestPeer::SpeedOffsetLimit(*hero), 450.f);
}
