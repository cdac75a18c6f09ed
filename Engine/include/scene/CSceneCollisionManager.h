/*
 * Answers spatial questions for a scene manager and works out where a moving ellipsoid ends up.
 * Picking passes a best distance and a best node by reference through getPickedNodeBB, while a
 * movement goes through collideEllipsoidWithWorld and collideWithWorld with one SCollisionData
 * record that testTriangleIntersection updates triangle by triangle. The record, not a return
 * value, therefore carries the hit. Triangles is a member, so its contents outlast a single query.
 */
#pragma once

// The scene manager's collision manager: screen rays and screen points in every
// screen orientation, node picking by bounding boxes, ray hits on selector
// triangles and sliding ellipsoid movement with gravity.
#include "core/zovArray.h"
#include "scene/ISceneCollisionManager.h"

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace zov::scene
{
class ISceneManager;

class CSceneCollisionManager : public ISceneCollisionManager
{
public:
	// The driver is grabbed; the manager (the owner of this object) is not.
	CSceneCollisionManager(ISceneManager* sceneManager, video::IVideoDriver* driver);
	~CSceneCollisionManager() override;

	bool getCollisionPoint(const core::line3df& ray, ITriangleSelector* selector,
	                       core::vector3df& outCollisionPoint, core::triangle3df& outTriangle) override;
	core::vector3df getCollisionResultPosition(
	    ITriangleSelector* selector, const core::vector3df& ellipsoidPosition,
	    const core::vector3df& ellipsoidRadius, const core::vector3df& ellipsoidDirectionAndSpeed,
	    core::triangle3df& triout, bool& outFalling, f32 slidingSpeed = 0.0005f,
	    const core::vector3df& gravityDirectionAndSpeed = core::vector3df(0.0f, 0.0f, 0.0f)) override;
	core::line3df getRayFromScreenCoordinates(core::position2d<s32> pos,
	                                          ICameraSceneNode* camera = nullptr) override;
	core::position2d<s32> getScreenCoordinatesFrom3DPosition(const core::vector3df& pos,
	                                                         ICameraSceneNode* camera = nullptr) override;
	ISceneNode* getSceneNodeFromScreenCoordinatesBB(core::position2d<s32> pos, s32 idBitMask = 0,
	                                                bool noDebugObjects = false) override;
	ISceneNode* getSceneNodeFromRayBB(const core::line3df& ray, s32 idBitMask = 0,
	                                  bool noDebugObjects = false, ISceneNode* root = nullptr) override;
	ISceneNode* getSceneNodeFromCameraBB(ICameraSceneNode* camera, s32 idBitMask = 0,
	                                     bool noDebugObjects = false) override;

	// The working record of one ellipsoid movement.
	struct SCollisionData
	{
		// Ellipsoid space divides each axis by the matching radius, which turns the ellipsoid into
		// a unit sphere: with radii (2, 4, 2) the point (6, 8, 2) becomes (3, 2, 1). A radius of
		// zero has no such mapping.
		core::vector3df eRadius;
		core::vector3df R3Velocity;
		core::vector3df R3Position;
		core::vector3df velocity;
		core::vector3df normalizedVelocity;
		core::vector3df basePoint;
		// Tells a real hit from the initial state: nearestDistance starts at 0, so a comparison
		// with it before this flag is set would reject every positive distance.
		bool foundCollision = false;
		f32 nearestDistance = 0.f;
		core::vector3df intersectionPoint;
		core::triangle3df intersectionTriangle;
		s32 triangleHits = 0;
		f32 slidingSpeed = 0.f;
		ITriangleSelector* selector = nullptr;
	};

	// Swept unit sphere against one triangle in ellipsoid space.
	static void testTriangleIntersection(SCollisionData* colData, const core::triangle3df& triangle);

private:
	void getPickedNodeBB(ISceneNode* root, const core::line3df& ray, s32 bits, bool noDebugObjects,
	                     f32& outbestdistance, ISceneNode*& outbestnode);
	core::vector3df collideEllipsoidWithWorld(ITriangleSelector* selector, const core::vector3df& position,
	                                          const core::vector3df& radius, const core::vector3df& velocity,
	                                          f32 slidingSpeed, const core::vector3df& gravity,
	                                          core::triangle3df& triout, bool& outFalling);
	// The position and velocity are copies that a call may change freely, while colData is the one
	// record shared by all depths.
	core::vector3df collideWithWorld(s32 recursionDepth, SCollisionData& colData, core::vector3df pos,
	                                 core::vector3df vel);

	// Held without a reference because the manager owns this object; a grab here would form a
	// cycle that keeps both alive.
	ISceneManager* SceneManager;
	video::IVideoDriver* Driver;
	core::array<core::triangle3df> Triangles;
};
} // namespace zov::scene
