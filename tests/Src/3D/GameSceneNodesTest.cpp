// The game's 2D quad node, its node and animator factories and the
// texture-scrolling animator.
#include "3D/VK2DSceneNode.h"
#include "3D/VKSceneNodeAnimatorFactory.h"
#include "3D/VKSceneNodeAnimatorUV.h"
#include "3D/VKSceneNodeFactory.h"
#include "3D/VKTextSceneNode.h"
#include "FakeTexture.h"
#include "LayerTestDriver.h"
#include "io/CAttributes.h"
#include "scene/CSceneManager.h"

#include <gtest/gtest.h>

using namespace zov;
using quill::test::LayerTestDriver;

namespace
{
// Gives each test a scene manager on a recording driver, whose Draws and Worlds lists stand for
// what would reach the screen.
class GameSceneNodesTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		driver = new LayerTestDriver();
		smgr = new scene::CSceneManager(driver, nullptr, nullptr);
	}
	void TearDown() override
	{
		// The manager goes before the driver it was built on; it also releases the nodes that the
		// tests left in the scene.
		smgr->drop();
		driver->drop();
	}

	LayerTestDriver* driver = nullptr;
	scene::ISceneManager* smgr = nullptr;
};

// A node with two materials, one of them textured.
class TwoMaterialNode : public scene::ISceneNode
{
public:
	TwoMaterialNode() { Materials[1].setTexture(0, &Texture); }
	// The texture is a member, not a heap object, so the material has to let go of it before the
	// members are destroyed.
	~TwoMaterialNode() override { Materials[1].setTexture(0, nullptr); }
	void render(void*) override {}
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	video::SMaterial* getMaterial(u32 i) override { return &Materials[i]; }
	u32 getMaterialCount() const override { return 2; }

	// Declared before Materials, so it is destroyed after them.
	test::FakeTexture Texture;
	video::SMaterial Materials[2];
	core::aabbox3df Box;
};
} // namespace

TEST_F(GameSceneNodesTest, QuadNodeBuildsItsQuadAroundTheNode)
{
	VK2DSceneNode* node = new VK2DSceneNode(smgr->getRootSceneNode(), smgr, 3, 100, 50);
	node->drop();
	const scene::SMeshBuffer* mesh = node->GetMeshBuffer();
	ASSERT_EQ(mesh->getVertexCount(), 4u);
	// Half of 100 by 50 on each side of the node, clockwise from the upper left corner with y
	// pointing up; v runs downwards from 0 at the top.
	const core::vector3df corners[4] = {{-50, 25, 0}, {50, 25, 0}, {50, -25, 0}, {-50, -25, 0}};
	const core::vector2df uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
	for (u32 i = 0; i < 4; ++i)
	{
		EXPECT_EQ(mesh->Vertices[i].Pos, corners[i]) << i;
		EXPECT_EQ(mesh->Vertices[i].TCoords, uv[i]) << i;
		EXPECT_EQ(mesh->Vertices[i].Normal, core::vector3df(0, 0, -1));
	}
	// The same 0-2 diagonal split in both triangles, lower left one first.
	const u16 indices[6] = {0, 2, 3, 0, 1, 2};
	for (u32 i = 0; i < 6; ++i)
		EXPECT_EQ(mesh->Indices[i], indices[i]);
	EXPECT_EQ(node->getBoundingBox().MinEdge, core::vector3df(-50, -25, 0));
	EXPECT_EQ(node->getBoundingBox().MaxEdge, core::vector3df(50, 25, 0));
	EXPECT_FALSE(node->getMaterial(0)->getFlag(video::EMF_LIGHTING));
	// The node has one material, and an index past it falls back to that one.
	EXPECT_EQ(node->getMaterial(5), node->getMaterial(0));
	EXPECT_EQ(node->getType(), VK2DSceneNode::SceneNodeType);
}

TEST_F(GameSceneNodesTest, QuadNodeDrawsItsFaintMirrorFirst)
{
	VK2DSceneNode* node =
	    new VK2DSceneNode(smgr->getRootSceneNode(), smgr, -1, 100, 50, core::vector3df(0, 10, 0));
	node->drop();
	node->SetAlpha(200);
	node->render(nullptr);
	ASSERT_EQ(driver->Draws.size(), 1u);
	EXPECT_EQ(driver->Draws[0].vertices[0].Color.getAlpha(), 200u);
	EXPECT_TRUE(driver->Draws[0].material.getFlag(video::EMF_BACK_FACE_CULLING));

	driver->Draws.clear();
	// Both lists are emptied together so that Worlds[0] belongs to the mirror and Worlds[1] to the
	// node itself.
	driver->Worlds.clear();
	node->SetMirror(true);
	node->SetAlpha(255);
	node->render(nullptr);
	ASSERT_EQ(driver->Draws.size(), 2u);
	// The mirror is drawn with its own alpha, and the vertex colours must be back at the node's
	// alpha for the second draw.
	EXPECT_EQ(driver->Draws[0].vertices[0].Color.color(), 0x25FFFFFFu);
	EXPECT_EQ(static_cast<u32>(driver->Draws[0].material.getMaterialType()), 27u);
	// Flipping about y reverses the winding of the triangles, so culling would hide the mirror.
	EXPECT_FALSE(driver->Draws[0].material.getFlag(video::EMF_BACK_FACE_CULLING));
	EXPECT_FLOAT_EQ(driver->Draws[0].material.getParam1(), 0.0001f);
	EXPECT_EQ(driver->Draws[1].vertices[0].Color.color(), 0xFFFFFFFFu);
	// The mirror is flipped about y below the node: a node point at height h
	// lands at -(h + 10 + 50 - 20) = -(h + 40).
	core::vector3df top(0, 25, 0);
	driver->Worlds[0].transformVect(top);
	// The top edge at 25 lands at -(25 + 40) = -65, while the node's own draw puts it at 25 + 10 =
	// 35.
	EXPECT_FLOAT_EQ(top.Y, -65.f);
	core::vector3df own(0, 25, 0);
	driver->Worlds[1].transformVect(own);
	EXPECT_FLOAT_EQ(own.Y, 35.f);
}

