/*
 * Writes scene node attributes, reads them back and checks what is kept, converted or replaced on
 * the way. The first two tests use a bare node without a scene manager; the camera test needs one
 * with a driver, because the aspect ratio depends on the render target.
 */
#include "SceneTestHelpers.h"

#include <gtest/gtest.h>

using zov::core::quaternion;
using zov::core::vector3df;
using zov::io::CAttributes;
using zov::io::SAttributeReadWriteOptions;
using zov::test::SceneTestDriver;
using zov::test::TestNode;
namespace scene = zov::scene;

TEST(NodeAttributes, WrittenInOrderWithEditorExtras)
{
	TestNode* node = new TestNode("door", 4, vector3df(1, 2, 3));
	node->setAutomaticCulling(scene::EAC_FRUSTUM_BOX_3);
	node->setRenderingLayer(7);
	CAttributes* out = new CAttributes();
	node->serializeAttributes(out);
	ASSERT_EQ(out->getAttributeCount(), 9u);
	const char* names[] = {"Name",         "Id",      "Position",         "Rotation",
	                       "Scale",        "Visible", "AutomaticCulling", "DebugDataVisible",
	                       "IsDebugObject"};
	for (int i = 0; i < 9; ++i)
		EXPECT_STREQ(out->getAttributeName(i), names[i]);
	EXPECT_STREQ(out->getAttributeAsEnumeration("AutomaticCulling"), "frustum_box_3");

	SAttributeReadWriteOptions editor;
	editor.Flags = zov::io::EARWF_FOR_EDITOR;
	// Emptying the container makes 11 the count of the editor write alone: the nine plain
	// attributes and two more, of which the rendering layer is one.
	out->clear();
	node->serializeAttributes(out, &editor);
	EXPECT_EQ(out->getAttributeCount(), 11u);
	EXPECT_EQ(out->getAttributeAsInt("Rendering Layer"), 7);

	// Read back into a fresh node, the culling value included.
	TestNode* copy = new TestNode();
	copy->deserializeAttributes(out, &editor);
	EXPECT_STREQ(copy->getName(), "door");
	EXPECT_EQ(copy->getID(), 4);
	// The absolute position is already current after reading, with no separate update call.
	EXPECT_EQ(copy->getAbsolutePosition(), vector3df(1, 2, 3));
	EXPECT_EQ(copy->getAutomaticCulling(), scene::EAC_FRUSTUM_BOX_3);
	EXPECT_EQ(copy->getRenderingLayer(), 7);

	// Null attributes must be tolerated by both directions, so these calls only have to return.
	node->serializeAttributes(nullptr);
	copy->deserializeAttributes(nullptr);
	out->drop();
	copy->drop();
	node->drop();
}

TEST(NodeAttributes, EulerRotationInDegreesIsConverted)
{
	CAttributes* in = new CAttributes();
	in->addVector3d("Rotation", vector3df(0, 90, 0));
	in->addBool("Visible", true);
	in->addBool("IsDebugObject", true);
	TestNode* node = new TestNode();
	node->deserializeAttributes(in);
	// A turn of 90 degrees about y has a half angle of 45 degrees, whose sine and cosine, both
	// 0.7071, become the y and w parts.
	EXPECT_TRUE(node->getRotation().equals(quaternion(0.f, 0.70710677f, 0.f, 0.70710677f), 1e-6f));
	EXPECT_TRUE(node->isDebugObject());

	// Clearing also removes IsDebugObject. The next read finds no such attribute and turns the
	// flag off again.
	in->clear();
	in->addQuaternion("Rotation", quaternion(0.f, 0.f, 1.f, 0.f));
	in->addBool("Visible", false);
	node->deserializeAttributes(in);
	EXPECT_EQ(node->getRotation(), quaternion(0.f, 0.f, 1.f, 0.f));
	EXPECT_FALSE(node->isVisible());
	EXPECT_FALSE(node->isDebugObject());
	in->drop();
	node->drop();
}

TEST(NodeAttributes, CameraTakesItsAspectFromTheRenderTarget)
{
	SceneTestDriver* driver = new SceneTestDriver();
	scene::ISceneManager* smgr = new scene::CSceneManager(driver, nullptr, nullptr);
	scene::ICameraSceneNode* cam = smgr->addCameraSceneNode();

	CAttributes* attributes = new CAttributes();
	cam->serializeAttributes(attributes);
	EXPECT_EQ(attributes->getAttributeCount(), 15u);
	attributes->setAttribute("Aspect", 2.0f);
	attributes->setAttribute("Fovy", 0.5f);
	attributes->setAttribute("Target", vector3df(0, 0, -5));
	cam->deserializeAttributes(attributes);
	// The stored 2.0 is overridden by the render target's 1.5, while the field of view and the
	// target are taken as written.
	EXPECT_FLOAT_EQ(cam->getAspectRatio(), 1.5f);
	EXPECT_EQ(cam->getFOV(), 0.5f);
	EXPECT_EQ(cam->getTarget(), vector3df(0, 0, -5));

	attributes->drop();
	smgr->drop();
	driver->drop();
}
