// The particle system node: its step, its limits, scene files, cloning and
// what it puts on screen.
#include "HeadlessGLContext.h"
#include "NullScene.h"
#include "ScopedTempDir.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "os/Randomizer.h"
#include "scene/CParticleBoxEmitter.h"
#include "scene/CParticleFadeOutAffector.h"
#include "scene/CParticleSystemSceneNode.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

#include <gtest/gtest.h>

using namespace zov;

namespace
{
using zov::test::NullScene;

// The cast gives access to doParticleSystem and the other members of the concrete class. The scene
// keeps the node, so callers don't drop the pointer.
scene::CParticleSystemSceneNode* addNode(scene::ISceneManager* smgr)
{
	return static_cast<scene::CParticleSystemSceneNode*>(smgr->addParticleSystemSceneNode(false));
}
} // namespace

TEST(ParticleSystemNode, FirstStepRecordsTheTimeAndLiveParticlesNeverPassTheLimit)
{
	NullScene s;
	scene::CParticleSystemSceneNode* node = addNode(s.smgr);
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(node->getType(), scene::ESNT_PARTICLE_SYSTEM);
	scene::IParticleEmitter* e =
	    node->createBoxEmitter(core::aabbox3df(-1, -1, -1, 1, 1, 1), core::vector3df(0, 0, 0), 100000, 100000,
	                           video::SColor(0xFFFFFFFF), video::SColor(0xFFFFFFFF), 100000, 100000, 0);
	node->setEmitter(e);
	// The node holds its own reference, so the creator's is given up here; the emitter is used
	// again further down through the node.
	e->drop();
	node->doParticleSystem(1000);
	EXPECT_EQ(node->getNumberOfParticles(), 0u);
	node->doParticleSystem(2000);
	// The rate asks for 100000 particles in this second, but the node stops at 16250.
	EXPECT_EQ(node->getNumberOfParticles(), 16250u);
	node->doParticleSystem(3000);
	// Nothing has died, as each particle lives 100000 ms, so the full node can't take in any more.
	EXPECT_EQ(node->getNumberOfParticles(), 16250u);

	// Without a way to emit, the particles still age and die.
	node->getEmitter()->setMaxParticlesPerSecond(0);
	// The particles were born at 2000 and end at 102000, so at 200000 all of them must be removed
	// although nothing new is emitted.
	node->doParticleSystem(200000);
	EXPECT_EQ(node->getNumberOfParticles(), 0u);
}

TEST(ParticleSystemNode, GlobalParticlesStayWhereTheyWereBornLocalOnesFollow)
{
	NullScene s;
	for (bool global : {true, false})
	{
		scene::CParticleSystemSceneNode* node = addNode(s.smgr);
		node->setParticlesAreGlobal(global);
		scene::IParticleEmitter* e = static_cast<scene::IParticleSystemSceneNode*>(node)->createPointEmitter(
		    core::vector3df(0, 0, 0), 10, 10);
		node->setEmitter(e);
		e->drop();
		node->setPosition(core::vector3df(5, 0, 0));
		// No scene traversal runs here, so the absolute position has to be updated by hand before
		// the step uses it.
		node->updateAbsolutePosition();
		node->doParticleSystem(1000);
		// 500 ms would cover five intervals at 10 per second, but the point emitter gives one
		// particle per call.
		node->doParticleSystem(1500);
		ASSERT_EQ(node->getNumberOfParticles(), 1u);
		// The emitter places the particle at its own origin. A global particle is moved into world
		// space at birth and stores (5, 0, 0); a local one keeps (0, 0, 0) and gets the node's
		// transform later.
		EXPECT_EQ(node->getParticles()[0].position,
		          global ? core::vector3df(5, 0, 0) : core::vector3df(0, 0, 0));
		node->remove();
	}
}

