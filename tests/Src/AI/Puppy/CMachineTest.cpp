// The walking machine on a test-built level: its patrol between its turning
// points, its touch, and its end under the heroes' weapons.
#include "PuppyLevelFixture.h"

#include "AI/Puppy/CMachine.h"

#include <algorithm>
#include <cmath>

using puppy_test::Record;

namespace
{
// Sets one machine on the level, gives it two updates to come into play, then reads its position,
// the hero's damage or its removal after each step. The turning points are passed as distances
// from its start, not as level positions, and 0 on a side stands for the default reach.
class MachineTest : public puppy_test::PuppyLevelTest
{
protected:
	CMachine* StartMachine(int x, short left, short right)
	{
		StartPuppyLevel(
		    {Record(95, 40, x, 500, {{ActorRecord::LEFT_END, left}, {ActorRecord::RIGHT_END, right}})});
		Frames(2);
		return Find<CMachine>();
	}
};
} // namespace

TEST_F(MachineTest, ItWalks3Point2PxAnUpdateAndTurnsAtItsEnds)
{
	CMachine* machine = StartMachine(700, 100, 150);
	ASSERT_NE(machine, nullptr);
	ASSERT_TRUE(machine->IsActive());
	EXPECT_EQ(machine->GetHP(), 30);
	const float start = machine->GetStartX();
	float x = machine->GetX(), lo = x, hi = x;
	bool steady = true;
	// 300 updates cover 960 px, while reaching both ends takes at most 150 + 250 = 400, so both
	// turns fall inside the run.
	for (int i = 0; i < 300; ++i)
	{
		Frames(1);
		const float step = std::fabs(machine->GetX() - x);
		// The size of the step is compared without its sign, so an update that turns the machine
		// must also move it the full 3.2 px.
		steady = steady && std::fabs(step - 3.2f) < 0.01f;
		x = machine->GetX();
		lo = std::min(lo, x);
		hi = std::max(hi, x);
	}
	EXPECT_TRUE(steady);
	EXPECT_NEAR(lo, start - 100.f, 3.2f);
	EXPECT_NEAR(hi, start + 150.f, 3.2f);
}

TEST_F(MachineTest, WithoutEndsItPatrols500PxEachSide)
{
	CMachine* machine = StartMachine(700, 0, 0);
	ASSERT_NE(machine, nullptr);
	EXPECT_EQ(machine->GetLeftRange(), 500.f);
	EXPECT_EQ(machine->GetRightRange(), 500.f);
}

TEST_F(MachineTest, ATouchingHeroIsHurt)
{
	CMachine* machine = StartMachine(500, 100, 100);
	ASSERT_NE(machine, nullptr);
	Hero()->SetPosition(machine->GetX(), 500.f);
	Frames(1);
	EXPECT_GT(Taken(), 0);
}

TEST_F(MachineTest, BrokenItNeverComesBack)
{
	CMachine* machine = StartMachine(700, 100, 100);
	ASSERT_NE(machine, nullptr);
	for (int i = 0; i < 100 && !machine->IsRemoved(); ++i)
	{
		Strike(machine, 1);
		Frames(1);
	}
	ASSERT_TRUE(machine->IsRemoved()) << "broken, it is out of the level's play";
	EXPECT_EQ(machine->GetHP(), 0);
	Frames(5);
	EXPECT_FALSE(machine->IsActive());
	Frames(30);
	EXPECT_FALSE(machine->IsActive()) << "not even with the hero beside it";
}
