// The scene collision manager: screen rays and points, picking, ray hits and
// sliding ellipsoids.
#include "CollisionFixtures.h"

#include "scene/CGeometryCreator.h"
#include "scene/ICameraSceneNode.h"
#include "scene/ISceneCollisionManager.h"

#include <gtest/gtest.h>

using namespace zov;

namespace
{
// A null-driver scene with one camera on the z axis looking at the origin. The camera and the
// collision manager are borrowed from the scene manager, so tests do not drop them.
struct CameraScene : test::NullScene
{
	CameraScene()
	{
		// Id 0: picking with an id mask never tests the camera itself.
		camera = smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -10), core::vector3df(0, 0, 0), 0);
		smgr->drawAll(); // brings the camera's matrices and frustum up to date
		cm = smgr->getSceneCollisionManager();
	}
	scene::ICameraSceneNode* camera;
	scene::ISceneCollisionManager* cm;
};
} // namespace

TEST(SceneCollisionManager, RayHitsTheBoxSelectorAtItsNearFace)
{
	CameraScene s;
	scene::ISceneNode* node = s.smgr->addEmptySceneNode();
	scene::ITriangleSelector* bb = s.smgr->createTriangleSelectorFromBoundingBox(node);
	core::vector3df hit;
	core::triangle3df tri;
	// The ray runs along x at z = 0.5, off the diagonal that splits the box face x = -1 into two
	// triangles. At z = 0 it would meet their shared edge, and either triangle could be the
	// answer.
	ASSERT_TRUE(s.cm->getCollisionPoint(core::line3df(-5, 0, 0.5f, 5, 0, 0.5f), bb, hit, tri));
	EXPECT_TRUE(hit.equals(core::vector3df(-1, 0, 0.5f)));
	EXPECT_EQ(tri, core::triangle3df(core::vector3df(-1, 1, 1), core::vector3df(-1, -1, -1),
	                                 core::vector3df(-1, -1, 1)));
	// A ray that ends before the box, and no selector at all.
	EXPECT_FALSE(s.cm->getCollisionPoint(core::line3df(-5, 0, 0.5f, -2, 0, 0.5f), bb, hit, tri));
	EXPECT_FALSE(s.cm->getCollisionPoint(core::line3df(-5, 0, 0.5f, 5, 0, 0.5f), nullptr, hit, tri));
	// The selector came from a create call, so the test owns a reference. The node came from an
	// add call and belongs to the scene.
	bb->drop();
}

TEST(SceneCollisionManager, ScreenPointsBehindTheCameraOrWithoutOneAreOffScreen)
{
	CameraScene s;
	// The camera stands at z = -10 and looks towards +z, so z = -20 is behind it. This answer
	// differs from the -1000 given without a camera, so a caller can tell the two apart.
	EXPECT_EQ(s.cm->getScreenCoordinatesFrom3DPosition(core::vector3df(0, 0, -20)),
	          core::position2d<s32>(-10000, -10000));
	// The origin lies on the view axis and so lands in the middle of the 320 x 480 screen.
	EXPECT_EQ(s.cm->getScreenCoordinatesFrom3DPosition(core::vector3df(0, 0, 0)),
	          core::position2d<s32>(160, 240));
	s.smgr->setActiveCamera(nullptr);
	EXPECT_EQ(s.cm->getScreenCoordinatesFrom3DPosition(core::vector3df(0, 0, 0)),
	          core::position2d<s32>(-1000, -1000));
	// Without a camera there is no view to cast through, and the ray collapses to a point at the
	// origin.
	EXPECT_EQ(s.cm->getRayFromScreenCoordinates(core::position2d<s32>(10, 10)),
	          core::line3df(0, 0, 0, 0, 0, 0));
}

TEST(SceneCollisionManager, ScreenCentrePicksTheMeshNodeThereInEveryOrientation)
{
	for (video::E_ORTHO_ORIENTATION o : {video::EOO_0, video::EOO_90, video::EOO_180, video::EOO_270})
	{
		CameraScene s;
		// The orientation changes after the fixture has drawn once, so the scene is drawn again
		// below before anything is picked.
		s.driver->setOrientation3D(o);
		scene::SMesh* sphere = scene::CGeometryCreator::createSphereMesh(1.f, 8, 8);
		scene::ISceneNode* centre = s.smgr->addMeshSceneNode(sphere, nullptr, 1);
		// Off centre on both axes, so a swapped or mirrored axis would make the round trip below
		// miss it.
		scene::ISceneNode* aside = s.smgr->addMeshSceneNode(sphere, nullptr, 2, core::vector3df(-4, -3, 0));
		// Both nodes keep the mesh alive by now, so the creating reference can go.
		sphere->drop();
		s.smgr->drawAll();
		s32 x = 160, y = 240;
		// Turns the internal screen centre into the position for this orientation, in the
		// coordinates that picking expects.
		s.driver->Orientation3D_Internal2ScreenPos(x, y);
		EXPECT_EQ(s.cm->getSceneNodeFromScreenCoordinatesBB(core::position2d<s32>(x, y)), centre)
		    << "orientation " << o;
		// Projects the node to the screen and picks at that point. The two conversions must undo
		// each other for the same node to come back.
		const core::position2d<s32> q =
		    s.cm->getScreenCoordinatesFrom3DPosition(aside->getAbsolutePosition());
		EXPECT_EQ(s.cm->getSceneNodeFromScreenCoordinatesBB(q), aside) << "orientation " << o;
		// The id mask leaves out nodes whose id shares no bit with it.
		EXPECT_EQ(s.cm->getSceneNodeFromScreenCoordinatesBB(core::position2d<s32>(x, y), 2), nullptr)
		    << "orientation " << o;
		// Picks along the camera's own view, so the answer must be the centre node whatever the
		// orientation.
		EXPECT_EQ(s.cm->getSceneNodeFromCameraBB(s.camera), centre) << "orientation " << o;
	}
}

