/*
 * Checks a camera node's defaults, its projection and view matrices, the frustum culling built on
 * them, and its handling of events. Some tests use a bare camera with no scene manager, others a
 * manager over a recording driver that shows which matrices reach it. The view and frustum are
 * brought up to date when the camera registers for a frame, so tests call OnRegisterSceneNode, or
 * drawAll, after a change and before reading them. Setters such as setFOV show in the projection
 * matrix without that step.
 */
#include "SceneTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using zov::f32;
using zov::u32;
using zov::core::aabbox3df;
using zov::core::matrix4;
using zov::core::vector3df;
using zov::scene::CCameraSceneNode;
using zov::scene::CSceneManager;
using zov::scene::ICameraSceneNode;
using zov::scene::SViewFrustum;
using zov::test::SceneTestDriver;
using zov::test::TestAnimator;
namespace scene = zov::scene;
namespace video = zov::video;

namespace
{
// A driver that turns every view and projection it adjusts by adding 100 to
// element 15, so tests can see that the camera asked.
class MarkingDriver : public SceneTestDriver
{
public:
	// The base class runs first, so the mark lands on top of whatever it does to the matrix.
	void Orientation3DProjectionTransform(f32* m, video::E_ORTHO_ORIENTATION o) override
	{
		SceneTestDriver::Orientation3DProjectionTransform(m, o);
		if (Mark)
			m[15] += 100.f;
	}
	void Orientation3DViewTransform(f32* m, video::E_ORTHO_ORIENTATION o) override
	{
		SceneTestDriver::Orientation3DViewTransform(m, o);
		if (Mark)
			m[15] += 100.f;
	}
	// Off at first, so matrices built while the manager and camera are being set up stay unmarked.
	bool Mark = false;
};
} // namespace

TEST(Camera, Defaults)
{
	CCameraSceneNode* cam = new CCameraSceneNode();
	// The angle is in radians: 0.4 times pi, or 72 degrees. The aspect ratio is 4 / 3.
	EXPECT_FLOAT_EQ(cam->getFOV(), 1.2566371f);
	EXPECT_FLOAT_EQ(cam->getAspectRatio(), 1.3333334f);
	EXPECT_EQ(cam->getNearValue(), 1.f);
	EXPECT_EQ(cam->getFarValue(), 3000.f);
	EXPECT_FALSE(cam->isOrthogonal());
	EXPECT_TRUE(cam->isInputReceiverEnabled());
	EXPECT_EQ(cam->getUpVector(), vector3df(0, 1, 0));
	EXPECT_EQ(cam->getTarget(), vector3df(0, 0, 100));
	EXPECT_EQ(cam->getType(), scene::ESNT_CAMERA);
	EXPECT_EQ(cam->getTargetNode(), nullptr);
	cam->drop();
}

TEST(Camera, PerspectiveProjection)
{
	CCameraSceneNode* cam = new CCameraSceneNode();
	cam->setAspectRatio(2.f);
	const matrix4& m = cam->getProjectionMatrix();
	// The vertical scale is the cotangent of half the angle, about 1.376. Dividing by the aspect
	// ratio of 2 gives the horizontal scale, about 0.688.
	const double h = 1.0 / std::tan(1.2566371 / 2.0);
	EXPECT_FLOAT_EQ(m[5], static_cast<f32>(h));
	EXPECT_FLOAT_EQ(m[0], static_cast<f32>(h / 2.0));
	// With near 1 and far 3000 the depth scale is far / (far - near), and the offset in element 14
	// is the same value times -near. Depth then runs from 0 at the near plane to 1 at the far
	// plane.
	EXPECT_FLOAT_EQ(m[10], 3000.f / 2999.f);
	// Element 11 copies the view depth into w, which gives the perspective divide; element 15 has
	// to be 0 for that.
	EXPECT_EQ(m[11], 1.f);
	EXPECT_FLOAT_EQ(m[14], -3000.f / 2999.f);
	EXPECT_EQ(m[15], 0.f);
	// A matrix still marked as identity may be skipped by shortcuts in matrix code, so building
	// the projection must clear the mark.
	EXPECT_FALSE(m.getDefinitelyIdentityMatrix());
	cam->drop();
}