TEST_F(GameSceneNodesTest, QuadNodeAttributesRoundTrip)
{
	VK2DSceneNode* node = new VK2DSceneNode(smgr->getRootSceneNode(), smgr, -1, 64, 32);
	node->drop();
	node->SetColor(2, 0x80102030);
	io::CAttributes* attributes = new io::CAttributes();
	node->serializeAttributes(attributes);
	EXPECT_EQ(attributes->getAttributeAsInt("Width"), 64);
	EXPECT_EQ(attributes->getAttributeAsColor("Color2").color(), 0x80102030u);

	// Starts as a 1 by 1 quad, so the sizes found below can only come from the attributes.
	VK2DSceneNode* other = new VK2DSceneNode(smgr->getRootSceneNode(), smgr, -1, 1, 1);
	other->drop();
	other->deserializeAttributes(attributes);
	EXPECT_EQ(other->GetWidth(), 64);
	EXPECT_EQ(other->GetHeight(), 32);
	EXPECT_EQ(other->GetColor(2), 0x80102030u);
	// Reading attributes has to rebuild the mesh as well: corner 2 is half of 64 by 32, at (32,
	// -16).
	EXPECT_EQ(other->GetMeshBuffer()->Vertices[2].Pos, core::vector3df(32, -16, 0));

	// A negative size becomes 0.
	attributes->setAttribute("Width", -5);
	other->deserializeAttributes(attributes);
	EXPECT_EQ(other->GetWidth(), 0);
	EXPECT_EQ(other->GetMeshBuffer()->Vertices[0].Pos.X, 0.f);
	attributes->drop();

	// Without a new parent the copy joins the original's parent, here the root.
	scene::ISceneNode* copy = node->clone(nullptr, nullptr);
	ASSERT_NE(copy, nullptr);
	EXPECT_EQ(static_cast<VK2DSceneNode*>(copy)->GetWidth(), 64);
	EXPECT_EQ(copy->getParent(), smgr->getRootSceneNode());
}

TEST_F(GameSceneNodesTest, NodeFactoryCreatesBothNodesButListsOne)
{
	InitSceneNodeFactory(smgr);
	// The manager starts with one factory of its own at index 0, so the game's factory is found at
	// index 1.
	ASSERT_EQ(smgr->getRegisteredSceneNodeFactoryCount(), 2u);
	scene::ISceneNodeFactory* factory = smgr->getSceneNodeFactory(1);
	EXPECT_EQ(factory->getCreatableSceneNodeTypeCount(), 1u);
	EXPECT_EQ(factory->getCreateableSceneNodeType(0), VK2DSceneNode::SceneNodeType);
	// An index past the list gives the unknown type, and its name lookup below gives null.
	EXPECT_EQ(factory->getCreateableSceneNodeType(1), scene::ESNT_UNKNOWN);
	EXPECT_STREQ(factory->getCreateableSceneNodeTypeName(0u), "VK2DSceneNode");
	EXPECT_EQ(factory->getCreateableSceneNodeTypeName(1u), nullptr);
	EXPECT_STREQ(factory->getCreateableSceneNodeTypeName(VK2DSceneNode::SceneNodeType), "VK2DSceneNode");
	// The text node is not listed by name or count, yet addSceneNode below still creates it by
	// name.
	EXPECT_EQ(factory->getCreateableSceneNodeTypeName(VKTextSceneNode::SceneNodeType), nullptr);

	scene::ISceneNode* layer = factory->addSceneNode("VKTextSceneNode");
	ASSERT_NE(layer, nullptr);
	EXPECT_EQ(layer->getType(), VKTextSceneNode::SceneNodeType);
	EXPECT_EQ(layer->getParent(), smgr->getRootSceneNode());
	// The one reference is the parent's, so the caller must not drop a node made by the factory.
	EXPECT_EQ(layer->getReferenceCount(), 1);

	scene::ISceneNode* quad = factory->addSceneNode("VK2DSceneNode", layer);
	ASSERT_NE(quad, nullptr);
	EXPECT_EQ(quad->getParent(), layer);
	// Created by name alone, the quad gets a default width of 100.
	EXPECT_EQ(static_cast<VK2DSceneNode*>(quad)->GetWidth(), 100);
	EXPECT_EQ(factory->addSceneNode("mesh"), nullptr);
	// The cast gives the null a character pointer type, so the lookup by name is the one called.
	EXPECT_EQ(factory->addSceneNode(static_cast<const c8*>(nullptr)), nullptr);

	// The manager finds the game's types by name too.
	EXPECT_NE(smgr->addSceneNode("VK2DSceneNode"), nullptr);
}

