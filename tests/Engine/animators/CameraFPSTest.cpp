// The first-person camera controller: keys move and the cursor turns the
// camera, with input posted through the device's event chain.
#include "NullDeviceTest.h"
#include "NullScene.h"
#include "scene/CSceneNodeAnimatorCameraFPS.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace zov;

namespace
{
// The default key codes of the controller; KeyMapKeepsKnownActionsInOrder checks them against its
// key map.
constexpr s32 KeyUp = 38;
constexpr s32 KeyDown = 40;
constexpr s32 KeyLeft = 37;
constexpr s32 KeyRight = 39;
constexpr s32 KeyJ = 74;

SEvent keyEvent(s32 key, bool down)
{
	// Zeroed first, so Shift, Control and Char are off unless a test sets them.
	SEvent e{};
	e.EventType = EET_KEY_INPUT_EVENT;
	e.KeyInput.Key = key;
	e.KeyInput.PressedDown = down;
	return e;
}

SEvent mouseMove(s32 x, s32 y)
{
	return test::mouseEvent(EMIE_MOUSE_MOVED, x, y);
}

// Degrees below the horizon, in [0, 360) like the controller's own pitch.
f32 pitchOf(const core::vector3df& d)
{
	// atan2 gives the angle from straight up, and taking 90 away measures it from the horizon. The
	// direction (0, -1, 1) gives 135 - 90 = 45, looking down; (0, 1, 1) gives 45 - 90 = -45, which
	// wraps to 315.
	f64 p =
	    std::atan2(std::sqrt(d.X * d.X + d.Z * d.Z), static_cast<f64>(d.Y)) * 180.0 / 3.141592653589793 - 90;
	return static_cast<f32>(p < 0 ? p + 360 : p);
}

// A target 100 units ahead at a pitch (degrees, positive looks down), yaw 0.
core::vector3df lookingAt(f32 pitch)
{
	// A pitch of 300 is 60 degrees up: -sin(300) * 100 gives y = 86.6 and cos(300) * 100 gives z =
	// 50.
	const f64 r = pitch * 3.141592653589793 / 180.0;
	return core::vector3df(0, static_cast<f32>(-std::sin(r) * 100), static_cast<f32>(std::cos(r) * 100));
}

// The cursor starts in the middle.
class CameraFPSTest : public test::NullDeviceTest
{
protected:
	void SetUp() override
	{
		NullDeviceTest::SetUp();
		// A failed ASSERT in the base SetUp only leaves that function, so without this check the
		// next line could use a cursor that was never set.
		if (HasFatalFailure())
			return;
		cursor->setPosition(0.5f, 0.5f);
	}

	// Returns whether anything in the chain consumed the event.
	bool post(const SEvent& e) { return device->postEventFromUser(e); }
};
} // namespace

TEST_F(CameraFPSTest, ManagerMakesAnActiveCameraWithOneController)
{
	scene::ICameraSceneNode* camera = smgr->addCameraSceneNodeFPS();
	ASSERT_NE(camera, nullptr);
	EXPECT_EQ(smgr->getActiveCamera(), camera);
	EXPECT_EQ(camera->getPosition(), core::vector3df(0, 0, 0));
	EXPECT_EQ(camera->getTarget(), core::vector3df(0, 0, 100));
	ASSERT_EQ(camera->getAnimators().size(), 1u);
	scene::ISceneNodeAnimator* animator = *camera->getAnimators().begin();
	EXPECT_EQ(animator->getType(), scene::ESNAT_CAMERA_FPS);
	// The camera alone holds the controller; the manager has given up the reference it had from
	// creating it.
	EXPECT_EQ(animator->getReferenceCount(), 1);
	EXPECT_FLOAT_EQ(static_cast<scene::CSceneNodeAnimatorCameraFPS*>(animator)->getMoveSpeed(), 0.5f);
}

