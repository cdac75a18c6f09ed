// The hero's take-off: the pose and the rising speed by how he left the
// ground, and the landing that always stands him first.
#include "HeroLevelFixture.h"

#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateWait.h"

namespace
{
using herotest::HeroLevelTest;

const char* const kTakeOffTuning = R"(
local plain = wormcfg01
function wormcfg01()
	local t = plain()
	t.WORM_BARE_JUMP_SPEED_Y = -1100
	return t
end
)";

class CWormTakeOffTest : public HeroLevelTest
{
};
} // namespace

TEST_F(CWormTakeOffTest, ThePoseAndTheRiseFollowHowHeTookOff)
{
	const struct
	{
		const char* name;
		bool bare;
		int side;
		int anim;
		float vy;
		bool runningJump;
	} cases[] = {
	    {"standing", false, 0, BaxAllAnim::jump, -1300.f, false},
	    {"running right", false, PAD_KEY_RIGHT, BaxAllAnim::a61, -1300.f, true},
	    {"running left", false, PAD_KEY_LEFT, BaxAllAnim::a61, -1300.f, true},
	    {"bare", true, 0, BaxAllAnim::a82, -1100.f, false},
	    {"bare, running", true, PAD_KEY_RIGHT, BaxAllAnim::a82, -1100.f, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartLevelTuned(kTakeOffTuning);
		hero->SetBareState(c.bare);
		if (c.side)
			Press(c.side);
		Press(PAD_KEY_JUMP);
		Frame();
		ASSERT_EQ(hero->m_pCurrentState, CWormStateJump::GetSingletonPtr());
		EXPECT_EQ(hero->m_nAnim, c.anim);
		EXPECT_EQ(hero->IsFlagSet(CWorm::kFlagRunningJump), c.runningJump);
		// One frame of gravity already acts on the rise.
		EXPECT_NEAR(hero->GetV().Y, c.vy + 3000.f * 0.016f, 1.f);

		// Down again with the side key still held: he lands standing.
		Lift(PAD_KEY_JUMP);
		int frames = 0;
		while (hero->m_pCurrentState == CWormStateJump::GetSingletonPtr() && frames++ < 200)
			Frame();
		EXPECT_EQ(hero->m_pCurrentState, CWormStateWait::GetSingletonPtr());
		EXPECT_FALSE(hero->IsFlagSet(CWorm::kFlagRunningJump));
		if (c.side)
			Lift(c.side);
	}
}