TEST_F(GameSceneNodesTest, FactoriesRefuseAThirdRegistration)
{
	InitSceneNodeFactory(smgr);
	// The death test runs its statement in a child process, so the manager here still has two
	// factories and the test can go on.
	EXPECT_DEATH(InitSceneNodeFactory(smgr), "getRegisteredSceneNodeFactoryCount");
	InitSceneNodeAnimatorFactory(smgr);
	EXPECT_DEATH(InitSceneNodeAnimatorFactory(smgr), "getRegisteredSceneNodeAnimatorFactoryCount");
}

TEST_F(GameSceneNodesTest, AnimatorFactoryCreatesTheUVAnimator)
{
	InitSceneNodeAnimatorFactory(smgr);
	scene::ISceneNodeAnimatorFactory* factory = smgr->getSceneNodeAnimatorFactory(1);
	EXPECT_EQ(factory->getCreatableSceneNodeAnimatorTypeCount(), 12u);
	EXPECT_EQ(static_cast<u32>(factory->getCreateableSceneNodeAnimatorType(5)), 5u);
	// An index past the 12 types gives type 10 here, whereas the name lookup gives null.
	EXPECT_EQ(static_cast<u32>(factory->getCreateableSceneNodeAnimatorType(40)), 10u);
	EXPECT_STREQ(factory->getCreateableSceneNodeAnimatorTypeName(11u), "UV");
	EXPECT_EQ(factory->getCreateableSceneNodeAnimatorTypeName(12u), nullptr);
	// Names of the engine's types and by-name creation (scene files ask every
	// factory) give null rather than stop the game.
	EXPECT_EQ(factory->getCreateableSceneNodeAnimatorTypeName(scene::ESNAT_UNKNOWN), nullptr);
	EXPECT_EQ(factory->createSceneNodeAnimator("UV", nullptr), nullptr);

	scene::ISceneNode* node = smgr->addEmptySceneNode();
	// The type is not a member of the engine's enumeration, hence the cast. Creating the animator
	// also attaches it to the node.
	scene::ISceneNodeAnimator* animator =
	    factory->createSceneNodeAnimator(static_cast<scene::ESCENE_NODE_ANIMATOR_TYPE>(EVKSNAT_UV), node);
	ASSERT_NE(animator, nullptr);
	EXPECT_EQ(node->getAnimators().size(), 1u);
	EXPECT_EQ(animator->getType(), scene::ESNAT_UNKNOWN);
	EXPECT_EQ(animator->createClone(), nullptr);
	// Unlike the node factory, this one hands the caller a reference, which must be released while
	// the node keeps its own.
	animator->drop();
	// The engine's types are listed by this factory but not created by it.
	EXPECT_EQ(factory->createSceneNodeAnimator(scene::ESNAT_ROTATION, node), nullptr);
}

TEST(VKSceneNodeAnimatorUVTest, SetsTheTextureMatrixOfTexturedMaterialsOnly)
{
	TwoMaterialNode node;
	// Takes 1000 as the start time from which the first step is measured.
	VKSceneNodeAnimatorUV animator(1000);
	// No time passed: nothing.
	animator.animateNode(&node, 1000);
	EXPECT_EQ(node.Materials[1].getTextureMatrix(0), nullptr);

	animator.animateNode(&node, 1010);
	EXPECT_EQ(node.Materials[0].getTextureMatrix(0), nullptr);
	ASSERT_NE(node.Materials[1].getTextureMatrix(0), nullptr);
	// The speed is still zero, so 10 ms create a matrix that changes nothing.
	EXPECT_TRUE(node.Materials[1].getTextureMatrix(0)->isIdentity());
	// A null node must not move the animator's clock: the next step is still measured from 1010,
	// not from 2000.
	animator.animateNode(nullptr, 2000);

	// Scrolling by 0.3 per 10 ms wraps within (-1, 1).
	animator.SetTranslationSpeed(core::vector2df(0.3f, -0.3f));
	// 40 ms at 0.3 per 10 ms make 1.2, and dropping the whole turn leaves 0.2; the negative axis
	// keeps its sign and gives -0.2.
	animator.animateNode(&node, 1050);
	EXPECT_NEAR(animator.GetTranslation().X, 0.2f, 1e-5f);
	EXPECT_NEAR(animator.GetTranslation().Y, -0.2f, 1e-5f);
	// Element 8 of the texture matrix carries the shift in u.
	EXPECT_NEAR((*node.Materials[1].getTextureMatrix(0))[8], 0.2f, 1e-5f);
}