TEST(SceneCollisionManager, EmptyViewportGivesNoNonsense)
{
	CameraScene s;
	// A width and height of zero would be divisors when a pixel is scaled to the view. The test
	// asks only for a finite ray end, not for a particular one.
	s.driver->setViewPort(core::rect<s32>(0, 0, 0, 0));
	const core::line3df ray = s.cm->getRayFromScreenCoordinates(core::position2d<s32>(5, 5));
	EXPECT_TRUE(std::isfinite(ray.end.X) && std::isfinite(ray.end.Y) && std::isfinite(ray.end.Z));
}

TEST(SceneCollisionManager, EllipsoidFallsOnlyWithoutGroundAndSlidesPastWalls)
{
	CameraScene s;
	scene::SMesh* floor = test::floorMesh(0, 100);
	scene::SMesh* wall = test::wallMesh(5, 100);
	// The node stays at the origin, so mesh coordinates are also world coordinates for both
	// selectors.
	scene::ISceneNode* node = s.smgr->addEmptySceneNode();
	scene::ITriangleSelector* ground = s.smgr->createTriangleSelector(floor, node);
	scene::ITriangleSelector* walls = s.smgr->createTriangleSelector(wall, node);
	const core::vector3df radius(1, 1, 1);
	const core::vector3df gravity(0, -0.1f, 0);
	core::triangle3df tri;
	bool falling = true;

	// Resting on the floor.
	core::vector3df p =
	    s.cm->getCollisionResultPosition(ground, core::vector3df(0, 1.01f, 0), radius,
	                                     core::vector3df(0, 0, 0), tri, falling, 0.0005f, gravity);
	// The unit sphere's centre is at 1.01, which leaves a gap of 0.01 to the floor. Gravity of 0.1
	// closes it, so ground is found, and the call must clear the flag that was set to true.
	EXPECT_FALSE(falling);
	EXPECT_NEAR(p.Y, 1.01f, 0.02f);
	EXPECT_EQ(tri.getNormal().normalize(), core::vector3df(0, 1, 0));

	// High in the air.
	p = s.cm->getCollisionResultPosition(ground, core::vector3df(0, 50, 0), radius, core::vector3df(0, 0, 0),
	                                     tri, falling, 0.0005f, gravity);
	EXPECT_TRUE(falling);
	// One gravity step and no more: 50 - 0.1 = 49.9.
	EXPECT_NEAR(p.Y, 49.9f, 1e-4f);

	// Moving along a wall without touching it.
	p = s.cm->getCollisionResultPosition(walls, core::vector3df(0, 0, 0), radius, core::vector3df(0, 0, 10),
	                                     tri, falling, 0.0005f, core::vector3df(0, 0, 0));
	// The sphere reaches only to x = 1 and the wall stands at x = 5, so the whole movement is
	// kept.
	EXPECT_TRUE(p.equals(core::vector3df(0, 0, 10), 1e-4f));
	// Moving into it stops short of it.
	p = s.cm->getCollisionResultPosition(walls, core::vector3df(0, 0, 0), radius, core::vector3df(10, 0, 0),
	                                     tri, falling, 0.0005f, core::vector3df(0, 0, 0));
	// Contact is at 5 - 1 = 4. The upper bound catches passing through the wall, the lower one
	// stopping well before it.
	EXPECT_LT(p.X, 4.01f);
	EXPECT_GT(p.X, 3.9f);

	// A flat radius leaves everything as it was.
	falling = true;
	// A zero radius on y cannot be scaled to a unit sphere. The call returns the start position
	// without the requested movement and leaves the falling flag alone, which is why that is set
	// just before.
	p = s.cm->getCollisionResultPosition(ground, core::vector3df(0, 50, 0), core::vector3df(1, 0, 1),
	                                     core::vector3df(1, 0, 0), tri, falling, 0.0005f, gravity);
	EXPECT_EQ(p, core::vector3df(0, 50, 0));
	EXPECT_TRUE(falling);

	ground->drop();
	walls->drop();
	floor->drop();
	wall->drop();
}
