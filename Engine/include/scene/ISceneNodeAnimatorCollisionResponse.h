#pragma once

// Animator that makes a node collide with a world of triangles and fall
// under gravity.
#include "core/vector3d.h"
#include "scene/ISceneNodeAnimator.h"

namespace zov::scene
{
class ITriangleSelector;

class ISceneNodeAnimatorCollisionResponse : public ISceneNodeAnimator
{
public:
	virtual bool isFalling() const = 0;
	virtual void setEllipsoidRadius(const core::vector3df& radius) = 0;
	virtual core::vector3df getEllipsoidRadius() const = 0;
	// Gravity per millisecond.
	virtual void setGravity(const core::vector3df& gravity) = 0;
	virtual core::vector3df getGravity() const = 0;
	virtual void setEllipsoidTranslation(const core::vector3df& translation) = 0;
	virtual core::vector3df getEllipsoidTranslation() const = 0;
	virtual void setWorld(ITriangleSelector* newWorld) = 0;
	virtual ITriangleSelector* getWorld() const = 0;
};
} // namespace zov::scene
