#pragma once

// Collision and picking queries against the scene.
#include "IReferenceCounted.h"
#include "core/vector2d.h"
#include "core/vector3d.h"

namespace zov::scene
{
class ICameraSceneNode;

class ISceneCollisionManager : public virtual IReferenceCounted
{
public:
	~ISceneCollisionManager() override = default;

	// The screen point of a world position seen by a camera (the active one
	// when null).
	virtual core::position2d<s32> getScreenCoordinatesFrom3DPosition(const core::vector3df& pos,
	                                                                 ICameraSceneNode* camera = nullptr) = 0;
};
} // namespace zov::scene