TEST_F(CameraFPSTest, HeldKeysMoveByTimeAndSpeed)
{
	struct Case
	{
		s32 key;
		f32 pitch;
		bool noVerticalMovement;
		core::vector3df moved;
	};
	// A speed of 500 units per second over the 100 ms between the two steps gives 50 units. At a
	// pitch of 45 they split into 35.36 down and 35.36 forward, unless vertical movement is off;
	// then all 50 go forward.
	const f32 diagonal = 50.0f / std::sqrt(2.0f);
	const Case cases[] = {
	    {KeyUp, 0, false, {0, 0, 50}},
	    {KeyDown, 0, false, {0, 0, -50}},
	    {KeyLeft, 0, false, {-50, 0, 0}},
	    {KeyRight, 0, false, {50, 0, 0}},
	    {KeyUp, 45, false, {0, -diagonal, diagonal}},
	    {KeyUp, 45, true, {0, 0, 50}},
	    // The default jump speed is 0.
	    {KeyJ, 0, false, {0, 0, 0}},
	};
	for (const Case& c : cases)
	{
		// The null key map of size 0 makes the controller fall back to its default keys.
		scene::ICameraSceneNode* camera =
		    smgr->addCameraSceneNodeFPS(nullptr, 100.0f, 500.0f, -1, nullptr, 0, c.noVerticalMovement);
		camera->setTarget(lookingAt(c.pitch));
		// Sets the time that the next step is measured from, so that exactly 100 ms count as
		// movement.
		camera->OnAnimate(1000);
		EXPECT_TRUE(post(keyEvent(c.key, true))) << c.key;
		camera->OnAnimate(1100);
		const core::vector3df moved = camera->getPosition();
		EXPECT_TRUE(moved.equals(c.moved, 0.001f))
		    << c.key << " pitch " << c.pitch << ": " << moved.X << " " << moved.Y << " " << moved.Z;
		// The target stays 100 units ahead in the same direction.
		EXPECT_TRUE((camera->getTarget() - moved).equals(lookingAt(c.pitch), 0.01f)) << c.key;

		// A key counts as held until its release arrives, so without this event the step to 1200
		// would move the camera another 50 units.
		EXPECT_TRUE(post(keyEvent(c.key, false)));
		camera->OnAnimate(1200);
		EXPECT_TRUE(camera->getPosition().equals(c.moved, 0.001f)) << c.key;
		camera->remove();
	}
}

TEST_F(CameraFPSTest, UnmappedKeysAndOtherEventsAreNotConsumed)
{
	smgr->addCameraSceneNodeFPS();
	// Key 65 is not in the default key map, so the event is left for other receivers.
	EXPECT_FALSE(post(keyEvent(65, true)));
	SEvent click{};
	click.EventType = EET_MOUSE_INPUT_EVENT;
	click.MouseInput.Event = EMIE_LMOUSE_PRESSED_DOWN;
	EXPECT_FALSE(post(click));
	EXPECT_TRUE(post(mouseMove(10, 10)));
	EXPECT_TRUE(post(keyEvent(KeyUp, true)));

	// A camera that takes no input hands nothing to its controller.
	smgr->getActiveCamera()->setInputReceiverEnabled(false);
	EXPECT_FALSE(post(keyEvent(KeyUp, false)));
}

TEST_F(CameraFPSTest, CursorTurnsThePitchWithinItsLimits)
{
	struct Case
	{
		f32 pitch;
		f32 cursorY;
		f32 expected;
	};
	// The cursor's distance from the centre times the rotate speed of 100 gives the degrees. 80 +
	// 10 would be 90 and stops at 88; 300 - 30 would be 270 and stops at 272, which is 88 degrees
	// up. 10 - 20 = -10 crosses the horizon and wraps to 350.
	const Case cases[] = {{80, 0.6f, 88}, {300, 0.2f, 272}, {35, 0.55f, 40}, {10, 0.3f, 350}};
	for (const Case& c : cases)
	{
		scene::ICameraSceneNode* camera = smgr->addCameraSceneNodeFPS(nullptr, 100.0f);
		camera->setTarget(lookingAt(c.pitch));
		camera->OnAnimate(1000);
		// The cursor and the event get the same place on a 320 by 480 screen: half the width is
		// 160, and 0.6 of the height is 288.
		cursor->setPosition(0.5f, c.cursorY);
		EXPECT_TRUE(post(mouseMove(160, static_cast<s32>(c.cursorY * 480))));
		camera->OnAnimate(1016);
		EXPECT_NEAR(pitchOf(camera->getTarget() - camera->getPosition()), c.expected, 0.01f) << c.pitch;
		// The cursor goes back to the centre after a turn.
		EXPECT_FLOAT_EQ(cursor->getRelativePosition().Y, 0.5f);
		camera->remove();
	}
}