TEST(ParticleSystemNode, RoundTripsThroughASceneFile)
{
	test::ScopedTempDir dir;
	const std::string path = (dir.path() / "particles.zscene").string();
	{
		// The first scene ends with this block, so whatever the second one holds can only come
		// from the file.
		NullScene s;
		scene::CParticleSystemSceneNode* node = addNode(s.smgr);
		node->setName("sparks");
		node->setParticleSize(core::dimension2d<f32>(3, 4));
		node->setParticlesAreGlobal(false);
		scene::IParticleEmitter* e =
		    node->createBoxEmitter(core::aabbox3df(-2, -3, -4, 2, 3, 4), core::vector3df(0, 0.5f, 0), 7, 9,
		                           video::SColor(0xFF112233), video::SColor(0xFF445566), 300, 800, 12);
		node->setEmitter(e);
		e->drop();
		// The order of this list matters: the kinds are compared in the same order after loading.
		for (scene::IParticleAffector* a :
		     {node->createFadeOutParticleAffector(video::SColor(0x10203040), 333),
		      node->createGravityAffector(core::vector3df(0, -2, 0), 444),
		      node->createSizeAffector(6.f, 3.f, 50, 60), node->createSpinAffector(555, 1.5f)})
		{
			node->addAffector(a);
			a->drop();
		}
		ASSERT_TRUE(s.smgr->saveScene(path.c_str()));
	}
	NullScene s;
	ASSERT_TRUE(s.smgr->loadScene(path.c_str()));
	auto* node = static_cast<scene::CParticleSystemSceneNode*>(
	    s.smgr->getSceneNodeFromType(scene::ESNT_PARTICLE_SYSTEM));
	ASSERT_NE(node, nullptr);
	EXPECT_STREQ(node->getName(), "sparks");
	// The global flag and particle size are read back through the node's attributes; the returned
	// object belongs to the caller and is dropped below.
	io::IAttributes* attributes = s.fs->createEmptyAttributes();
	node->serializeAttributes(attributes);
	EXPECT_FALSE(attributes->getAttributeAsBool("GlobalParticles"));
	EXPECT_EQ(attributes->getAttributeAsFloat("ParticleHeight"), 4.f);
	attributes->drop();
	ASSERT_NE(node->getEmitter(), nullptr);
	// The static cast below is unchecked, so the type must be confirmed first, and a mismatch has
	// to end the test.
	ASSERT_EQ(node->getEmitter()->getType(), scene::EPET_BOX);
	const auto* box = static_cast<const scene::CParticleBoxEmitter*>(node->getEmitter());
	EXPECT_EQ(box->getBox(), core::aabbox3df(-2, -3, -4, 2, 3, 4));
	EXPECT_EQ(box->getMaxParticlesPerSecond(), 9u);
	EXPECT_EQ(box->getMaxAngleDegrees(), 12);
	std::vector<scene::E_PARTICLE_AFFECTOR_TYPE> kinds;
	for (scene::IParticleAffector* a : node->getAffectors())
		kinds.push_back(a->getType());
	EXPECT_EQ(kinds, (std::vector<scene::E_PARTICLE_AFFECTOR_TYPE>{scene::EPAT_FADE_OUT, scene::EPAT_GRAVITY,
	                                                               scene::EPAT_SIZE, scene::EPAT_SPIN}));
	// The cast fits because the fade-out affector was added first and the order survives loading.
	EXPECT_EQ(static_cast<scene::CParticleFadeOutAffector*>(*node->getAffectors().begin())->getFadeOutTime(),
	          333.f);
}

TEST(ParticleSystemNode, CloneSharesAffectorsAndRebuildsTheEmitter)
{
	NullScene s;
	scene::CParticleSystemSceneNode* node = addNode(s.smgr);
	// Default arguments come from the static type, so calling through the interface lets its
	// declaration fill in those left out here.
	scene::IParticleEmitter* e = static_cast<scene::IParticleSystemSceneNode*>(node)->createRingEmitter(
	    core::vector3df(1, 2, 3), 4.f, 0.5f);
	node->setEmitter(e);
	e->drop();
	scene::IParticleAffector* a =
	    static_cast<scene::IParticleSystemSceneNode*>(node)->createGravityAffector();
	node->addAffector(a);
	a->drop();
	auto* copy = static_cast<scene::CParticleSystemSceneNode*>(node->clone());
	ASSERT_NE(copy, nullptr);
	ASSERT_NE(copy->getEmitter(), nullptr);
	// Each node needs an emitter of its own, since an emitter keeps timing state between calls.
	EXPECT_NE(copy->getEmitter(), node->getEmitter());
	EXPECT_EQ(copy->getEmitter()->getType(), scene::EPET_RING);
	// The affectors are the same objects, so changing one through either node affects both.
	EXPECT_EQ(*copy->getAffectors().begin(), *node->getAffectors().begin());
	// The clone comes with a reference for the caller, unlike a node added through the scene
	// manager.
	copy->drop();
}

