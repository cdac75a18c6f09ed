/*
 * Runs the static and the animated mesh node through a real scene manager and checks them by what
 * reaches the recording driver. Static tests call drawAll and read the recorded buffers, materials
 * and boxes; animation tests mostly call OnAnimate with chosen times and read back the frame
 * number. Both groups also use the mesh cache, which links a mesh to the name written in its
 * attributes. Reference counts are checked along the way, since nodes, cache and tests share the
 * meshes and callbacks.
 */
#include "NodeKindTestHelpers.h"
#include "RecordingLogger.h"

#include <gtest/gtest.h>

using zov::f32;
using zov::s32;
using zov::u32;
using zov::core::vector3df;
using zov::test::NodeDriver;
namespace scene = zov::scene;
namespace video = zov::video;
namespace io = zov::io;

namespace
{
// Counts end-of-animation calls and remembers the node passed last. It is reference counted, so
// tests create it with new and drop it. Last is held without a reference and serves only for
// comparison.
class EndCounter : public scene::IAnimationEndCallBack
{
public:
	void OnAnimationEnd(scene::IAnimatedMeshSceneNode* node) override
	{
		++Calls;
		Last = node;
	}
	int Calls = 0;
	scene::IAnimatedMeshSceneNode* Last = nullptr;
};

class MeshNodeTest : public zov::test::NodeSceneTest
{
protected:
	// The base SetUp must run first because it creates the driver that receives the renderers.
	// Their transparency answers decide which pass a buffer is drawn in.
	void SetUp() override
	{
		NodeSceneTest::SetUp();
		// Built-in types; 13 ("trans_add") and 14 are transparent.
		zov::test::addRenderers(driver, 27, {13, 14});
	}

	// The mesh is dropped once the node holds its own reference. Tests don't drop the returned
	// node, because the scene manager owns it.
	scene::IAnimatedMeshSceneNode* addAnimated(u32 frames)
	{
		scene::SAnimatedMesh* mesh = zov::test::makeAnimatedMesh(frames);
		scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
		mesh->drop();
		return node;
	}
};
} // namespace

// --- Static mesh node ---

TEST_F(MeshNodeTest, SolidAndTransparentBuffersAreDrawnInTheirOwnPass)
{
	scene::SMesh* mesh = zov::test::makeMesh({video::EMT_SOLID, video::EMT_TRANSPARENT_ADD_COLOR});
	scene::IMeshSceneNode* node = smgr->addMeshSceneNode(mesh, nullptr, 2, vector3df(1, 2, 3));
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(node->getType(), scene::ESNT_MESH);
	EXPECT_EQ(node->getMesh(), mesh);
	// One reference is the test's and the other the node's.
	EXPECT_EQ(mesh->getReferenceCount(), 2);
	ASSERT_EQ(node->getMaterialCount(), 2u);

	smgr->drawAll();
	ASSERT_EQ(driver->Buffers.size(), 2u);
	EXPECT_EQ(driver->Buffers[0].Buffer, mesh->getMeshBuffer(0));
	EXPECT_EQ(driver->Buffers[1].Buffer, mesh->getMeshBuffer(1));
	EXPECT_EQ(driver->Buffers[1].Material.getMaterialType(), video::EMT_TRANSPARENT_ADD_COLOR);
	EXPECT_EQ(driver->Buffers[0].World.getTranslation(), vector3df(1, 2, 3));

	// The node draws with its own copies of the materials.
	node->getMaterial(0)->setFlag(video::EMF_WIREFRAME, true);
	EXPECT_FALSE(mesh->getMeshBuffer(0)->getMaterial().getFlag(video::EMF_WIREFRAME));
	// Clearing first makes index 0 refer to the next drawAll and not to the draws already
	// recorded.
	driver->clearDraws();
	smgr->drawAll();
	EXPECT_TRUE(driver->Buffers[0].Material.getFlag(video::EMF_WIREFRAME));

	// A solid-only mesh registers once and draws once.
	scene::SMesh* solid = zov::test::makeMesh({video::EMT_SOLID});
	node->setMesh(solid);
	// A null mesh is ignored: the node keeps the solid mesh. The earlier setMesh has already
	// released the first mesh, which leaves only the test's reference to it.
	node->setMesh(nullptr);
	EXPECT_EQ(node->getMesh(), solid);
	EXPECT_EQ(mesh->getReferenceCount(), 1);
	driver->clearDraws();
	smgr->drawAll();
	EXPECT_EQ(driver->Buffers.size(), 1u);
	solid->drop();
	mesh->drop();
}

