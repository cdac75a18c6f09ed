// The camera's drag on the hero of a test-built level: a hero beyond the
// view's side is put back on its edge, unless a camera-lock trigger holds the
// view (the trigger sets its lock after the hero has moved: then only the
// level's end holds him); one above the view is fetched after 3 s to his
// partner's fresh rebirth point.
#include "HeroLevelFixture.h"

#include "Game/Camera/Camera.h"
#include "Game/LevelData/TriggerRecord.h"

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
	// The test level ends where the view does: the level's end keeps him,
	// short of the view's edge, where a drag would have put him.
	const float end = level->GetLevelArea().LowerRightCorner.X - CWorm::kEndStop;
	ASSERT_LT(end, right + 300.f);
	EXPECT_FLOAT_EQ(hero->GetX(), end);
	EXPECT_NE(hero->GetX(), right);
}

TEST_F(CWormDragTest, ThreeSecondsAboveTheViewHeIsFetchedToHisPartnersFreshPoint)
{
	StartLevel({{CWorm::CLASS_ID, 700}});
	CWorm* partner = level->GetMainWorm(1);
	ASSERT_TRUE(partner && partner->IsActive());
	Frame();
	const zov::core::rect<float> view = level->GetCamera().GetCameraRect();
	const float above = view.UpperLeftCorner.Y - 600.f;
	// Held there (as a long flight would keep him) for 2992 ms: left alone.
	for (int i = 0; i < 187; ++i)
	{
		hero->SetPosition(400.f, above);
		hero->SetV(0.f, 0.f);
		Frame();
		ASSERT_FLOAT_EQ(hero->GetX(), 400.f) << "frame " << i;
	}
	hero->SetPosition(400.f, above);
	hero->SetV(0.f, 0.f);
	Frame();
	EXPECT_FLOAT_EQ(hero->GetX(), partner->GetX());
	EXPECT_NEAR(hero->GetY(), partner->GetY() - 1.f, 1.f);
}
