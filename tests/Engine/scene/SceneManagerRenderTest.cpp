/*
 * Registers small test nodes with a scene manager, lets it draw a frame and compares the order in
 * which the nodes were rendered. registerNodeForRendering() sorts nodes into lists by render pass,
 * and drawAll() walks and empties those lists, so registrations must come before the draw and last
 * for one frame. Rendered nodes write "name:pass" to the shared renderLog(), while the test driver
 * counts the calls it receives. Further tests cover culling, scene time, the deletion queue, a
 * missing driver and event delivery.
 */
#include "SceneTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zov::s32;
using zov::u32;
using zov::core::vector3df;
using zov::scene::CSceneManager;
using zov::scene::ISceneManager;
using zov::test::renderLog;
using zov::test::SceneTestDriver;
using zov::test::TestAnimator;
using zov::test::TestMaterialRenderer;
using zov::test::TestNode;
namespace scene = zov::scene;
namespace video = zov::video;

namespace
{
using Log = std::vector<std::string>;

class SceneRender : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The log is shared by the whole program, so entries of an earlier test would otherwise
		// show up in this one.
		renderLog().clear();
		driver = new SceneTestDriver();
		smgr = new CSceneManager(driver, nullptr, nullptr);
	}
	void TearDown() override
	{
		smgr->drop();
		driver->drop();
	}

	// A node in the tree (so it knows the manager), owned by the tree.
	TestNode* node(const char* name, const vector3df& position = vector3df(0, 0, 0))
	{
		TestNode* n = new TestNode(name, -1, position);
		smgr->getRootSceneNode()->addChild(n);
		// Brings the absolute position up to date at once, as the tests on distance and culling
		// register nodes without updating the scene first.
		n->updateAbsolutePosition();
		// The tree's reference now keeps the node alive, so the returned pointer is valid as long
		// as the node stays in the tree.
		n->drop();
		return n;
	}

	// The manager publishes its frame counters, such as "calls" and "culled", as integer
	// attributes among its parameters.
	s32 parameter(const char* name) { return smgr->getParameters()->getAttributeAsInt(name); }

	SceneTestDriver* driver = nullptr;
	ISceneManager* smgr = nullptr;
};

// Builds a log entry as the nodes write it, with the pass as its number.
std::string inPass(const char* name, scene::E_SCENE_NODE_RENDER_PASS pass)
{
	return std::string(name) + ":" + std::to_string(pass);
}
} // namespace

TEST_F(SceneRender, SolidListSortsByLayerThenMaterialThenVertexCount)
{
	video::SMaterial plain;
	video::SMaterial wire;
	wire.setFlag(video::EMF_WIREFRAME, true);
	// The hash does not follow setFlag() by itself; it must be recomputed before it is compared.
	plain.updateHashValue();
	wire.updateHashValue();
	ASSERT_NE(plain.getHashValue(), wire.getHashValue());
	// Which of the two hashes is smaller is not fixed, so the expected order of a and b is worked
	// out from them.
	const bool plainFirst = plain.getHashValue() < wire.getHashValue();

	TestNode* low = node("low");
	TestNode* own = node("own");
	own->setRenderingLayer(3);
	TestNode* high = node("high");
	TestNode* a = node("a");
	TestNode* b = node("b");
	TestNode* many = node("many");
	// Registered before "few" although it has more vertices, so leaving the registration order as
	// it is would fail.
	many->VertexCount = 50;
	TestNode* few = node("few");
	few->VertexCount = 4;
	TestNode* none = node("none");

	smgr->registerNodeForRendering(low, &plain, nullptr, scene::ERP_SOLID, nullptr, -1);
	// 0x7fffffff stands for the node's own layer, here 3. Taken literally, it would place "own"
	// ahead of "high", whose layer is one less than that.
	smgr->registerNodeForRendering(own, &plain, nullptr, scene::ERP_SOLID, nullptr, 0x7fffffff);
	smgr->registerNodeForRendering(high, &plain, nullptr, scene::ERP_SOLID, nullptr, 0x7ffffffe);
	smgr->registerNodeForRendering(a, &plain, nullptr, scene::ERP_SOLID, nullptr, 1);
	smgr->registerNodeForRendering(b, &wire, nullptr, scene::ERP_SOLID, nullptr, 1);
	smgr->registerNodeForRendering(many, &plain, nullptr, scene::ERP_SOLID, nullptr, 0);
	smgr->registerNodeForRendering(few, &plain, nullptr, scene::ERP_SOLID, nullptr, 0);
	smgr->registerNodeForRendering(none, nullptr, nullptr, scene::ERP_SOLID, nullptr, 0);
	smgr->drawAll();

	const std::string s = std::to_string(scene::ERP_SOLID);
	// Layers run from high to low: 0x7ffffffe, 3, 1, 0, -1. Within layer 1 the material hash
	// decides.
	const Log expected = {"high:" + s, "own:" + s, plainFirst ? "a:" + s : "b:" + s,
	                      plainFirst ? "b:" + s : "a:" + s,
	                      // A null material sorts first; equal materials by vertex count.
	                      "none:" + s, "few:" + s, "many:" + s, "low:" + s};
	EXPECT_EQ(renderLog(), expected);
}