TEST_F(CameraFPSTest, CursorTurnsTheYaw)
{
	scene::ICameraSceneNode* camera = smgr->addCameraSceneNodeFPS(nullptr, 100.0f);
	camera->OnAnimate(1000);
	// 0.1 right of the centre times the rotate speed of 100 turns the view 10 degrees.
	cursor->setPosition(0.6f, 0.5f);
	post(mouseMove(192, 240));
	camera->OnAnimate(1016);
	const core::vector3df d = camera->getTarget() - camera->getPosition();
	// The yaw is measured from the z axis towards x, so a turn to the right is positive.
	EXPECT_NEAR(std::atan2(d.X, d.Z) * 180 / 3.14159265f, 10.0f, 0.01f);
	// A still cursor turns nothing more.
	camera->OnAnimate(1032);
	EXPECT_TRUE((camera->getTarget() - camera->getPosition()).equals(d, 0.001f));
}

TEST(CameraFPSWithoutCursor, MousePositionTurnsOnEveryStep)
{
	test::NullScene s;
	scene::ICameraSceneNode* camera = s.smgr->addCameraSceneNodeFPS(nullptr, 100.0f);
	// A fresh camera does not turn before the mouse is seen.
	camera->OnAnimate(0);
	// Two steps are needed, since the first one only sets the starting time and view.
	camera->OnAnimate(16);
	EXPECT_TRUE(camera->getTarget().equals(core::vector3df(0, 0, 100), 0.001f));

	// (480, 120) is (0.75, 0.25): the view turns 25 degrees right and up per step.
	EXPECT_TRUE(s.smgr->postEventFromUser(mouseMove(480, 120)));
	camera->OnAnimate(32);
	core::vector3df d = camera->getTarget() - camera->getPosition();
	EXPECT_NEAR(pitchOf(d), 335.0f, 0.01f);
	EXPECT_NEAR(std::atan2(d.X, d.Z) * 180 / 3.14159265f, 25.0f, 0.01f);
	// No new event arrives, but there is no cursor to put back to the centre either, so the last
	// position counts again and the yaw grows from 25 to 50.
	camera->OnAnimate(48);
	d = camera->getTarget() - camera->getPosition();
	EXPECT_NEAR(std::atan2(d.X, d.Z) * 180 / 3.14159265f, 50.0f, 0.01f);

	// Coordinates at the ends of the range still give a finite view.
	EXPECT_TRUE(s.smgr->postEventFromUser(mouseMove(INT32_MIN, INT32_MAX)));
	camera->OnAnimate(64);
	EXPECT_TRUE(std::isfinite(camera->getTarget().getLength()));
}

TEST(CameraFPSController, LeavesOtherNodesAlone)
{
	test::NullScene s;
	scene::ISceneNode* node = s.smgr->addEmptySceneNode();
	node->setPosition(core::vector3df(1, 2, 3));
	// Made without a cursor control and attached by hand, because the manager's own call would
	// create a camera along with it.
	auto* animator = new scene::CSceneNodeAnimatorCameraFPS(nullptr);
	node->addAnimator(animator);
	// Sent straight to the controller, so forward is held during both steps; on a camera the 100
	// ms between them would cause movement.
	animator->OnEvent(keyEvent(KeyUp, true));
	node->OnAnimate(0);
	node->OnAnimate(100);
	EXPECT_EQ(node->getPosition(), core::vector3df(1, 2, 3));
	// Gives up the reference from new; the node still holds its own.
	animator->drop();
}

