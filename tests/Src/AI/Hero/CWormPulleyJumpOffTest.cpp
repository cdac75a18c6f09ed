// The hero hanging from a pulley: the jump key takes him off it with a
// jump, and hanging there he gives no rebirth point.
#include "../Common/CommonObjectsFixture.h"
#include "../Common/WheelTuning.h"
#include "CWormTestPeer.h"

#include "AI/Common/CWheel.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateJump.h"
#include "Common/GameKeys.h"

namespace
{
using commonobjects::CommonObjectsTest;

constexpr int kPulleyLineY = 250;
// The pulley shares the hero's start x, so a jump with no side key held can reach it.
constexpr int kPulleyX = static_cast<int>(commonobjects::kHeroX);
} // namespace

TEST_F(CommonObjectsTest, TheJumpKeyTakesTheHeroOffHisPulleyWithAJump)
{
	plan.files.actors.push_back(qm_test::TestActor(39, 6, kPulleyX, kPulleyLineY + 60));
	// The line runs from 100 px left of the pulley to 600 px right of it, 60 px above the pulley's
	// own record.
	plan.lines = {{CWheel::kLineAuto, {{kPulleyX - 100, kPulleyLineY}, {kPulleyX + 600, kPulleyLineY}}}};
	qm_test::WriteColourBank("lv_common/pulley", 32, 96, 0x4A4658, 3, 3, 2, 16, 80);
	Start();
	CWheel* pulley = Find<CWheel>();
	ASSERT_TRUE(pulley);
	pulley->SetParams(wheeltest::Tuning());

	Press(PAD_KEY_JUMP);
	// The cap of 120 frames makes a missed grab fail at the state check below instead of looping
	// forever.
	for (int frames = 0; !CWormTestPeer::Hanging(*hero) && frames < 120; ++frames)
		Frame();
	// The key must come up here, since only a fresh press takes him off.
	Lift(PAD_KEY_JUMP);
	ASSERT_EQ(hero->m_pCurrentState, CWormStateHang::GetSingletonPtr());
	Frame();
	ASSERT_EQ(hero->m_pLinkActor, pulley);
	MAINPLAYER_REBIRTH_POINT point{};
	EXPECT_EQ(hero->CreateRebirthPointData(&point, false), nullptr) << "never on a pulley";

	Press(PAD_KEY_JUMP);
	Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateJump::GetSingletonPtr());
	EXPECT_FALSE(CWormTestPeer::Hanging(*hero));
	EXPECT_EQ(hero->m_pLinkActor, nullptr);
	// Y grows downwards, so a negative speed means he is rising.
	EXPECT_LT(hero->GetV().Y, 0.f) << "off with a jump, not a drop";
	Frame();
	EXPECT_FALSE(pulley->IsHanded()) << "the pulley was let go";
}
