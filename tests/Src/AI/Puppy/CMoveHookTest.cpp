// The moving hook on a test-built level: it carries the puppy round its
// rectangle and lets it drop at the bottom-right corner; each hook keeps its
// own right end; it wakes only in a level with a puppy.
#include "PuppyLevelFixture.h"

#include "AI/Puppy/CMoveHook.h"

#include <array>

using puppy_test::Record;

namespace
{
class MoveHookTest : public puppy_test::PuppyLevelTest
{
};
} // namespace

TEST_F(MoveHookTest, ItLiftsThePuppy125UpdatesCarriesIt167RightAndDropsItAfter125Down)
{
	StartPuppyLevel({Record(80, 20, 600, 480), Record(81, 21, 900, 380)});
	auto* hook = Find<CMoveHook>();
	ASSERT_NE(hook, nullptr);
	ASSERT_TRUE(hook->IsActive()) << "awake in a level with a puppy";
	for (int i = 0; i < 400 && hook->GetPhase() == CMoveHook::WAITING; ++i)
		Frames(1);
	ASSERT_EQ(hook->GetPhase(), CMoveHook::UP);
	EXPECT_TRUE(InState<CDovoHang>());
	EXPECT_EQ(puppy->GetHolder(), hook);
	std::array<int, 5> updates{};
	bool hangsBelow = true;
	while (hook->GetPhase() != CMoveHook::BACK && updates[hook->GetPhase()] < 400)
	{
		++updates[hook->GetPhase()];
		Frames(1);
		if (InState<CDovoHang>())
			hangsBelow = hangsBelow && puppy->GetX() == hook->GetX() && puppy->GetY() == hook->GetY() + 100.f;
	}
	EXPECT_TRUE(hangsBelow) << "it hangs 100 px under the hook";
	EXPECT_NEAR(updates[CMoveHook::UP], 125, 1);
	EXPECT_NEAR(updates[CMoveHook::RIGHT], 167, 1);
	EXPECT_NEAR(updates[CMoveHook::DOWN], 125, 1);
	// Placed on the bottom-right corner, it has made its first step back.
	EXPECT_NEAR(hook->GetX(), 1300.f - 2.4f, 0.01f) << "the right end lies 400 px on";
	EXPECT_EQ(hook->GetY(), 380.f);
	Frames(1);
	EXPECT_FALSE(InState<CDovoHang>()) << "the puppy lets go as the hook starts back";
	EXPECT_NEAR(puppy->GetX(), 1300.f, 2.5f);
	for (int i = 0; i < 400 && hook->GetPhase() != CMoveHook::WAITING; ++i)
		Frames(1);
	EXPECT_EQ(hook->GetPhase(), CMoveHook::WAITING);
	EXPECT_EQ(hook->GetX(), 900.f);
}

TEST_F(MoveHookTest, EachHookKeepsItsOwnRightEnd)
{
	StartPuppyLevel({Record(80, 20, 600, 480), Record(81, 21, 900, 380, {{ActorRecord::RIGHT_END, 200}}),
	                 Record(81, 22, 1500, 380)});
	const std::vector<CMoveHook*> hooks = FindAll<CMoveHook>();
	ASSERT_EQ(hooks.size(), 2u);
	for (const CMoveHook* hook : hooks)
		EXPECT_EQ(hook->GetRightRange(), hook->GetId() == 21 ? 200.f : 400.f) << hook->GetId();
}

TEST_F(MoveHookTest, WithoutAPuppyItNeverWakes)
{
	StartPuppyLevel({Record(81, 21, 400, 380)});
	auto* hook = Find<CMoveHook>();
	ASSERT_NE(hook, nullptr);
	Frames(20);
	EXPECT_FALSE(hook->IsActive());
}