TEST(ParticleSystemNode, SeededStillParticlesLightOnlyTheirBoxOnScreen)
{
	// The context must exist before the device is created, because the OpenGL ES driver needs a
	// current one, and it has the same size as the window.
	test::HeadlessGLContext context(320, 480);
	ASSERT_TRUE(context.valid()) << context.error();
	SZovCreationParameters p;
	p.DriverKind = video::EDK_OGLES1;
	p.WindowSize = core::dimension2d<s32>(320, 480);
	ZovDevice* device = createDeviceEx(p);
	ASSERT_NE(device, nullptr);
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();

	// With a fixed seed the particles land on the same places in every run.
	os::Randomizer::reset(99);
	auto* node = static_cast<scene::CParticleSystemSceneNode*>(smgr->addParticleSystemSceneNode(false));
	node->setParticleSize(core::dimension2d<f32>(4, 4));
	node->setMaterialFlag(video::EMF_LIGHTING, false);
	scene::IParticleEmitter* e =
	    node->createBoxEmitter(core::aabbox3df(-30, -20, 0, 30, 20, 0), core::vector3df(0, 0, 0), 200, 200,
	                           video::SColor(0xFFFFFFFF), video::SColor(0xFFFFFFFF), 100000, 100000, 0);
	node->setEmitter(e);
	e->drop();
	node->doParticleSystem(1000);
	// The first step only records the time; this one emits a second's worth at 200 per second. The
	// direction is zero, so the particles stay inside the emitter's box.
	node->doParticleSystem(2000);
	ASSERT_GT(node->getNumberOfParticles(), 100u);

	scene::ICameraSceneNode* camera =
	    smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -100), core::vector3df(0, 0, 0));
	core::matrix4 ortho;
	// An orthographic projection keeps sizes independent of depth, so scene units can be compared
	// with pixels directly.
	ortho.buildProjectionMatrixOrthoLH(320.f, 480.f, 1.f, 1000.f); // one unit per pixel
	camera->setProjectionMatrix(ortho, true);
	driver->beginScene();
	driver->setClearColor(video::SColor(255, 0, 0, 0));
	driver->clearBuffers(video::ECBF_ALL);
	smgr->drawAll();
	driver->endScene();

	// The node's box: the emitter's box grown by half a particle, centred on screen.
	const std::vector<u8> rgba = context.readPixels();
	u32 lit = 0;
	for (int y = 0; y < 480; ++y)
		for (int x = 0; x < 320; ++x)
		{
			// Pixels are four bytes each in rows of 320, so (1, 1) starts at (320 + 1) × 4 = 1284.
			const u8* px = &rgba[static_cast<size_t>(y * 320 + x) * 4];
			// Alpha is ignored because the black clear colour is itself opaque.
			if ((px[0] | px[1] | px[2]) == 0)
				continue;
			++lit;
			// Half a particle is 2, which makes the reach 30 + 2 = 32 across and 20 + 2 = 22 up
			// and down; one more pixel is allowed for rasterising. The range is centred, so it
			// holds whichever row comes first.
			EXPECT_TRUE(x >= 160 - 33 && x < 160 + 33 && y >= 240 - 23 && y < 240 + 23) << x << "," << y;
		}
	// A blank picture would pass every check in the loop, so a minimum of lit pixels is required.
	EXPECT_GT(lit, 500u);
	device->drop();
}
