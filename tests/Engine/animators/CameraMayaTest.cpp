// The orbit camera controller: zoom, turn and pan drags posted through the
// device's event chain, and its event table.
#include "NullDeviceTest.h"
#include "NullScene.h"
#include "scene/CSceneNodeAnimatorCameraMaya.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zov;

namespace
{
using test::mouseEvent;

// An orbit camera looking at the origin.
class CameraMayaTest : public test::NullDeviceTest
{
protected:
	void SetUp() override
	{
		NullDeviceTest::SetUp();
		if (HasFatalFailure())
			return;
		// The cursor is centred before the camera exists, so its controller does not see this move
		// as part of a drag.
		moveTo(0.5f, 0.5f);
		camera = smgr->addCameraSceneNodeMaya();
		camera->setTarget(core::vector3df(0, 0, 0));
	}
	// Moves the cursor and tells the chain.
	void moveTo(f32 x, f32 y)
	{
		// The pixel position is read back from the cursor, so that the event and the cursor name
		// the same place.
		cursor->setPosition(x, y);
		const core::position2d<s32> at = cursor->getPosition();
		device->postEventFromUser(mouseEvent(EMIE_MOUSE_MOVED, at.X, at.Y));
	}
	bool post(EMOUSE_INPUT_EVENT kind) { return device->postEventFromUser(mouseEvent(kind)); }
	// Advances the camera by one 16 ms frame. Input posted between steps shows in the camera's
	// position only after the next one.
	void step()
	{
		camera->OnRegisterSceneNode();
		camera->OnAnimate(time += 16);
	}
	// Distance from the target, which is the value that zooming changes.
	f32 distance() const { return (camera->getPosition() - camera->getTarget()).getLength(); }

	scene::ICameraSceneNode* camera = nullptr;
	u32 time = 0;
};
} // namespace

TEST_F(CameraMayaTest, FreshControllerOrbitsAtSeventy)
{
	ASSERT_EQ(smgr->getActiveCamera(), camera);
	ASSERT_EQ(camera->getAnimators().size(), 1u);
	EXPECT_EQ((*camera->getAnimators().begin())->getType(), scene::ESNAT_CAMERA_MAYA);
	step();
	// With no turn yet the camera sits on the positive x side of its target, 70 units away.
	EXPECT_TRUE(camera->getPosition().equals(core::vector3df(70, 0, 0), 0.0001f));
	EXPECT_TRUE(camera->getUpVector().equals(core::vector3df(0, 1, 0), 0.0001f));
	EXPECT_EQ(camera->getTarget(), core::vector3df(0, 0, 0));
}

TEST_F(CameraMayaTest, ZoomDragFollowsTheMouseAndKeepsItsEnd)
{
	struct Case
	{
		f32 endX;
		f32 during;
		f32 after;
	};
	// 0.1 to the left with zoom speed 200 adds 20; a drag ending below 0 is refused.
	const Case cases[] = {{0.4f, 90.0f, 90.0f}, {0.9f, 0.1f, 70.0f}};
	// In the second row 70 - 0.4 * 200 would be -10. The view shows 0.1 while the button is held,
	// and on release the distance goes back to the 70 from before the drag.
	for (const Case& c : cases)
	{
		// A new camera starts at 70 again, so the zoom kept by one case does not affect the next.
		camera->remove();
		camera = smgr->addCameraSceneNodeMaya();
		camera->setTarget(core::vector3df(0, 0, 0));
		moveTo(0.5f, 0.5f);
		step();
		EXPECT_TRUE(post(EMIE_MMOUSE_PRESSED_DOWN));
		// This step comes before the cursor moves, so the drag starts from 0.5.
		step();
		moveTo(c.endX, 0.5f);
		step();
		EXPECT_NEAR(distance(), c.during, 0.01f) << c.endX;
		EXPECT_TRUE(post(EMIE_MMOUSE_LEFT_UP));
		step();
		EXPECT_NEAR(distance(), c.after, 0.01f) << c.endX;
		// The button is up by now, so moving the cursor back must not undo the zoom.
		moveTo(0.5f, 0.5f);
		step();
		EXPECT_NEAR(distance(), c.after, 0.01f) << c.endX;
	}
}

TEST_F(CameraMayaTest, LeftAndRightTogetherOnlyZoom)
{
	step();
	post(EMIE_LMOUSE_PRESSED_DOWN);
	post(EMIE_RMOUSE_PRESSED_DOWN);
	step();
	// 0.05 to the left times the zoom speed of 200 adds 10 to the 70. The vertical move and the
	// two single-button drags must have no effect, so the camera stays on the x axis and the
	// target does not move.
	moveTo(0.45f, 0.4f);
	step();
	EXPECT_TRUE(camera->getPosition().equals(core::vector3df(80, 0, 0), 0.01f));
	EXPECT_EQ(camera->getTarget(), core::vector3df(0, 0, 0));
}

