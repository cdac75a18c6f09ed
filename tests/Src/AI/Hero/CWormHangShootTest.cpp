// The hero hanging from a hand line of a test-built level: shooting there
// (the hanging gun poses and muzzle flashes, no fall while the burst runs,
// back to the hang when it ends), and leaving from there when the level ends.
#include "../Trigger/TriggerLevelFixture.h"
#include "CWormTestPeer.h"

#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Hero/WormAimTables.h"
#include "Game/CCurrentLevel.h"
#include "generated/BaxAllAnim.h"

namespace
{
class HangShootTest : public triggertest::TriggerLevelTest
{
protected:
	int FramesUntil(const CState* s, int limit)
	{
		for (int i = 1; i <= limit; ++i)
		{
			Frame();
			if (hero->m_pCurrentState == s)
				return i;
		}
		return limit + 1;
	}
	// A level with one line overhead: he jumps, grabs it and hangs still.
	void HangFromTheLine()
	{
		Start({}, {qm_test::TestLevelEntry{}}, {{{100, 300}, {1200, 300}}});
		Press(PAD_KEY_JUMP);
		ASSERT_LE(FramesUntil(CWormStateHang::GetSingletonPtr(), 80), 80);
		Lift(PAD_KEY_JUMP);
		for (int i = 0; i < 5; ++i)
			Frame();
	}
};
} // namespace

TEST_F(HangShootTest, HangingHeFiresWithTheHangingPoseAndFlashAndHangsOnAfterTheBurst)
{
	ASSERT_NO_FATAL_FAILURE(HangFromTheLine());
	const float hangY = hero->GetY();
	const int ammo = hero->GetAmmo(WP_SHOOT);

	Press(PAD_KEY_SHOOT);
	for (int i = 0; i < 10; ++i)
	{
		Frame();
		ASSERT_EQ(hero->m_pCurrentState, CWormStateShoot::GetSingletonPtr()) << "frame " << i;
		EXPECT_TRUE(CWormTestPeer::Hanging(*hero));
		EXPECT_FLOAT_EQ(hero->GetY(), hangY);
		EXPECT_EQ(hero->m_nAnim, WormAimTables::kShootHang[2]);
		EXPECT_TRUE(hero->GetShootFire().m_bVisible);
		EXPECT_EQ(hero->GetShootFire().m_nAnim, WormAimTables::kFireHang[2]);
	}
	EXPECT_LT(hero->GetAmmo(WP_SHOOT), ammo);

	Lift(PAD_KEY_SHOOT);
	Frame();
	EXPECT_EQ(hero->m_nAnim, WormAimTables::kShootHang[2] + 1) << "the hanging burst's end";
	EXPECT_FALSE(hero->GetShootFire().m_bVisible);
	ASSERT_LE(FramesUntil(CWormStateHang::GetSingletonPtr(), 60), 60);
	EXPECT_TRUE(CWormTestPeer::Hanging(*hero));
	for (int i = 0; i < 10; ++i)
		Frame();
	EXPECT_EQ(hero->m_pCurrentState, CWormStateHang::GetSingletonPtr());
	EXPECT_FLOAT_EQ(hero->GetY(), hangY);
}

// The level ends while he hangs: he lets go of the line, leaves as from the
// ground, and the level ends once he has flown away.
TEST_F(HangShootTest, HangingWhenTheLevelEndsHeLetsGoAndFliesAwayAndTheLevelEnds)
{
	ASSERT_NO_FATAL_FAILURE(HangFromTheLine());
	ASSERT_EQ(hero->m_pCurrentState, CWormStateHang::GetSingletonPtr());

	level->EndLevel(CCurrentLevel::m_curLevelId + 1, 1, true);
	ASSERT_LE(FramesUntil(CWormStateExit::GetSingletonPtr(), 5), 5)
	    << "the exit notice takes him off the line";
	EXPECT_FALSE(CWormTestPeer::Hanging(*hero));
	for (int i = 0; i < 300 && !level->IsEnded(); ++i)
		Frame();
	EXPECT_TRUE(hero->IsFlyAway());
	EXPECT_TRUE(level->IsEnded());
	EXPECT_TRUE(level->IsWon());
}
