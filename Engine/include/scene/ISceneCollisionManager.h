#pragma once

// Collision and picking queries against the scene. Every query has a neutral
// answer here so that light stand-ins only override what they need.
#include "IReferenceCounted.h"
#include "core/line3d.h"
#include "core/triangle3d.h"
#include "core/vector2d.h"
#include "core/vector3d.h"

namespace zov::scene
{
class ICameraSceneNode;
class ISceneNode;
class ITriangleSelector;

class ISceneCollisionManager : public virtual IReferenceCounted
{
public:
	~ISceneCollisionManager() override = default;

	// The nearest point where the ray hits a triangle of the selector.
	virtual bool getCollisionPoint(const core::line3df& /*ray*/, ITriangleSelector* /*selector*/,
	                               core::vector3df& /*outCollisionPoint*/, core::triangle3df& /*outTriangle*/)
	{
		return false;
	}

	// Where an ellipsoid ends when it slides along the selector's triangles by
	// the movement and then falls by the gravity.
	virtual core::vector3df getCollisionResultPosition(
	    ITriangleSelector* /*selector*/, const core::vector3df& ellipsoidPosition,
	    const core::vector3df& /*ellipsoidRadius*/, const core::vector3df& /*ellipsoidDirectionAndSpeed*/,
	    core::triangle3df& /*triout*/, bool& /*outFalling*/, f32 /*slidingSpeed*/ = 0.0005f,
	    const core::vector3df& /*gravityDirectionAndSpeed*/ = core::vector3df(0.0f, 0.0f, 0.0f))
	{
		return ellipsoidPosition;
	}

	// The ray under a screen position seen by a camera (the active one when null).
	virtual core::line3df getRayFromScreenCoordinates(core::position2d<s32> /*pos*/,
	                                                  ICameraSceneNode* /*camera*/ = nullptr)
	{
		return core::line3df(0, 0, 0, 0, 0, 0);
	}

	// The screen point of a world position seen by a camera (the active one
	// when null).
	virtual core::position2d<s32> getScreenCoordinatesFrom3DPosition(const core::vector3df& pos,
	                                                                 ICameraSceneNode* camera = nullptr) = 0;

	// The nearest node whose bounding box the picking ray hits.
	virtual ISceneNode* getSceneNodeFromScreenCoordinatesBB(core::position2d<s32> /*pos*/,
	                                                        s32 /*idBitMask*/ = 0,
	                                                        bool /*noDebugObjects*/ = false)
	{
		return nullptr;
	}
	virtual ISceneNode* getSceneNodeFromRayBB(const core::line3df& /*ray*/, s32 /*idBitMask*/ = 0,
	                                          bool /*noDebugObjects*/ = false, ISceneNode* /*root*/ = nullptr)
	{
		return nullptr;
	}
	virtual ISceneNode* getSceneNodeFromCameraBB(ICameraSceneNode* /*camera*/, s32 /*idBitMask*/ = 0,
	                                             bool /*noDebugObjects*/ = false)
	{
		return nullptr;
	}
};
} // namespace zov::scene