TEST_F(MeshNodeTest, ReadOnlyMaterialsAreTheBuffersOwnAndCannotBeChanged)
{
	scene::SMesh* mesh = zov::test::makeMesh({video::EMT_SOLID, video::EMT_SOLID, video::EMT_SOLID});
	scene::IMeshSceneNode* node = smgr->addMeshSceneNode(mesh);
	// The buffer is changed after the node was created, so a 7 read through the node can't come
	// from a copy taken at creation.
	mesh->getMeshBuffer(0)->getMaterial().setShininess(7.f);
	node->setReadOnlyMaterials(true);
	EXPECT_TRUE(node->isReadOnlyMaterials());
	EXPECT_EQ(node->getMaterialCount(), 3u);
	video::SMaterial* m = node->getMaterial(0);
	EXPECT_FLOAT_EQ(m->getShininess(), 7.f);
	// Writing through the returned pointer must not reach the mesh, which other nodes may share.
	m->setShininess(1.f);
	EXPECT_FLOAT_EQ(mesh->getMeshBuffer(0)->getMaterial().getShininess(), 7.f);

	smgr->drawAll();
	ASSERT_EQ(driver->Buffers.size(), 3u);
	EXPECT_FLOAT_EQ(driver->Buffers[0].Material.getShininess(), 7.f);
	mesh->drop();
}

TEST_F(MeshNodeTest, DebugDataIsDrawnOnTheFirstPassOnly)
{
	scene::SMesh* mesh = zov::test::makeMesh({video::EMT_SOLID, video::EMT_TRANSPARENT_ADD_COLOR});
	scene::IMeshSceneNode* node = smgr->addMeshSceneNode(mesh);
	node->setDebugDataVisible(scene::EDS_BBOX | scene::EDS_BBOX_BUFFERS);
	smgr->drawAll();
	// One box for the mesh and one for each of its two buffers make three; repeating them in the
	// transparent pass would give six. Both quads are the same, so the boxes coincide and the
	// colours tell them apart: white for the mesh, the second colour for a buffer.
	ASSERT_EQ(driver->Boxes.size(), 3u);
	EXPECT_EQ(driver->BoxColors[0], 0xFFFFFFFFu);
	EXPECT_EQ(driver->BoxColors[1], 0xFF8080BEu);
	EXPECT_TRUE(driver->Boxes[0] == mesh->getBoundingBox());

	// Half transparency draws every buffer additively instead.
	node->setDebugDataVisible(scene::EDS_HALF_TRANSPARENCY);
	driver->clearDraws();
	smgr->drawAll();
	ASSERT_EQ(driver->Buffers.size(), 3u); // both in the first pass, the solid one again in the second
	EXPECT_EQ(driver->Buffers[0].Material.getMaterialType(), video::EMT_TRANSPARENT_ADD_COLOR);
	EXPECT_EQ(driver->Buffers[1].Material.getMaterialType(), video::EMT_TRANSPARENT_ADD_COLOR);
	mesh->drop();
}

TEST_F(MeshNodeTest, MeshAttributesNameTheCachedMesh)
{
	scene::SMesh* first = zov::test::makeMesh({video::EMT_SOLID});
	scene::SMesh* second = zov::test::makeMesh({video::EMT_SOLID, video::EMT_SOLID});
	for (auto [name, mesh] : {std::pair{"first.mesh", first}, std::pair{"second.mesh", second}})
	{
		// The cache stores animated meshes, so each static mesh is wrapped in one. After the drop
		// the cache keeps the wrapper alive.
		scene::SAnimatedMesh* cached = new scene::SAnimatedMesh(mesh);
		smgr->getMeshCache()->addMesh(name, cached);
		cached->drop();
	}

	scene::IMeshSceneNode* node = smgr->addMeshSceneNode(first);
	node->setReadOnlyMaterials(true);
	io::CAttributes* attr = new io::CAttributes(driver);
	node->serializeAttributes(attr);
	// The node was given the inner mesh, not the cached wrapper, and the name is still found.
	EXPECT_EQ(attr->getAttributeAsString("Mesh"), "first.mesh");
	EXPECT_TRUE(attr->getAttributeAsBool("ReadOnlyMaterials"));

	// The same name does not reload: the node's changed materials stay.
	node->setReadOnlyMaterials(false);
	// The shininess serves as a marker: setting the mesh again would copy the buffer's material
	// over it, and the 3 would be lost.
	node->getMaterial(0)->setShininess(3.f);
	attr->setAttribute("ReadOnlyMaterials", false);
	node->deserializeAttributes(attr);
	EXPECT_FLOAT_EQ(node->getMaterial(0)->getShininess(), 3.f);

	// A different name makes the node take that mesh from the cache and rebuild its material list,
	// which grows from one entry to two.
	attr->setAttribute("Mesh", "second.mesh");
	node->deserializeAttributes(attr);
	EXPECT_EQ(node->getMesh(), second);
	EXPECT_EQ(node->getMaterialCount(), 2u);

	scene::ISceneNode* copy = node->clone();
	ASSERT_NE(copy, nullptr);
	EXPECT_EQ(static_cast<scene::IMeshSceneNode*>(copy)->getMesh(), second);
	EXPECT_EQ(copy->getMaterialCount(), 2u);
	copy->drop();
	attr->drop();
	first->drop();
	second->drop();
}

