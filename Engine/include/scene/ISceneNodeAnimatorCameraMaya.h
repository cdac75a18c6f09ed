#pragma once

// An orbit camera controller: mouse drags turn the camera about its target,
// pan the target and zoom.
#include "scene/ISceneNodeAnimator.h"

namespace zov::scene
{
class ISceneNodeAnimatorCameraMaya : public ISceneNodeAnimator
{
public:
	// The pan speed.
	virtual f32 getMoveSpeed() const = 0;
	virtual void setMoveSpeed(f32 moveSpeed) = 0;
	virtual f32 getRotateSpeed() const = 0;
	virtual void setRotateSpeed(f32 rotateSpeed) = 0;
	virtual f32 getZoomSpeed() const = 0;
	virtual void setZoomSpeed(f32 zoomSpeed) = 0;
};
} // namespace zov::scene