TEST_F(SceneRender, EqualHashesFallBackToTheMaterialBytes)
{
	// Find two parameter values whose state hashes collide, so only the bytes tell them apart.
	video::SMaterial m1;
	video::SMaterial m2;
	m1.setParam3(0.f);
	m1.updateHashValue();
	bool found = false;
	for (int i = 1; i < 200000 && !found; ++i)
	{
		// Integers of this size are exact as floats, so each step tries a different value and none
		// equals the 0 in m1.
		m2.setParam3(static_cast<float>(i));
		m2.updateHashValue();
		found = m2.getHashValue() == m1.getHashValue();
	}
	ASSERT_TRUE(found);
	EXPECT_TRUE(m1 != m2);

	// "second" is registered first, so that the expected order can only come from the comparison
	// of the materials.
	TestNode* second = node("second");
	TestNode* first = node("first");
	smgr->registerNodeForRendering(second, &m2, nullptr, scene::ERP_SOLID, nullptr, 0);
	smgr->registerNodeForRendering(first, &m1, nullptr, scene::ERP_SOLID, nullptr, 0);
	smgr->drawAll();
	// Param3 0.0 has lower bytes than any positive float.
	ASSERT_EQ(renderLog().size(), 2u);
	EXPECT_EQ(renderLog()[0], inPass("first", scene::ERP_SOLID));
}

TEST_F(SceneRender, CameraRegisteredTwiceRendersOnceAndCountsAsCulled)
{
	TestNode* cam = node("cam");
	EXPECT_TRUE(smgr->registerNodeForRendering(cam, nullptr, nullptr, scene::ERP_CAMERA, nullptr, 0));
	// A camera already in the list is refused, and so is the pass ERP_NONE below. These two make
	// up the culled count of 2 out of 3 calls.
	EXPECT_FALSE(smgr->registerNodeForRendering(cam, nullptr, nullptr, scene::ERP_CAMERA, nullptr, 0));
	EXPECT_FALSE(smgr->registerNodeForRendering(cam, nullptr, nullptr, scene::ERP_NONE, nullptr, 0));
	smgr->drawAll();
	EXPECT_EQ(renderLog(), Log{inPass("cam", scene::ERP_CAMERA)});
	EXPECT_EQ(parameter("calls"), 3);
	EXPECT_EQ(parameter("culled"), 2);
	// The camera was rendered, yet it does not add to this counter.
	EXPECT_EQ(parameter("drawn"), 0);

	// The counters start again for the next frame.
	smgr->drawAll();
	EXPECT_EQ(parameter("calls"), 0);
}

TEST_F(SceneRender, LightLimitKeepsTheNearestLights)
{
	driver->MaxLights = 2;
	TestNode* far = node("far", vector3df(30, 0, 0));
	TestNode* mid = node("mid", vector3df(10, 0, 0));
	TestNode* near = node("near", vector3df(5, 0, 0));
	TestNode* wide = node("wide", vector3df(12, 0, 0));
	// The sort value is the squared distance from the origin minus half the squared box diagonal.
	// At x = 12 with edges of 20 that is 144 - (3 * 400) / 2 = -456, which puts "wide" ahead of
	// "near". By distance alone it would come third, after 25 for "near" and 100 for "mid".
	wide->Box = zov::core::aabbox3df(-10, -10, -10, 10, 10, 10); // 144 - 600: nearest
	TestNode* farther = node("farther", vector3df(40, 0, 0));
	// Registration accepts all five lights; the limit of two takes effect when the list is drawn.
	for (TestNode* n : {far, mid, near, wide, farther})
		EXPECT_TRUE(smgr->registerNodeForRendering(n, nullptr, nullptr, scene::ERP_LIGHT, nullptr, 0));
	// Leaves just the calls made by this drawAll() for the counts below.
	driver->clearCalls();
	smgr->drawAll();
	const std::string s = std::to_string(scene::ERP_LIGHT);
	EXPECT_EQ(renderLog(), (Log{"wide:" + s, "near:" + s}));
	EXPECT_EQ(driver->count("deleteAllDynamicLights"), 1u);
	EXPECT_EQ(driver->count("setAmbientLight"), 1u);
}

