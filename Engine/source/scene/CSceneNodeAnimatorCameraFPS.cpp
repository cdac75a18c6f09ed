/*
 * Steers a camera node with mouse and keys in first-person manner. OnEvent only records input: the
 * relative cursor position and one pressed flag per action. Each animateNode step then reads the
 * view direction back from the camera's target, turns it by the cursor's distance from the centre,
 * moves the position by the held actions and the elapsed time, and writes position and target
 * back. The yaw and pitch are not stored between steps, so a target set by other code is taken up
 * on the next step.
 */
#include "scene/CSceneNodeAnimatorCameraFPS.h"

#include "core/CMatrix4.h"
#include "gui/ICursorControl.h"
#include "scene/ICameraSceneNode.h"

#include <cmath>

namespace zov::scene
{
namespace
{
constexpr f64 RadiansToDegrees = 57.29577951308232;

// Engine key codes of the default map: the arrow keys and J.
constexpr SKeyMap DefaultKeyMap[] = {{EKA_MOVE_FORWARD, 38},
                                     {EKA_MOVE_BACKWARD, 40},
                                     {EKA_STRAFE_LEFT, 37},
                                     {EKA_STRAFE_RIGHT, 39},
                                     {EKA_JUMP_UP, 74}};

// Corrects by one turn at most, which is enough for the callers: atan2 in degrees lies within −180
// to 180. For example, −90 becomes 270.
f32 wrapDegrees(f64 angle)
{
	if (angle < 0)
		angle += 360.0;
	else if (angle >= 360.0)
		angle -= 360.0;
	return static_cast<f32>(angle);
}

} // namespace

// The move speed is given per second and kept per millisecond, because animateNode multiplies it
// by elapsed milliseconds. The jump speed is kept as given and so counts per millisecond.
CSceneNodeAnimatorCameraFPS::CSceneNodeAnimatorCameraFPS(gui::ICursorControl* cursorControl, f32 rotateSpeed,
                                                         f32 moveSpeed, f32 jumpSpeed,
                                                         const SKeyMap* keyMapArray, u32 keyMapSize,
                                                         bool noVerticalMovement)
    : CursorControl(cursorControl), MoveSpeed(moveSpeed / 1000.0f), RotateSpeed(rotateSpeed),
      JumpSpeed(jumpSpeed), NoVerticalMovement(noVerticalMovement)
{
	if (CursorControl)
		CursorControl->grab();
	else
		// Without a cursor the view turns from the last mouse position on every
		// step; starting at the centre keeps a fresh camera still.
		CenterCursor = CursorPos = core::position2d<f32>(0.5f, 0.5f);

	if (keyMapArray && keyMapSize)
	{
		// Keeps an own copy of the caller's array, from which createClone can build the same
		// animator later.
		for (u32 i = 0; i < keyMapSize; ++i)
			InitialKeyMap.push_back(keyMapArray[i]);
		setKeyMap(keyMapArray, keyMapSize);
	}
	else
		for (const SKeyMap& entry : DefaultKeyMap)
			KeyMap.push_back(entry);
}

CSceneNodeAnimatorCameraFPS::~CSceneNodeAnimatorCameraFPS()
{
	if (CursorControl)
		CursorControl->drop();
}

// Replaces the whole map; a null map leaves no keys bound. Actions from EKA_COUNT upwards are left
// out because OnEvent uses the action as an index into CursorKeys.
void CSceneNodeAnimatorCameraFPS::setKeyMap(const SKeyMap* map, u32 count)
{
	KeyMap.clear();
	if (!map)
		return;
	for (u32 i = 0; i < count; ++i)
		if (map[i].Action < EKA_COUNT)
			KeyMap.push_back(map[i]);
}

bool CSceneNodeAnimatorCameraFPS::OnEvent(const SEvent& event)
{
	switch (event.EventType)
	{
	case EET_MOUSE_INPUT_EVENT:
		if (event.MouseInput.Event != EMIE_MOUSE_MOVED)
			return false;
		// Without a cursor control the pixels are scaled as on a 640 by 480 surface: X = 480 gives
		// 160 / 640 + 0.5 = 0.75.
		if (CursorControl)
			CursorPos = CursorControl->getRelativePosition();
		else
			// Float first: far-off coordinates must not overflow.
			CursorPos =
			    core::position2d<f32>((static_cast<f32>(event.MouseInput.X) - 320.0f) / 640.0f + 0.5f,
			                          (static_cast<f32>(event.MouseInput.Y) - 240.0f) / 480.0f + 0.5f);
		return true;
	case EET_KEY_INPUT_EVENT:
		// The first entry with the key wins, so a key listed twice triggers only its earlier
		// action.
		for (u32 i = 0; i < KeyMap.size(); ++i)
			if (KeyMap[i].KeyCode == event.KeyInput.Key)
			{
				CursorKeys[KeyMap[i].Action] = event.KeyInput.PressedDown;
				return true;
			}
		return false;
	default:
		return false;
	}
}

// Pitch runs from 0 to 360, with downward angles just above 0 and upward ones just below 360. With
// a maximum of 88, 100 becomes 88 and 200 becomes 272. The upper part of the forbidden range must
// be tested first, since the second condition covers it too.
f32 CSceneNodeAnimatorCameraFPS::limitPitch(f32 pitch) const
{
	const f32 max = MaxVerticalAngle;
	if (pitch > max * 2 && pitch < 360.0f - max)
		return 360.0f - max;
	if (pitch > max && pitch < 360.0f - max)
		return max;
	return pitch;
}

void CSceneNodeAnimatorCameraFPS::animateNode(ISceneNode* node, u32 timeMs)
{
	if (!node || node->getType() != ESNT_CAMERA)
		return;
	auto* camera = static_cast<ICameraSceneNode*>(node);

	// Seeding the time makes the first elapsed value 0, and seeding both cursor positions alike
	// keeps the first step from turning the view.
	if (FirstUpdate)
	{
		if (CursorControl)
			CenterCursor = CursorPos = CursorControl->getRelativePosition();
		LastAnimationTime = timeMs;
		FirstUpdate = false;
	}
	const f32 elapsed = static_cast<f32>(timeMs - LastAnimationTime);
	LastAnimationTime = timeMs;

	core::vector3df position = camera->getPosition();
	const core::vector3df toTarget = camera->getTarget() - camera->getAbsolutePosition();
	// Yaw is measured from +Z towards +X: a target along +X gives 90, one along −X gives −90 and
	// so 270.
	f32 yaw = wrapDegrees(std::atan2(static_cast<f64>(toTarget.X), static_cast<f64>(toTarget.Z)) *
	                      RadiansToDegrees);
	// The angle from the vertical axis less 90: a level view gives 0, straight down 90, and
	// straight up −90, wrapped to 270.
	f32 pitch = wrapDegrees(std::atan2(std::sqrt(static_cast<f64>(toTarget.X) * toTarget.X +
	                                             static_cast<f64>(toTarget.Z) * toTarget.Z),
	                                   static_cast<f64>(toTarget.Y)) *
	                            RadiansToDegrees -
	                        90.0);

	if (CursorControl)
	{
		// CenterCursor holds what the control reported after the last centring, not an exact 0.5,
		// so a position rounded by the control does not count as movement. With a rotate speed of
		// 100, a cursor at X = 0.6 adds 10 degrees of yaw.
		if (CursorPos != CenterCursor)
		{
			pitch = limitPitch(pitch - RotateSpeed * (0.5f - CursorPos.Y));
			yaw -= (0.5f - CursorPos.X) * RotateSpeed;
			CursorControl->setPosition(0.5f, 0.5f);
			CenterCursor = CursorPos = CursorControl->getRelativePosition();
		}
	}
	else
	{
		pitch = limitPitch(pitch - RotateSpeed * (0.5f - CursorPos.Y));
		CenterCursor = CursorPos;
		yaw -= (0.5f - CursorPos.X) * RotateSpeed;
	}

	core::matrix4 turn;
	turn.setRotationDegrees(core::vector3df(pitch, yaw, 0));
	core::vector3df targetOffset(0, 0, 100);
	turn.transformVect(targetOffset);

	core::vector3df forward = targetOffset;
	// Turning by yaw alone gives a level direction that stays well defined however steep the pitch
	// is.
	if (NoVerticalMovement)
	{
		core::matrix4 level;
		level.setRotationDegrees(core::vector3df(0, yaw, 0));
		forward.set(0, 0, 100);
		level.transformVect(forward);
	}
	forward.normalize();

	if (CursorKeys[EKA_MOVE_FORWARD])
		position += forward * (elapsed * MoveSpeed);
	if (CursorKeys[EKA_MOVE_BACKWARD])
		position -= forward * (elapsed * MoveSpeed);

	const core::vector3df up = camera->getUpVector();
	// For a view along +Z and up along +Y this product points to −X, the left side, hence the plus
	// for strafing left and the minus for right.
	core::vector3df sideways = targetOffset.crossProduct(up);
	if (NoVerticalMovement)
		sideways.Y = 0;
	sideways.normalize();

	if (CursorKeys[EKA_STRAFE_LEFT])
		position += sideways * (elapsed * MoveSpeed);
	if (CursorKeys[EKA_STRAFE_RIGHT])
		position -= sideways * (elapsed * MoveSpeed);
	if (CursorKeys[EKA_JUMP_UP])
		position += up * (elapsed * JumpSpeed);

	camera->setPosition(position);
	// The target is set from the moved position, so walking does not change the view direction; it
	// ends up 100 units ahead whatever its distance was before.
	camera->setTarget(position + targetOffset);
}

ISceneNodeAnimator* CSceneNodeAnimatorCameraFPS::createClone()
{
	// The factor 1000 undoes the constructor's division. An empty initial map is passed as null,
	// which gives the clone the default keys.
	return new (EMH_DEFAULT) CSceneNodeAnimatorCameraFPS(
	    CursorControl, RotateSpeed, MoveSpeed * 1000.0f, JumpSpeed,
	    InitialKeyMap.empty() ? nullptr : &InitialKeyMap[0], InitialKeyMap.size(), NoVerticalMovement);
}
} // namespace zov::scene