TEST(CameraFPSController, KeyMapKeepsKnownActionsInOrder)
{
	// Action 7 is unknown, so its row is left out and the next one moves up to index 1. Its key 88
	// is then not consumed, and neither is the up arrow, because a given map replaces the defaults
	// and does not add to them.
	const SKeyMap map[] = {{EKA_MOVE_FORWARD, 87}, {7, 88}, {EKA_STRAFE_LEFT, 65}};
	scene::CSceneNodeAnimatorCameraFPS animator(nullptr, 100.0f, 500.0f, 0.0f, map, 3);
	ASSERT_EQ(animator.getKeyMap().size(), 2u);
	EXPECT_EQ(animator.getKeyMap()[0].KeyCode, 87);
	EXPECT_EQ(animator.getKeyMap()[1].KeyCode, 65);
	EXPECT_EQ(animator.getKeyMap()[1].Action, static_cast<u32>(EKA_STRAFE_LEFT));
	EXPECT_TRUE(animator.OnEvent(keyEvent(87, true)));
	EXPECT_FALSE(animator.OnEvent(keyEvent(88, true)));
	EXPECT_FALSE(animator.OnEvent(keyEvent(KeyUp, true)));

	scene::CSceneNodeAnimatorCameraFPS defaults(nullptr);
	// In the default map each action's number is also its index, so the order of these keys
	// matters.
	const s32 keys[] = {KeyUp, KeyDown, KeyLeft, KeyRight, KeyJ};
	ASSERT_EQ(defaults.getKeyMap().size(), 5u);
	for (u32 i = 0; i < 5; ++i)
	{
		EXPECT_EQ(defaults.getKeyMap()[i].Action, i);
		EXPECT_EQ(defaults.getKeyMap()[i].KeyCode, keys[i]);
	}
}

TEST(CameraFPSController, CloneHasTheSpeedsAndTheKeyMapOfConstruction)
{
	std::vector<SKeyMap> map = {{EKA_MOVE_FORWARD, 87}, {EKA_MOVE_BACKWARD, 83}};
	auto* animator =
	    new scene::CSceneNodeAnimatorCameraFPS(nullptr, 80.0f, 300.0f, 2.0f, map.data(), 2, true);
	// The caller's array may be gone by the time of cloning.
	map.assign(2, SKeyMap{EKA_JUMP_UP, 1});
	// The entries were overwritten first, so a controller that had kept the caller's pointer would
	// show wrong key codes and not stale correct ones.
	map.clear();
	map.shrink_to_fit();
	const SKeyMap later[] = {{EKA_STRAFE_RIGHT, 68}};
	// The clone treats later changes differently: this key map is not passed on, so it has keys 87
	// and 83 and not 68, while the move speed set next is passed on as 0.5.
	animator->setKeyMap(later, 1);
	animator->setMoveSpeed(0.5f);
	EXPECT_FLOAT_EQ(animator->getMoveSpeed(), 0.5f);

	auto* clone = static_cast<scene::CSceneNodeAnimatorCameraFPS*>(animator->createClone());
	ASSERT_NE(clone, nullptr);
	EXPECT_EQ(clone->getType(), scene::ESNAT_CAMERA_FPS);
	EXPECT_FLOAT_EQ(clone->getMoveSpeed(), 0.5f);
	EXPECT_FLOAT_EQ(clone->getRotateSpeed(), 80.0f);
	ASSERT_EQ(clone->getKeyMap().size(), 2u);
	EXPECT_EQ(clone->getKeyMap()[0].KeyCode, 87);
	EXPECT_EQ(clone->getKeyMap()[1].KeyCode, 83);
	clone->drop();
	animator->drop();
}