TEST_F(SceneRender, PassesRunInOrderAndRenderOnlyTheirOwnNodes)
{
	// Registered in an order that differs from the expected one, so the log shows the order of the
	// passes.
	const char* names[] = {"transparent", "shadow", "solid", "sky", "light", "camera"};
	const scene::E_SCENE_NODE_RENDER_PASS passes[] = {scene::ERP_TRANSPARENT, scene::ERP_SHADOW,
	                                                  scene::ERP_SOLID,       scene::ERP_SKY_BOX,
	                                                  scene::ERP_LIGHT,       scene::ERP_CAMERA};
	for (int i = 0; i < 6; ++i)
		smgr->registerNodeForRendering(node(names[i]), nullptr, nullptr, passes[i], nullptr, 0);

	// The solid pass runs with unbatched draws not flushing the batch.
	static bool flushOptionDuringSolid = false;
	// Starts as true and is combined with every reading outside the solid pass, so a single pass
	// with the option on turns it false for good. Both flags are static because the lambda
	// captures nothing.
	static bool flushOptionElsewhere = true;
	for (scene::ISceneNode* child : smgr->getRootSceneNode()->getChildren())
	{
		// The cast holds because every child here was made by node().
		TestNode* n = static_cast<TestNode*>(child);
		n->OnRender = [](TestNode* self)
		{
			const bool on =
			    self->getSceneManager()->getVideoDriver()->getOption(video::EDO_NO_FLUSH_BEFORE_DIRECT);
			if (std::string(self->getName()) == "solid")
				flushOptionDuringSolid = on;
			else
				flushOptionElsewhere = flushOptionElsewhere && !on;
		};
	}

	smgr->drawAll();
	EXPECT_EQ(renderLog(),
	          (Log{inPass("camera", scene::ERP_CAMERA), inPass("light", scene::ERP_LIGHT),
	               inPass("sky", scene::ERP_SKY_BOX), inPass("solid", scene::ERP_SOLID),
	               inPass("shadow", scene::ERP_SHADOW), inPass("transparent", scene::ERP_TRANSPARENT)}));
	EXPECT_TRUE(flushOptionDuringSolid);
	EXPECT_TRUE(flushOptionElsewhere);
	// The option is switched off again after the solid pass and does not leak into later drawing.
	EXPECT_FALSE(driver->getOption(video::EDO_NO_FLUSH_BEFORE_DIRECT));
	EXPECT_EQ(driver->count("drawStencilShadow"), 1u);
	EXPECT_EQ(smgr->getSceneNodeRenderPass(), scene::ERP_NONE);

	// Lists are emptied by their walk: a frame without registrations renders nothing.
	renderLog().clear();
	driver->clearCalls();
	smgr->drawAll();
	EXPECT_TRUE(renderLog().empty());
	// Without nodes in the shadow list the stencil shadow is not drawn either.
	EXPECT_EQ(driver->count("drawStencilShadow"), 0u);
}