TEST(Camera, OrthographicProjectionFromFieldOfView)
{
	CCameraSceneNode* cam = new CCameraSceneNode();
	cam->setAspectRatio(1.5f);
	matrix4 ortho;
	ortho.buildProjectionMatrixOrthoLH(480, 320, 1, 3000);
	cam->setProjectionMatrix(ortho, true);
	EXPECT_TRUE(cam->isOrthogonal());
	EXPECT_EQ(cam->getProjectionMatrix()[0], ortho[0]);

	// The camera stays orthogonal, so the new value replaces the matrix set above and acts as half
	// the view height, not as an angle. A value of 360 gives 1/360 vertically and, with aspect
	// 1.5, 1/540 horizontally.
	cam->setFOV(360.f);
	const matrix4& m = cam->getProjectionMatrix();
	EXPECT_FLOAT_EQ(m[0], 1.f / 540.f);
	EXPECT_FLOAT_EQ(m[5], 1.f / 360.f);
	EXPECT_FLOAT_EQ(m[10], 1.f / 2999.f);
	EXPECT_FLOAT_EQ(m[14], 1.f / -2999.f);
	EXPECT_EQ(m[15], 1.f);
	EXPECT_EQ(m[11], 0.f);
	cam->drop();
}

TEST(Camera, ViewMatrixLooksAtTheTargetEvenAlongTheUpVector)
{
	CCameraSceneNode* cam = new CCameraSceneNode(-1, vector3df(0, 0, -10), vector3df(0, 0, 0));
	// Registering builds the view matrix from position and target, and works here without a scene
	// manager.
	cam->OnRegisterSceneNode();
	vector3df p(0, 0, 0);
	cam->getViewMatrix().transformVect(p);
	// View space is left-handed: a target 10 units in front ends up at +10 on Z.
	EXPECT_TRUE(p.equals(vector3df(0, 0, 10), 1e-5f));

	// Target straight above: the working up vector is tilted, the matrix stays finite.
	cam->setTarget(vector3df(0, 10, -10));
	cam->OnRegisterSceneNode();
	const matrix4& v = cam->getViewMatrix();
	// With up and view direction parallel, their cross product is zero, and normalising it without
	// the tilt could put invalid numbers in the matrix.
	for (u32 i = 0; i < 16; ++i)
		EXPECT_TRUE(std::isfinite(v[i])) << i;
	vector3df above(0, 10, -10);
	v.transformVect(above);
	EXPECT_NEAR(above.X, 0.f, 1e-5f);
	EXPECT_NEAR(above.Y, 0.f, 1e-5f);
	EXPECT_NEAR(above.Z, 10.f, 1e-5f);
	cam->drop();
}

TEST(Camera, FrustumPlanesAndBoxCullOutsideBoxes)
{
	SceneTestDriver* driver = new SceneTestDriver();
	scene::ISceneManager* smgr = new CSceneManager(driver, nullptr, nullptr);
	ICameraSceneNode* cam = smgr->addCameraSceneNode(nullptr, vector3df(0, 0, 0), vector3df(0, 0, 100));
	cam->setFarValue(1000.f);
	// The frustum still belongs to the old far value until the camera registers again.
	cam->OnRegisterSceneNode();

	const SViewFrustum* f = cam->getViewFrustum();
	// Planes point out of the volume: the near plane faces -Z, the far plane +Z.
	EXPECT_NEAR(f->planes[SViewFrustum::VF_NEAR_PLANE].Normal.Z, -1.f, 1e-5f);
	EXPECT_NEAR(f->planes[SViewFrustum::VF_FAR_PLANE].Normal.Z, 1.f, 1e-5f);
	// Points on a plane satisfy normal times point plus D = 0, so a plane at z = 1000 facing +Z
	// has D = -1000.
	EXPECT_NEAR(f->planes[SViewFrustum::VF_FAR_PLANE].D, -1000.f, 1e-2f);
	EXPECT_NEAR(f->getBoundingBox().MaxEdge.Z, 1000.f, 1e-1f);
	// The box starts at the eye, z = 0, and not at the near plane, because it takes in the camera
	// position as well.
	EXPECT_NEAR(f->getBoundingBox().MinEdge.Z, 0.f, 1e-5f);

	const aabbox3df ahead(-1, -1, 50, 1, 1, 52);
	const aabbox3df behind(-1, -1, -52, 1, 1, -50);
	// Inside the frustum's box but beside the pyramid: only the plane test catches it.
	const aabbox3df beside(-900, -1, 10, -890, 1, 12);
	EXPECT_FALSE(smgr->isCulled(ahead, scene::EAC_BOX));
	EXPECT_TRUE(smgr->isCulled(behind, scene::EAC_BOX));
	// At z = 12 the view is only about 13 units wide to either side, so x = -890 is far outside.
	// The frustum's box is as wide as the far end, about 1090 to either side, and so lets it
	// through.
	EXPECT_FALSE(smgr->isCulled(beside, scene::EAC_BOX));
	EXPECT_TRUE(smgr->isCulled(beside, scene::EAC_FRUSTUM_BOX));
	EXPECT_FALSE(smgr->isCulled(ahead, scene::EAC_FRUSTUM_BOX));
	EXPECT_FALSE(smgr->isCulled(behind, scene::EAC_OFF));

	smgr->drop();
	driver->drop();
}