// --- Animated mesh node ---

TEST_F(MeshNodeTest, FrameLoopsAreClampedToTheMeshesFrames)
{
	scene::IAnimatedMeshSceneNode* node = addAnimated(20);
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(node->getType(), scene::ESNT_ANIMATED_MESH);
	EXPECT_EQ(node->getStartFrame(), 0);
	EXPECT_EQ(node->getEndFrame(), 19);

	const struct
	{
		// The cases cover a reversed range, which is swapped to 2..10, a range too wide on both
		// sides, cut to 0..19, a single frame, and a range wholly past the end, where both limits
		// become 19.
		s32 begin, end, start, stop;
	} cases[] = {{10, 2, 2, 10}, {-5, 100, 0, 19}, {5, 5, 5, 5}, {25, 30, 19, 19}};
	for (const auto& c : cases)
	{
		EXPECT_TRUE(node->setFrameLoop(c.begin, c.end));
		EXPECT_EQ(node->getStartFrame(), c.start) << c.begin << ".." << c.end;
		EXPECT_EQ(node->getEndFrame(), c.stop) << c.begin << ".." << c.end;
		// Setting the loop also moves the current frame to the start of the new range.
		EXPECT_FLOAT_EQ(node->getFrameNr(), static_cast<f32>(c.start));
	}
}

TEST_F(MeshNodeTest, LoopingRangeRepeatsAtTheSpeed)
{
	scene::IAnimatedMeshSceneNode* node = addAnimated(26);
	// Times passed to OnAnimate are offsets from this reading, so the test steps through seconds
	// of animation without waiting.
	const u32 now = zov::os::Timer::getTime();
	node->setFrameLoop(0, 25); // 25 frames per second by default: one second per loop
	const struct
	{
		// At 0.025 frames per millisecond, 400 ms gives frame 10 and 999 ms gives 24.975. The loop
		// lasts 1000 ms, so 1000 wraps to 0, and 2600 leaves 600 ms of the third loop, which is
		// frame 15.
		u32 ms;
		f32 frame;
	} steps[] = {{0, 0.f}, {400, 10.f}, {999, 24.975f}, {1000, 0.f}, {1400, 10.f}, {2600, 15.f}};
	for (const auto& s : steps)
	{
		node->OnAnimate(now + s.ms);
		EXPECT_NEAR(node->getFrameNr(), s.frame, 1e-3) << s.ms;
	}

	// Twice the speed, half the time.
	node->setAnimationSpeed(50.f);
	node->setCurrentFrame(0.f);
	node->OnAnimate(now + 200);
	EXPECT_NEAR(node->getFrameNr(), 10.f, 1e-3);

	// The drawn buffer is the current frame's: frame 10 is a quad at height 10.
	// Without speed the frame is the start frame.
	node->setAnimationSpeed(0.f);
	node->OnAnimate(now + 5000);
	EXPECT_FLOAT_EQ(node->getFrameNr(), 0.f);
	node->setAnimationSpeed(25.f);
	// Start and end are equal, so the range has no length to divide by; the node must hold frame
	// 10 whatever the time is.
	node->setFrameLoop(10, 10);
	node->OnAnimate(now + 5000);
	EXPECT_FLOAT_EQ(node->getFrameNr(), 10.f);
	smgr->drawAll();
	ASSERT_EQ(driver->Buffers.size(), 1u);
	EXPECT_EQ(driver->Buffers[0].Buffer, node->getMesh()->getMesh(10)->getMeshBuffer(0));
}