TEST_F(SceneRender, AutomaticPassFollowsTheMaterialRenderer)
{
	driver->addMaterialRenderer(new TestMaterialRenderer(false));
	// Added second and so has index 1, the value used as material type below.
	TestMaterialRenderer* transparentRenderer = new TestMaterialRenderer(true);
	driver->addMaterialRenderer(transparentRenderer);
	transparentRenderer->drop();
	// The first renderer was created inside the call, so its reference from new has to be given up
	// through the driver's list.
	driver->Renderers[0]->drop(); // the driver keeps its own reference

	video::SMaterial see;
	see.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(1));
	TestNode* glass = node("glass");
	TestNode* wall = node("wall");
	TestNode* bare = node("bare");
	smgr->registerNodeForRendering(glass, &see, nullptr, scene::ERP_AUTOMATIC, nullptr, 0);
	// A node without a material goes to the solid pass.
	smgr->registerNodeForRendering(wall, nullptr, nullptr, scene::ERP_AUTOMATIC, nullptr, 0);
	// From here on transparent materials are filed as solid. "glass" was registered before the
	// switch and keeps its transparent pass.
	smgr->setRegisterTransparentPassAsSolid(true);
	smgr->registerNodeForRendering(bare, &see, nullptr, scene::ERP_AUTOMATIC, nullptr, 0);
	smgr->drawAll();
	ASSERT_EQ(renderLog().size(), 3u);
	// The transparent pass comes after the solid one, so "glass" must be last. The order of the
	// two solid nodes is left open, hence the searches below.
	EXPECT_EQ(renderLog()[2], inPass("glass", scene::ERP_TRANSPARENT));
	EXPECT_NE(std::find(renderLog().begin(), renderLog().end(), inPass("bare", scene::ERP_SOLID)),
	          renderLog().end());
	EXPECT_NE(std::find(renderLog().begin(), renderLog().end(), inPass("wall", scene::ERP_SOLID)),
	          renderLog().end());
}

TEST_F(SceneRender, TransparentListDrawsFarthestFirstWithCameraOffset)
{
	TestNode* near = node("near", vector3df(0, 0, 5));
	TestNode* far = node("far", vector3df(0, 0, 50));
	TestNode* pushed = node("pushed", vector3df(0, 0, 1));
	// Large enough to outweigh the distances here even when squared (50 * 50 = 2500), so the
	// nearest node is drawn first.
	pushed->setCameraOffset(10000.f);
	const vector3df given(0, 0, 20);
	TestNode* placed = node("placed", vector3df(0, 0, 100));
	for (TestNode* n : {near, far, pushed})
		smgr->registerNodeForRendering(n, nullptr, nullptr, scene::ERP_TRANSPARENT, nullptr, 0);
	// Sorted by the position passed in, at 20, not by the node's own at 100, which would put it
	// ahead of "far".
	smgr->registerNodeForRendering(placed, nullptr, nullptr, scene::ERP_TRANSPARENT, &given, 0);
	smgr->drawAll();
	const std::string s = std::to_string(scene::ERP_TRANSPARENT);
	EXPECT_EQ(renderLog(), (Log{"pushed:" + s, "far:" + s, "placed:" + s, "near:" + s}));
}

TEST_F(SceneRender, CurrentAndNextEntriesArePublishedDuringTheWalk)
{
	static std::vector<std::string> seen;
	// The list is static so that the lambda can reach it, and would keep its entries if the test
	// ran again in the same process.
	seen.clear();
	int tag = 0;
	TestNode* a = node("a");
	TestNode* b = node("b");
	for (TestNode* n : {a, b})
		n->OnRender = [](TestNode* self)
		{
			void* data = nullptr;
			s32 value = 0;
			scene::ISceneManager* m = self->getSceneManager();
			scene::ISceneNode* current = m->getCurrentRenderedNode(&data, &value);
			scene::ISceneNode* next = m->getNextRenderedNode();
			seen.push_back(std::string(current->getName()) + (data ? "+data" : "") + "/" +
			               std::to_string(value) + "/" + (next ? next->getName() : "end"));
		};
	// The value 9 also acts as the layer, so "a" is drawn before "b" with 4, and the callback
	// reads the same number back.
	smgr->registerNodeForRendering(a, nullptr, &tag, scene::ERP_SOLID, nullptr, 9);
	smgr->registerNodeForRendering(b, nullptr, nullptr, scene::ERP_SOLID, nullptr, 4);
	smgr->drawAll();
	EXPECT_EQ(seen, (std::vector<std::string>{"a+data/9/b", "b/4/end"}));
	EXPECT_EQ(a->LastRenderData, &tag);
	// Preset to a non-null pointer, so the check shows that the call resets it when no node is
	// being rendered.
	void* data = &tag;
	EXPECT_EQ(smgr->getCurrentRenderedNode(&data), nullptr);
	EXPECT_EQ(data, nullptr);
	EXPECT_EQ(smgr->getNextRenderedNode(), nullptr);
}