TEST_F(CameraMayaTest, LeftDragTurnsAboutTheTarget)
{
	step();
	post(EMIE_LMOUSE_PRESSED_DOWN);
	step();
	// Rotate speed -1500: each +0.01 in x turns 15 degrees.
	moveTo(0.55f, 0.5f);
	step();
	// 0.05 * -1500 is -75 degrees about the target, which puts the camera near (18.1, 0, -67.6)
	// with the distance still 70.
	const f32 r = -75.0f * 3.14159265f / 180;
	EXPECT_TRUE(camera->getPosition().equals(core::vector3df(70 * std::cos(r), 0, 70 * std::sin(r)), 0.01f));
	post(EMIE_LMOUSE_LEFT_UP);
	step();
	moveTo(0.5f, 0.5f);
	step();
	// The turn was kept at release.
	EXPECT_TRUE(camera->getPosition().equals(core::vector3df(70 * std::cos(r), 0, 70 * std::sin(r)), 0.01f));
	EXPECT_NEAR(distance(), 70.0f, 0.01f);
}

TEST_F(CameraMayaTest, RightDragPansTheTarget)
{
	step();
	post(EMIE_RMOUSE_PRESSED_DOWN);
	step();
	moveTo(0.45f, 0.5f);
	step();
	// Across the view from (70, 0, 0): 0.05 × 1500 along z.
	EXPECT_TRUE(camera->getTarget().equals(core::vector3df(0, 0, 75), 0.01f));
	// The camera moves along with its target, so the offset of 70 between them stays the same.
	EXPECT_TRUE(camera->getPosition().equals(core::vector3df(70, 0, 75), 0.01f));
	post(EMIE_RMOUSE_LEFT_UP);
	step();
	// After the release the cursor is free to return, and the pan must stay as it was.
	moveTo(0.5f, 0.5f);
	step();
	EXPECT_TRUE(camera->getTarget().equals(core::vector3df(0, 0, 75), 0.01f));
}

TEST_F(CameraMayaTest, EventTable)
{
	struct Case
	{
		u32 kind;
		bool consumed;
	};
	// The kinds are given as plain numbers. 7 and 8 are passed on but 9 is consumed, so the rule
	// is not a simple upper limit.
	const Case cases[] = {{0, true}, {1, true}, {2, true},  {3, true},  {4, true},
	                      {5, true}, {6, true}, {7, false}, {8, false}, {9, true}};
	// The controller is called directly, so nothing else in the event chain can affect the answer.
	scene::ISceneNodeAnimator* animator = *camera->getAnimators().begin();
	for (const Case& c : cases)
		EXPECT_EQ(animator->OnEvent(mouseEvent(static_cast<EMOUSE_INPUT_EVENT>(c.kind))), c.consumed)
		    << c.kind;
	SEvent key{};
	key.EventType = EET_KEY_INPUT_EVENT;
	EXPECT_FALSE(animator->OnEvent(key));
}

TEST(CameraMayaWithoutCursor, MouseMovesAreTakenRelativeToTheScreen)
{
	test::NullScene s; // screen 320 × 480
	scene::ICameraSceneNode* camera = s.smgr->addCameraSceneNodeMaya();
	camera->setTarget(core::vector3df(0, 0, 0));
	EXPECT_TRUE(s.smgr->postEventFromUser(mouseEvent(EMIE_MOUSE_MOVED, 160, 240)));
	camera->OnAnimate(0);
	// The press is posted without a position, so the drag starts where the last move was reported,
	// at 160 / 320 = 0.5.
	EXPECT_TRUE(s.smgr->postEventFromUser(mouseEvent(EMIE_MMOUSE_PRESSED_DOWN)));
	camera->OnAnimate(16);
	// 128 / 320 is 0.4, so the drag covers 0.1 and adds 0.1 * 200 = 20 to the starting distance of
	// 70.
	EXPECT_TRUE(s.smgr->postEventFromUser(mouseEvent(EMIE_MOUSE_MOVED, 128, 240)));
	camera->OnAnimate(32);
	EXPECT_NEAR((camera->getPosition() - camera->getTarget()).getLength(), 90.0f, 0.01f);
}

TEST(CameraMayaController, CloneKeepsTheSpeedsAndLeavesOtherNodesAlone)
{
	// This one lives on the stack and must not be dropped, unlike its clone, which comes with a
	// reference that the test has to release.
	scene::CSceneNodeAnimatorCameraMaya animator(nullptr, -100.0f, 20.0f, 300.0f);
	auto* clone = static_cast<scene::CSceneNodeAnimatorCameraMaya*>(animator.createClone());
	ASSERT_NE(clone, nullptr);
	EXPECT_EQ(clone->getType(), scene::ESNAT_CAMERA_MAYA);
	EXPECT_FLOAT_EQ(clone->getRotateSpeed(), -100.0f);
	EXPECT_FLOAT_EQ(clone->getZoomSpeed(), 20.0f);
	EXPECT_FLOAT_EQ(clone->getMoveSpeed(), 300.0f);
	clone->drop();

	test::NullScene s;
	scene::ISceneNode* node = s.smgr->addEmptySceneNode();
	node->setPosition(core::vector3df(1, 2, 3));
	// Called directly and not through addAnimator, so the node keeps no reference to the stack
	// object.
	animator.animateNode(node, 0);
	EXPECT_EQ(node->getPosition(), core::vector3df(1, 2, 3));
}
