#pragma once

// A first-person camera controller: the cursor turns the view, mapped keys
// move the camera.
#include "scene/ISceneNodeAnimator.h"

namespace zov
{
struct SKeyMap;
} // namespace zov

namespace zov::scene
{
class ISceneNodeAnimatorCameraFPS : public ISceneNodeAnimator
{
public:
	// Scene units per millisecond.
	virtual f32 getMoveSpeed() const = 0;
	virtual void setMoveSpeed(f32 moveSpeed) = 0;
	// Degrees per unit of relative cursor offset.
	virtual f32 getRotateSpeed() const = 0;
	virtual void setRotateSpeed(f32 rotateSpeed) = 0;
	// Replaces the key map; entries of unknown actions are skipped.
	virtual void setKeyMap(const SKeyMap* map, u32 count) = 0;
	virtual void setVerticalMovement(bool allow) = 0;
};
} // namespace zov::scene
