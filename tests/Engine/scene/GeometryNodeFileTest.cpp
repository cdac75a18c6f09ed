// The geometry node kinds through the default node factory and scene files.
#include "MemoryFiles.h"
#include "NodeKindTestHelpers.h"
#include "scene/CBillboardSceneNode.h"
#include "scene/CCubeSceneNode.h"
#include "scene/CSphereSceneNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zov::f32;
using zov::u32;
using zov::core::dimension2d;
using zov::core::vector3df;
using zov::test::NodeDriver;
namespace scene = zov::scene;
namespace video = zov::video;
namespace io = zov::io;

namespace
{
class GeometryNodeFileTest : public zov::test::NodeSceneTest
{
protected:
	// The scene written by one manager, read by a fresh one (the caller drops it).
	scene::ISceneManager* roundTrip()
	{
		// Saving and loading go through memory. Both steps are checked here, so a failure shows
		// before a test looks for its nodes.
		zov::test::MemoryWriteFile* out = new zov::test::MemoryWriteFile();
		EXPECT_TRUE(smgr->saveScene(out));
		zov::test::MemoryReadFile* in = new zov::test::MemoryReadFile("extra.scene", out->Bytes);
		out->drop();
		// The new manager starts without the old scene's content, so any node found in it later
		// was read from the file.
		scene::ISceneManager* other = smgr->createNewSceneManager(false);
		EXPECT_TRUE(other->loadScene(in));
		in->drop();
		return other;
	}
};
} // namespace

TEST_F(GeometryNodeFileTest, TheDefaultFactoryCreatesEachKindByName)
{
	scene::ISceneNode* parent = smgr->addEmptySceneNode();
	const struct
	{
		const char* name;
		scene::ESCENE_NODE_TYPE type;
	} kinds[] = {
	    {"cube", scene::ESNT_CUBE},
	    {"sphere", scene::ESNT_SPHERE},
	    {"billBoard", scene::ESNT_BILLBOARD},
	    {"dummyTransformation", scene::ESNT_DUMMY_TRANSFORMATION},
	};
	for (const auto& kind : kinds)
	{
		scene::ISceneNode* node = smgr->addSceneNode(kind.name, parent);
		ASSERT_NE(node, nullptr) << kind.name;
		EXPECT_EQ(node->getType(), kind.type);
		EXPECT_EQ(node->getParent(), parent);
		// With no ID given, the factory leaves a node at -1.
		EXPECT_EQ(node->getID(), -1);
		// The lookup must work both ways: the name the factory accepts is also the one it gives
		// back for the type, which scene files depend on.
		EXPECT_STREQ(smgr->getSceneNodeTypeName(kind.type), kind.name);
	}
	// Unknown names give null, and so does a wrong capital, since names are matched by case. No
	// node is added, so the child list below holds just the four kinds.
	EXPECT_EQ(smgr->addSceneNode("shadowVolume", parent), nullptr);
	EXPECT_EQ(smgr->addSceneNode("Cube", parent), nullptr);

	// The factory's defaults.
	auto children = parent->getChildren().begin();
	// The children are in the order they were created, and the unchecked casts depend on that:
	// cube, sphere, billboard. Reordering the table above means reordering these steps.
	EXPECT_FLOAT_EQ(static_cast<scene::CCubeSceneNode*>(*children)->getSize(), 10.f);
	auto* sphere = static_cast<scene::CSphereSceneNode*>(*++children);
	EXPECT_FLOAT_EQ(sphere->getRadius(), 5.f);
	EXPECT_EQ(sphere->getPolyCountX(), 16u);
	EXPECT_EQ(sphere->getPolyCountY(), 16u);
	auto* billboard = static_cast<scene::CBillboardSceneNode*>(*++children);
	EXPECT_EQ(billboard->getSize(), dimension2d<f32>(10, 10));
	video::SColor top, bottom;
	billboard->getColor(top, bottom);
	EXPECT_EQ(top, video::SColor(0xFFFFFFFF));
	EXPECT_EQ(bottom, video::SColor(0xFFFFFFFF));
}

