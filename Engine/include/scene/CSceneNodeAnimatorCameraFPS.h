#pragma once

// Steers a camera node like a first-person viewer. Without a cursor control the
// last mouse position turns the view on every step, like a joystick.
#include "SKeyMap.h"
#include "core/vector2d.h"
#include "core/zovArray.h"
#include "scene/ISceneNodeAnimatorCameraFPS.h"

namespace zov::gui
{
class ICursorControl;
} // namespace zov::gui

namespace zov::scene
{
class CSceneNodeAnimatorCameraFPS : public ISceneNodeAnimatorCameraFPS
{
public:
	// moveSpeed is in units per second; a null or empty key map gives the arrow
	// keys and J. The key map entries are copied.
	CSceneNodeAnimatorCameraFPS(gui::ICursorControl* cursorControl, f32 rotateSpeed = 100.0f,
	                            f32 moveSpeed = 500.0f, f32 jumpSpeed = 0.0f,
	                            const SKeyMap* keyMapArray = nullptr, u32 keyMapSize = 0,
	                            bool noVerticalMovement = false);
	~CSceneNodeAnimatorCameraFPS() override;

	void animateNode(ISceneNode* node, u32 timeMs) override;
	bool OnEvent(const SEvent& event) override;
	bool isEventReceiverEnabled() const override { return true; }
	ESCENE_NODE_ANIMATOR_TYPE getType() const override { return ESNAT_CAMERA_FPS; }
	// Built from the arguments of construction: later key map changes are not copied.
	ISceneNodeAnimator* createClone() override;

	f32 getMoveSpeed() const override { return MoveSpeed; }
	void setMoveSpeed(f32 moveSpeed) override { MoveSpeed = moveSpeed; }
	f32 getRotateSpeed() const override { return RotateSpeed; }
	void setRotateSpeed(f32 rotateSpeed) override { RotateSpeed = rotateSpeed; }
	void setKeyMap(const SKeyMap* map, u32 count) override;
	void setVerticalMovement(bool allow) override { NoVerticalMovement = !allow; }

	const core::array<SKeyMap>& getKeyMap() const { return KeyMap; }

private:
	// Keeps the pitch within [0, Max] or [360 - Max, 360).
	f32 limitPitch(f32 pitch) const;

	gui::ICursorControl* CursorControl;
	f32 MaxVerticalAngle = 88.0f;
	f32 MoveSpeed;
	f32 RotateSpeed;
	f32 JumpSpeed;
	u32 LastAnimationTime = 0;
	core::array<SKeyMap> KeyMap;
	// The entries given at construction, for clones.
	core::array<SKeyMap> InitialKeyMap;
	core::position2d<f32> CenterCursor;
	core::position2d<f32> CursorPos;
	bool CursorKeys[EKA_COUNT] = {};
	bool FirstUpdate = true;
	bool NoVerticalMovement;
};
} // namespace zov::scene
