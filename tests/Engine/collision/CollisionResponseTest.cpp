// The collision-response animator: gravity per millisecond, the growing fall
// and the camera's view kept while the camera is pushed back from a wall.
#include "CollisionFixtures.h"

#include "io/CAttributes.h"
#include "os/Timer.h"
#include "scene/ICameraSceneNode.h"
#include "scene/IMetaTriangleSelector.h"
#include "scene/ISceneNodeAnimatorCollisionResponse.h"

#include <gtest/gtest.h>

using namespace zov;

TEST(CollisionResponseAnimator, KeepsGravityPerMillisecondThroughAttributesAndClones)
{
	test::NullScene s;
	auto* a = static_cast<scene::ISceneNodeAnimatorCollisionResponse*>(
	    s.smgr->createCollisionResponseAnimator(nullptr, nullptr, core::vector3df(1, 2, 3),
	                                            core::vector3df(0, -100, 0), core::vector3df(0, 1, 0), 0.5f));
	ASSERT_NE(a, nullptr);
	EXPECT_EQ(a->getType(), scene::ESNAT_COLLISION_RESPONSE);
	// Gravity goes in as -100 and comes back divided by 1000, as -0.1.
	EXPECT_TRUE(a->getGravity().equals(core::vector3df(0, -0.1f, 0)));
	io::CAttributes attributes;
	a->serializeAttributes(&attributes);
	// The attributes hold the already divided value, so what is stored matches what the getter
	// returns.
	EXPECT_TRUE(attributes.getAttributeAsVector3d("Gravity").equals(core::vector3df(0, -0.1f, 0)));
	EXPECT_EQ(attributes.getAttributeAsVector3d("Radius"), core::vector3df(1, 2, 3));
	auto* clone = static_cast<scene::ISceneNodeAnimatorCollisionResponse*>(a->createClone());
	// Catches a clone that is built through the same conversion without undoing it: a second
	// division by 1000 would leave -0.0001.
	EXPECT_TRUE(clone->getGravity().equals(core::vector3df(0, -0.1f, 0), 1e-6f));
	clone->drop();
	a->drop();
}

TEST(CollisionResponseAnimator, FallGrowsWithFallTimeTimesFrameTime)
{
	test::NullScene s;
	scene::IMetaTriangleSelector* nothing = s.smgr->createMetaTriangleSelector(); // a world without ground
	scene::ISceneNode* node = s.smgr->addEmptySceneNode();
	node->setPosition(core::vector3df(0, 1000, 0));
	auto* a =
	    static_cast<scene::ISceneNodeAnimatorCollisionResponse*>(s.smgr->createCollisionResponseAnimator(
	        nothing, node, core::vector3df(1, 1, 1), core::vector3df(0, -1, 0), core::vector3df(0, 0, 0),
	        0.0005f));
	// The times below are offsets from the timer's present value, which fixes the later steps at
	// 20 ms however long the test itself takes.
	const u32 t0 = os::Timer::getTime();
	const core::vector3df g = a->getGravity();

	f32 y = node->getPosition().Y;
	a->animateNode(node, t0 + 20); // not falling yet: one gravity step, and the fall starts
	EXPECT_NEAR(node->getPosition().Y, y + g.Y, 1e-3f);
	EXPECT_TRUE(a->isFalling());
	y = node->getPosition().Y;
	a->animateNode(node, t0 + 40); // 20 ms into the fall, 20 ms step
	// Gravity here is -1 / 1000 = -0.001. With 20 ms of falling times a 20 ms step the move is
	// -0.001 * 400 = -0.4.
	EXPECT_NEAR(node->getPosition().Y - y, g.Y * 400, 1e-2f);
	y = node->getPosition().Y;
	a->animateNode(node, t0 + 60); // 40 ms into the fall, 20 ms step
	// Twice the fall time with the same step doubles the move to -0.8.
	EXPECT_NEAR(node->getPosition().Y - y, g.Y * 800, 1e-2f);

	// Another node is only recorded, not moved.
	scene::ISceneNode* other = s.smgr->addEmptySceneNode();
	other->setPosition(core::vector3df(5, 5, 5));
	a->animateNode(other, t0 + 80);
	EXPECT_EQ(other->getPosition(), core::vector3df(5, 5, 5));
	a->drop();
	nothing->drop();
}

TEST(CollisionResponseAnimator, CameraPushedBackFromAWallKeepsItsViewDirection)
{
	test::NullScene s;
	scene::SMesh* wall = test::wallMesh(5, 100);
	scene::ISceneNode* holder = s.smgr->addEmptySceneNode();
	scene::ITriangleSelector* world = s.smgr->createTriangleSelector(wall, holder);
	scene::ICameraSceneNode* camera =
	    s.smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, 0), core::vector3df(1, 0, 1));
	// Created while the camera still stands at the origin, on the open side of the wall. The jump
	// below is judged against that earlier position.
	scene::ISceneNodeAnimator* a = s.smgr->createCollisionResponseAnimator(
	    world, camera, core::vector3df(1, 1, 1), core::vector3df(0, 0, 0), core::vector3df(0, 0, 0), 0.0005f);
	const core::vector3df before = camera->getTarget() - camera->getPosition();
	const u32 t0 = os::Timer::getTime();
	camera->setPosition(core::vector3df(10, 0, 0)); // walked through the wall
	// The target moves along with the camera, so the view offset is still (1, 0, 1) when the
	// animator runs.
	camera->setTarget(camera->getTarget() + core::vector3df(10, 0, 0));
	a->animateNode(camera, t0 + 16);
	// The wall at x = 5 less the radius of 1 leaves 4 as the furthest the camera may stand.
	EXPECT_LT(camera->getPosition().X, 4.01f);
	const core::vector3df after = camera->getTarget() - camera->getPosition();
	// The camera goes back by about 6, and its target has to go back by as much. If the target
	// stayed at (11, 0, 1), the offset would become about (7, 0, 1) and the view would swing
	// towards the wall.
	EXPECT_TRUE(after.equals(before, 1e-3f)) << after.X << " " << after.Y << " " << after.Z;
	a->drop();
	world->drop();
	wall->drop();
}