TEST_F(GeometryNodeFileTest, EveryKindReadsBackFromASceneFile)
{
	// The values in this scene differ from the factory's defaults, so a field lost on the way
	// through the file shows up as a default.
	scene::ISceneNode* dummy = smgr->addDummyTransformationSceneNode(nullptr, 5);
	dummy->setName("group");
	dummy->setPosition(vector3df(1, 2, 3));

	// A child of the dummy node, so the file has to keep the tree as well as the nodes.
	scene::ISceneNode* cube = smgr->addCubeSceneNode(3.f, dummy, 6, vector3df(4, 0, 0));
	cube->setName("crate");
	cube->getMaterial(0)->setFlag(video::EMF_LIGHTING, false);

	scene::ISceneNode* sphere = smgr->addSphereSceneNode(2.f, 6, nullptr, 7);
	sphere->setName("ball");
	// The sphere is added with a single count, so the attributes are used to make the two differ:
	// 6 one way and 9 the other. A file that kept only one of them would then be noticed.
	io::CAttributes* counts = new io::CAttributes(driver);
	sphere->serializeAttributes(counts);
	counts->setAttribute("PolyCountY", 9);
	sphere->deserializeAttributes(counts);
	counts->drop();

	auto* billboard = static_cast<scene::IBillboardSceneNode*>(
	    smgr->addBillboardSceneNode(nullptr, dimension2d<f32>(2, 5), vector3df(0, 9, 0), 8));
	billboard->setName("sign");
	// Different top and bottom colours show up a swap of the two.
	billboard->setColor(video::SColor(0xFFFF0000), video::SColor(0xFF0000FF));

	scene::ISceneManager* other = roundTrip();

	scene::ISceneNode* group = other->getSceneNodeFromName("group");
	// Names are how the nodes are found again, as pointers from the first scene mean nothing in
	// the second.
	ASSERT_NE(group, nullptr);
	EXPECT_EQ(group->getType(), scene::ESNT_DUMMY_TRANSFORMATION);
	EXPECT_EQ(group->getPosition(), vector3df(1, 2, 3));

	auto* crate = static_cast<scene::CCubeSceneNode*>(other->getSceneNodeFromName("crate"));
	ASSERT_NE(crate, nullptr);
	EXPECT_EQ(crate->getType(), scene::ESNT_CUBE);
	EXPECT_EQ(crate->getParent(), group);
	EXPECT_EQ(crate->getID(), 6);
	EXPECT_FLOAT_EQ(crate->getSize(), 3.f);
	// A size of 3 gives 1.5 to each side of the centre. The box is checked because the shape has
	// to be rebuilt from the loaded size, not just the number stored.
	EXPECT_EQ(crate->getBoundingBox(), zov::core::aabbox3df(-1.5f, -1.5f, -1.5f, 1.5f, 1.5f, 1.5f));
	EXPECT_FALSE(crate->getMaterial(0)->getFlag(video::EMF_LIGHTING));

	auto* ball = static_cast<scene::CSphereSceneNode*>(other->getSceneNodeFromName("ball"));
	ASSERT_NE(ball, nullptr);
	EXPECT_FLOAT_EQ(ball->getRadius(), 2.f);
	EXPECT_EQ(ball->getPolyCountX(), 6u);
	EXPECT_EQ(ball->getPolyCountY(), 9u);
	// The top of the box lies one radius above the centre, so it shows that the sphere was rebuilt
	// for radius 2.
	EXPECT_FLOAT_EQ(ball->getBoundingBox().MaxEdge.Y, 2.f);

	auto* sign = static_cast<scene::CBillboardSceneNode*>(other->getSceneNodeFromName("sign"));
	ASSERT_NE(sign, nullptr);
	EXPECT_EQ(sign->getSize(), dimension2d<f32>(2, 5));
	EXPECT_EQ(sign->getPosition(), vector3df(0, 9, 0));
	video::SColor top, bottom;
	sign->getColor(top, bottom);
	EXPECT_EQ(top, video::SColor(0xFFFF0000));
	EXPECT_EQ(bottom, video::SColor(0xFF0000FF));
	// The fixture does not know this manager, so the test releases it, and the nodes found in it
	// must not be used afterwards.
	other->drop();
}