TEST_F(MeshNodeTest, WithoutLoopingTheFrameStaysAtTheEndAndTheCallbackIsToldEachTime)
{
	scene::IAnimatedMeshSceneNode* node = addAnimated(26);
	EndCounter* counter = new EndCounter();
	node->setAnimationEndCallback(counter);
	// The node takes its own reference to the callback, next to the test's.
	EXPECT_EQ(counter->getReferenceCount(), 2);
	node->setLoopMode(false);
	const u32 now = zov::os::Timer::getTime();
	node->setFrameLoop(0, 25);

	node->OnAnimate(now + 500);
	EXPECT_NEAR(node->getFrameNr(), 12.5f, 1e-3);
	EXPECT_EQ(counter->Calls, 0);
	// 1500 ms would be frame 37.5, so the frame is held at 25 and the callback runs. The update at
	// 1600 ms is past the end as well and calls it again, which makes two calls.
	node->OnAnimate(now + 1500);
	EXPECT_FLOAT_EQ(node->getFrameNr(), 25.f);
	node->OnAnimate(now + 1600);
	EXPECT_FLOAT_EQ(node->getFrameNr(), 25.f);
	EXPECT_EQ(counter->Calls, 2);
	EXPECT_EQ(counter->Last, node);

	// Backwards: from the end frame down to the start, then the callback.
	node->setAnimationSpeed(-25.f);
	// With a negative speed a pass that is restarted at 0 counts down from the end: 200 ms is 5
	// frames, giving 25 - 5 = 20. By 2000 ms the one-second pass is over, so the frame rests at 0
	// and the callback runs once.
	node->setCurrentFrame(0.f);
	counter->Calls = 0;
	node->OnAnimate(now + 200);
	EXPECT_NEAR(node->getFrameNr(), 20.f, 1e-3);
	node->OnAnimate(now + 2000);
	EXPECT_FLOAT_EQ(node->getFrameNr(), 0.f);
	EXPECT_EQ(counter->Calls, 1);

	// A null callback removes the current one and releases the node's reference to it.
	node->setAnimationEndCallback(nullptr);
	EXPECT_EQ(counter->getReferenceCount(), 1);
	counter->drop();
}

TEST_F(MeshNodeTest, NegativeSpeedLoopsFromTheEndFrameTowardsTheStart)
{
	scene::IAnimatedMeshSceneNode* node = addAnimated(26);
	const u32 now = zov::os::Timer::getTime();
	node->setAnimationSpeed(-25.f);
	node->setFrameLoop(0, 25);
	// The pass begins at the end frame, so no elapsed time gives 25. After 200 ms it is 5 frames
	// lower, and 1200 ms is one full loop plus the same 200 ms, hence 20 again.
	node->OnAnimate(now);
	EXPECT_FLOAT_EQ(node->getFrameNr(), 25.f);
	node->OnAnimate(now + 200);
	EXPECT_NEAR(node->getFrameNr(), 20.f, 1e-3);
	node->OnAnimate(now + 1200);
	EXPECT_NEAR(node->getFrameNr(), 20.f, 1e-3);
}

TEST_F(MeshNodeTest, SetCurrentFrameContinuesFromThere)
{
	scene::IAnimatedMeshSceneNode* node = addAnimated(26);
	const u32 now = zov::os::Timer::getTime();
	node->setFrameLoop(0, 25);
	node->setCurrentFrame(5.f);
	EXPECT_FLOAT_EQ(node->getFrameNr(), 5.f);
	// 40 ms at 25 frames per second is one frame, counted from the 5 just set and not from the
	// start of the loop.
	node->OnAnimate(now + 40);
	EXPECT_NEAR(node->getFrameNr(), 6.f, 1e-3);
	// A frame beyond the range is held at its end, here 25.
	node->setCurrentFrame(99.f);
	EXPECT_FLOAT_EQ(node->getFrameNr(), 25.f);

	// So slow that a loop outlasts 32 bits of milliseconds: still a frame in range.
	node->setAnimationSpeed(1e-9f);
	node->setCurrentFrame(20.f);
	node->OnAnimate(now + 1000);
	EXPECT_GE(node->getFrameNr(), 0.f);
	EXPECT_LE(node->getFrameNr(), 25.f);
}

