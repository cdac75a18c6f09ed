// The final level's lava: scenery showing its record's animation, never a
// weapon's target.
#include "ElectronicsLevelFixture.h"

#include "AI/Electronics/CLava.h"

using elect_test::Record;

namespace
{
using LavaTest = elect_test::ElectronicsLevelTest;
constexpr int kLavaClass = 145;
} // namespace

TEST_F(LavaTest, ItShowsItsRecordsAnimationAndNoWeaponAimsAtIt)
{
	StartLevel({Record(kLavaClass, 5, 500, 520, {{ActorRecord::FRAME_ID, 2}})});
	CLava* lava = Find<CLava>();
	ASSERT_NE(lava, nullptr);
	Frames(3);
	ASSERT_TRUE(lava->m_bActive);
	EXPECT_EQ(lava->m_nAnim, 2);
	EXPECT_TRUE(lava->m_bVisible);
	for (int mode = 0; mode < 32; ++mode)
		EXPECT_FALSE(lava->IsAutoAimingTarget(mode)) << mode;
	EXPECT_FLOAT_EQ(lava->GetX(), 500.f) << "it never moves";
}
