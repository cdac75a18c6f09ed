// The camera's drag on the hero of a test-built level: a hero beyond the
// view's side is put back on its edge, unless a camera-lock trigger holds the
// view (the trigger sets its lock after the hero has moved).
#include "HeroLevelFixture.h"

#include "Game/Camera.h"
#include "Game/LevelFiles/TriggerRecord.h"

namespace
{
using herotest::kFloorY;

class CWormDragTest : public herotest::HeroLevelTest
{
protected:
	// Puts him 300 px right of the view and runs a frame; the view's right edge before it.
	float JumpRightOfTheView()
	{
		const float right = level->GetCamera().GetCameraRect().LowerRightCorner.X;
		hero->SetPosition(right + 300.f, kFloorY);
		Frame();
		return right;
	}
};

TriggerRecord CameraLockOverTheLevel()
{
	TriggerRecord rec;
	rec.type = TriggerRecord::CameraLock;
	rec.id = 1;
	rec.right = 4000;
	rec.bottom = 1000;
	rec.elements = {{L"lock", {{L"dir", L"right"}, {L"type", L"locker"}}}};
	return rec;
}
} // namespace

TEST_F(CWormDragTest, BeyondTheViewsSideHeIsDraggedOntoItsEdge)
{
	StartLevel();
	const float right = JumpRightOfTheView();
	EXPECT_FLOAT_EQ(hero->GetX(), right);
	EXPECT_FLOAT_EQ(hero->GetY(), kFloorY);
}

TEST_F(CWormDragTest, ALockedViewLeavesHimWhereHeIs)
{
	StartLevel({}, {CameraLockOverTheLevel()});
	ASSERT_TRUE(level->GetCamera().IsLocked());
	const float right = JumpRightOfTheView();
	EXPECT_FLOAT_EQ(hero->GetX(), right + 300.f);
}