TEST_F(MeshNodeTest, AnimatedNodeWithoutJointsShadowsOrMd2)
{
	// The logger has to exist before the joint lookup, since the warning is logged during that
	// call.
	zov::test::RecordingLogger logger;
	scene::IAnimatedMeshSceneNode* node = addAnimated(3);
	EXPECT_EQ(node->getJointCount(), 0u);
	EXPECT_EQ(node->getJointNode(0u), nullptr);
	EXPECT_TRUE(logger.contains("Joint not loaded into node", zov::ELL_WARNING));
	EXPECT_EQ(node->getJointNode("hand"), nullptr);
	EXPECT_FALSE(node->setMD2Animation("run"));

	auto* animated = static_cast<scene::CAnimatedMeshSceneNode*>(node);
	// Seconds are stored as milliseconds, so 0.25 becomes 250, and the joint mode switches to
	// control. A time of zero leaves the stored 250 as it was.
	node->setTransitionTime(0.25f);
	EXPECT_EQ(animated->getJointMode(), scene::EJUOR_CONTROL);
	EXPECT_EQ(animated->getTransitionTime(), 250u);
	node->setTransitionTime(0.f);
	EXPECT_EQ(animated->getTransitionTime(), 250u);

	// No stencil buffer: no shadow.
	EXPECT_EQ(node->addShadowVolumeSceneNode(), nullptr);
}

TEST_F(MeshNodeTest, AnimatedNodeCopiesFrameZeroMaterialsAndSerialises)
{
	scene::SAnimatedMesh* mesh = zov::test::makeAnimatedMesh(4);
	// The type must be set before the node is created, because the node copies frame 0's materials
	// when it receives the mesh.
	mesh->Meshes[0]->getMeshBuffer(0)->getMaterial().setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
	smgr->getMeshCache()->addMesh("walker.mesh", mesh);
	scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
	mesh->drop();
	ASSERT_EQ(node->getMaterialCount(), 1u);
	EXPECT_EQ(node->getMaterial(0)->getMaterialType(), video::EMT_TRANSPARENT_ALPHA_CHANNEL);
	// Frame 0's material is transparent: drawn in the transparent pass only.
	smgr->drawAll();
	ASSERT_EQ(driver->Buffers.size(), 1u);
	EXPECT_EQ(driver->Buffers[0].Material.getMaterialType(), video::EMT_TRANSPARENT_ALPHA_CHANNEL);

	node->setLoopMode(false);
	node->setAnimationSpeed(10.f);
	io::CAttributes* attr = new io::CAttributes(driver);
	node->serializeAttributes(attr);
	EXPECT_EQ(attr->getAttributeAsString("Mesh"), "walker.mesh");
	EXPECT_FALSE(attr->getAttributeAsBool("Looping"));
	// The attribute holds the speed per millisecond: 10 frames per second is written as 10 / 1000
	// = 0.01. Reading takes it back in the same unit.
	EXPECT_FLOAT_EQ(attr->getAttributeAsFloat("FramesPerSecond"), 0.01f);

	// The final argument, true, allows a node to be created without a mesh; its mesh then comes
	// from the attributes.
	scene::IAnimatedMeshSceneNode* other = smgr->addAnimatedMeshSceneNode(
	    nullptr, nullptr, -1, vector3df(0, 0, 0), vector3df(0, 0, 0), vector3df(1, 1, 1), true);
	ASSERT_NE(other, nullptr);
	EXPECT_EQ(other->getMesh(), nullptr);
	other->deserializeAttributes(attr);
	EXPECT_EQ(other->getMesh(), mesh);
	// The range follows the mesh that was just loaded: four frames end at index 3.
	EXPECT_EQ(other->getEndFrame(), 3);
	auto* animated = static_cast<scene::CAnimatedMeshSceneNode*>(other);
	EXPECT_FALSE(animated->getLoopMode());
	EXPECT_FLOAT_EQ(animated->getAnimationSpeedPerMs(), 0.01f);
	attr->drop();

	EndCounter* counter = new EndCounter();
	node->setAnimationEndCallback(counter);
	scene::ISceneNode* copy = node->clone();
	// The test, the node and its clone each hold a reference to the callback. Dropping the clone
	// gives its reference back.
	EXPECT_EQ(counter->getReferenceCount(), 3);
	EXPECT_EQ(static_cast<scene::IAnimatedMeshSceneNode*>(copy)->getMesh(), mesh);
	copy->drop();
	EXPECT_EQ(counter->getReferenceCount(), 2);
	counter->drop();
}
