#pragma once

// Steers a camera node as an orbit viewer: the left button turns the camera
// about its target, the right button pans the target, the middle button (or
// left and right together) zooms. A drag is applied for good when it ends.
#include "core/vector2d.h"
#include "core/vector3d.h"
#include "scene/ISceneNodeAnimatorCameraMaya.h"

namespace zov::gui
{
class ICursorControl;
} // namespace zov::gui

namespace zov::scene
{
class CSceneNodeAnimatorCameraMaya : public ISceneNodeAnimatorCameraMaya
{
public:
	CSceneNodeAnimatorCameraMaya(gui::ICursorControl* cursor, f32 rotateSpeed = -1500.0f,
	                             f32 zoomSpeed = 200.0f, f32 translationSpeed = 1500.0f);
	~CSceneNodeAnimatorCameraMaya() override;

	void animateNode(ISceneNode* node, u32 timeMs) override;
	// Without a cursor control a mouse move is taken from the event's pixels,
	// relative to the screen of the camera's driver at the next step.
	bool OnEvent(const SEvent& event) override;
	bool isEventReceiverEnabled() const override { return true; }
	ESCENE_NODE_ANIMATOR_TYPE getType() const override { return ESNAT_CAMERA_MAYA; }
	// Same cursor control and speeds; the view state starts afresh.
	ISceneNodeAnimator* createClone() override;

	f32 getMoveSpeed() const override { return TranslateSpeed; }
	void setMoveSpeed(f32 moveSpeed) override { TranslateSpeed = moveSpeed; }
	f32 getRotateSpeed() const override { return RotateSpeed; }
	void setRotateSpeed(f32 rotateSpeed) override { RotateSpeed = rotateSpeed; }
	f32 getZoomSpeed() const override { return ZoomSpeed; }
	void setZoomSpeed(f32 zoomSpeed) override { ZoomSpeed = zoomSpeed; }

private:
	// Button states: 0 left, 1 middle, 2 right.
	bool isMouseKeyDown(u32 key) const { return MouseKeys[key]; }
	// Turns a pending pixel position into screen-relative coordinates.
	void takePixelPosition(ISceneNode* node);

	bool MouseKeys[3] = {};
	gui::ICursorControl* CursorControl;
	core::vector3df OldCamera;
	bool Zooming = false;
	bool Rotating = false;
	bool Translating = false;
	f32 ZoomSpeed;
	f32 RotateSpeed;
	f32 TranslateSpeed;
	core::position2d<f32> RotateStart;
	core::position2d<f32> ZoomStart;
	core::position2d<f32> TranslateStart;
	f32 CurrentZoom = 70.0f;
	f32 RotX = 0;
	f32 RotY = 0;
	core::vector3df Target;
	core::vector3df OldTarget;
	// Only compared, never followed: not grabbed.
	const ISceneNode* LastCameraNode = nullptr;
	core::position2d<f32> MousePos{0.5f, 0.5f};
	core::position2d<s32> MousePixels;
	bool PixelsPending = false;
};
} // namespace zov::scene