TEST_F(SceneRender, ActiveCameraCullsNodesOutsideItsView)
{
	smgr->addCameraSceneNode(nullptr, vector3df(0, 0, 0), vector3df(0, 0, 100));
	// No frame is drawn in this test, so the camera is registered by hand to get its view ready
	// for the culling.
	smgr->getActiveCamera()->OnRegisterSceneNode();
	TestNode* ahead = node("ahead", vector3df(0, 0, 50));
	TestNode* behind = node("behind", vector3df(0, 0, -50));
	EXPECT_TRUE(smgr->registerNodeForRendering(ahead, nullptr, nullptr, scene::ERP_SOLID, nullptr, 0));
	// The camera looks along +Z from the origin, which leaves z = -50 behind it.
	EXPECT_FALSE(smgr->registerNodeForRendering(behind, nullptr, nullptr, scene::ERP_SOLID, nullptr, 0));
	behind->setAutomaticCulling(scene::EAC_OFF);
	EXPECT_TRUE(smgr->registerNodeForRendering(behind, nullptr, nullptr, scene::ERP_SOLID, nullptr, 0));
	// Box culling is put back first, so the acceptance below does not rest on EAC_OFF.
	behind->setAutomaticCulling(scene::EAC_BOX);
	smgr->disableCulling();
	EXPECT_TRUE(smgr->registerNodeForRendering(behind, nullptr, nullptr, scene::ERP_SHADOW, nullptr, 0));
}

TEST_F(SceneRender, UpdateAccumulatesSceneTime)
{
	TestNode* n = node("n");
	TestAnimator* anim = new TestAnimator();
	n->addAnimator(anim);
	anim->drop();

	smgr->update(16.f, false);
	smgr->update(16.f, false);
	// 16 + 16 = 32: the animator is given the accumulated scene time, not the step.
	EXPECT_EQ(anim->LastTime, 32u);
	EXPECT_EQ(anim->Animations, 2);
	// With true as second argument the time still advances, to 40, and the animator counts a time
	// update.
	smgr->update(8.f, true);
	EXPECT_EQ(anim->LastTime, 40u);
	EXPECT_EQ(anim->TimeUpdates, 1);

	zov::os::Timer::setTime(5000);
	// This value is not added as a step; it makes the manager take the time from the timer, set to
	// 5000 just before. The tolerance allows for the clock running on.
	smgr->update(-123456.0f, false);
	EXPECT_NEAR(static_cast<double>(anim->LastTime), 5000.0, 1.0);
}

TEST_F(SceneRender, DeletionQueueEmptiesAtTheEndOfTheFrame)
{
	TestNode* n = node("n");
	// An extra reference keeps the node alive for the checks after the frame.
	n->grab();
	smgr->addToDeletionQueue(n);
	smgr->addToDeletionQueue(n);
	smgr->addToDeletionQueue(nullptr);
	// One reference from the tree, one from the grab above and one for each of the two queue
	// entries; the null entry is ignored.
	EXPECT_EQ(n->getReferenceCount(), 4);
	smgr->drawAll();
	EXPECT_EQ(n->getParent(), nullptr);
	// Leaving the tree and clearing both queue entries takes away three of the four references.
	EXPECT_EQ(n->getReferenceCount(), 1);
	n->drop();
}

TEST_F(SceneRender, DrawAllWithoutDriverDoesNothing)
{
	ISceneManager* bare = new CSceneManager(nullptr, nullptr, nullptr);
	TestNode* n = new TestNode("n");
	bare->registerNodeForRendering(n, nullptr, nullptr, scene::ERP_SOLID, nullptr, 0);
	bare->drawAll();
	EXPECT_TRUE(renderLog().empty());
	// The node joined no tree, so the test has to release it itself.
	n->drop();
	bare->drop();
}

TEST_F(SceneRender, EventsGoToTheActiveCamera)
{
	zov::SEvent event{};
	// Without an active camera there is nobody to take the event.
	EXPECT_FALSE(smgr->postEventFromUser(event));
	// The new camera becomes the active one, so events now reach its animators.
	scene::ICameraSceneNode* cam = smgr->addCameraSceneNode();
	TestAnimator* taker = new TestAnimator();
	taker->ReceivesEvents = true;
	taker->ConsumesEvents = true;
	cam->addAnimator(taker);
	taker->drop();
	EXPECT_TRUE(smgr->postEventFromUser(event));
}
