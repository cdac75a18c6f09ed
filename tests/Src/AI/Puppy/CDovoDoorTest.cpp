// The puppy's door: it takes the puppy in, lets it out to wave once closed,
// and the good-bye ends the level.
#include "PuppyLevelFixture.h"

#include "AI/Puppy/CDovoDoor.h"

using puppy_test::Record;

namespace
{
class DovoDoorTest : public puppy_test::PuppyLevelTest
{
};
} // namespace

TEST_F(DovoDoorTest, ThePuppyGoesInComesOutToWaveAndTheLevelEnds)
{
	StartPuppyLevel({Record(80, 20, 600, 480), Record(94, 21, 800, 500)});
	auto* door = Find<CDovoDoor>();
	ASSERT_NE(door, nullptr);
	ASSERT_TRUE(UntilWalking());
	EXPECT_EQ(door->m_nAnim, LvPlanetDovoAnim::door_open);
	int updates = 0;
	for (; updates < 400 && !door->IsClosing(); ++updates)
		Frames(1);
	ASSERT_TRUE(door->IsClosing());
	EXPECT_EQ(door->m_nAnim, LvPlanetDovoAnim::door_close);
	Frames(1);
	EXPECT_TRUE(InState<CDovoBye>());
	EXPECT_FALSE(puppy->m_bVisible) << "gone through the door";
	for (int i = 0; i < 30 && !door->IsDone(); ++i)
		Frames(1);
	ASSERT_TRUE(door->IsDone());
	Frames(1);
	EXPECT_TRUE(puppy->m_bVisible);
	EXPECT_EQ(puppy->GetX(), 800.f);
	EXPECT_EQ(puppy->GetY(), 400.f);
	EXPECT_EQ(puppy->m_nAnim, LvPlanetDovoAnim::wave);
	EXPECT_FALSE(level->IsEnded());
	for (int i = 0; i < 40 && !level->IsEnded(); ++i)
		Frames(1);
	EXPECT_TRUE(level->IsEnded());
	EXPECT_EQ(puppy->m_nAnim, LvPlanetDovoAnim::bye);
}

TEST_F(DovoDoorTest, WithoutAPuppyItNeverCloses)
{
	StartPuppyLevel({Record(94, 21, 400, 500)});
	auto* door = Find<CDovoDoor>();
	ASSERT_NE(door, nullptr);
	Hero()->SetPosition(400.f, 500.f);
	Frames(30);
	EXPECT_FALSE(door->IsClosing());
}

// The monster that fetches the hero may fly through the door: the door stays
// open for the puppy it turns back into.
TEST_F(DovoDoorTest, TheMonsterFlyingThroughLeavesItOpen)
{
	StartPuppyLevel({Record(80, 20, 600, 480), Record(94, 21, 800, 500)});
	auto* door = Find<CDovoDoor>();
	ASSERT_NE(door, nullptr);
	ASSERT_TRUE(UntilWalking());
	// Fallen out of the view, it rises as the monster.
	puppy->SetPosition(800.f, level->GetCameraCenter().Y + 560.f);
	Frames(1);
	ASSERT_TRUE(InState<CDovoChange>());
	for (int i = 0; i < 120 && InState<CDovoChange>(); ++i)
	{
		puppy->SetPosition(800.f, 480.f);
		Frames(1);
		ASSERT_FALSE(door->IsClosing()) << "closed on the monster at update " << i;
	}
}