TEST(Camera, RenderLoadsProjectionAndViewIntoTheDriver)
{
	MarkingDriver* driver = new MarkingDriver();
	scene::ISceneManager* smgr = new CSceneManager(driver, nullptr, nullptr);
	ICameraSceneNode* cam = smgr->addCameraSceneNode(nullptr, vector3df(5, 0, 0), vector3df(5, 0, 100));
	// The new manager's render target gives the aspect.
	EXPECT_FLOAT_EQ(cam->getAspectRatio(), 1.5f);

	// Marking starts only now, so the projection must be rebuilt to carry it. Perspective element
	// 15 goes from 0 to 100, and the view's from 1 to 101.
	driver->Mark = true;
	cam->setFOV(1.f);
	cam->OnRegisterSceneNode();
	EXPECT_EQ(cam->getProjectionMatrix()[15], 100.f);
	EXPECT_EQ(cam->getViewMatrix()[15], 101.f);

	// Clearing the log leaves only what render itself sends: one projection and one view.
	driver->clearCalls();
	cam->render(nullptr);
	ASSERT_EQ(driver->count("setTransform"), 2u);
	EXPECT_TRUE(driver->Transforms[video::ETS_PROJECTION] == cam->getProjectionMatrix());
	EXPECT_TRUE(driver->Transforms[video::ETS_VIEW] == cam->getViewMatrix());
	// An unrotated camera at x = 5 moves the world by -5.
	EXPECT_EQ(driver->Transforms[video::ETS_VIEW][12], -5.f);

	smgr->drop();
	driver->drop();
}

TEST(Camera, OnlyTheActiveCameraRegisters)
{
	SceneTestDriver* driver = new SceneTestDriver();
	scene::ISceneManager* smgr = new CSceneManager(driver, nullptr, nullptr);
	ICameraSceneNode* first = smgr->addCameraSceneNode();
	ICameraSceneNode* second = smgr->addCameraSceneNode(nullptr, vector3df(1, 0, 0), vector3df(1, 0, 100));
	// Adding a camera makes it the active one, so the later one wins.
	EXPECT_EQ(smgr->getActiveCamera(), second);
	EXPECT_EQ(first->getParent(), smgr->getRootSceneNode());

	// Both rebuild their view in the frame, only the active one is rendered.
	first->setPosition(vector3df(0, 0, -20));
	// The view is built from the absolute position, so the move is carried over before the frame.
	first->updateAbsolutePosition();
	driver->clearCalls();
	smgr->drawAll();
	// Two calls are the projection and view of a single camera. The -1 below shows that it was the
	// second, while the first one's 20 comes from its new place at z = -20.
	EXPECT_EQ(driver->count("setTransform"), 2u);
	EXPECT_EQ(driver->Transforms[video::ETS_VIEW][12], -1.f);
	EXPECT_EQ(first->getViewMatrix()[14], 20.f);
	smgr->drop();
	driver->drop();
}

TEST(Camera, EventsGoToTheFirstWillingAnimator)
{
	CCameraSceneNode* cam = new CCameraSceneNode();
	TestAnimator* deaf = new TestAnimator();
	TestAnimator* taker = new TestAnimator();
	taker->ReceivesEvents = true;
	taker->ConsumesEvents = true;
	cam->addAnimator(deaf);
	cam->addAnimator(taker);
	zov::SEvent event{};
	EXPECT_TRUE(cam->OnEvent(event));
	// The first animator does not ask for events, so it is passed over without being called and
	// the next one gets its turn.
	EXPECT_EQ(deaf->Events, 0);
	EXPECT_EQ(taker->Events, 1);
	// A camera with input switched off refuses the event before any animator sees it, so the count
	// stays at 1.
	cam->setInputReceiverEnabled(false);
	EXPECT_FALSE(cam->OnEvent(event));
	EXPECT_EQ(taker->Events, 1);
	deaf->drop();
	taker->drop();
	cam->drop();
}
