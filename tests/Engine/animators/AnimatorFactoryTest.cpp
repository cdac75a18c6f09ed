// The default animator factory: names and types, attachment and ownership,
// and every animator kind through a scene file and back.
#include "MemoryFiles.h"
#include "NullScene.h"
#include "io/IAttributes.h"
#include "scene/CSceneNodeAnimatorFollowSpline.h"
#include "scene/ISceneNodeAnimatorCameraFPS.h"
#include "scene/ISceneNodeAnimatorCameraMaya.h"
#include "scene/ISceneNodeAnimatorCollisionResponse.h"

#include <gtest/gtest.h>

#include <string>

using namespace zov;

namespace
{
// Attribute names and their text values, in order.
std::string describe(io::IAttributes* a)
{
	std::string out;
	// Builds "name=value;name=value;", so two animators compare equal only if their attribute
	// names, order and text values all agree.
	for (u32 i = 0; i < a->getAttributeCount(); ++i)
		out += std::string(a->getAttributeName(static_cast<s32>(i))) + "=" +
		       a->getAttributeAsString(static_cast<s32>(i)).c_str() + ";";
	return out;
}

// Each test gets a new fixture object and with it a new scene, so nodes and animators do not carry
// over between tests.
class AnimatorFactoryTest : public ::testing::Test
{
protected:
	scene::ISceneNodeAnimatorFactory* factory() { return s.smgr->getDefaultSceneNodeAnimatorFactory(); }

	// Copies the attributes into a string before the list is dropped, so the result stays valid
	// and can be compared after the animator itself is gone.
	std::string attributesOf(scene::ISceneNodeAnimator* animator)
	{
		io::IAttributes* a = s.fs->createEmptyAttributes(s.driver);
		animator->serializeAttributes(a);
		const std::string text = describe(a);
		a->drop();
		return text;
	}

	test::NullScene s;
};

// Every type the factory builds.
constexpr u32 BuiltKinds = 9;
} // namespace

TEST_F(AnimatorFactoryTest, NamesAndTypesMatch)
{
	scene::ISceneNodeAnimatorFactory* f = factory();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(f->getCreatableSceneNodeAnimatorTypeCount(), 9u);
	// The index and the type value are the same number here, so one counter checks both lookups
	// against each other.
	for (u32 i = 0; i < 9; ++i)
	{
		EXPECT_EQ(f->getCreateableSceneNodeAnimatorType(i), static_cast<scene::ESCENE_NODE_ANIMATOR_TYPE>(i));
		const c8* name = f->getCreateableSceneNodeAnimatorTypeName(i);
		ASSERT_NE(name, nullptr);
		// This is the overload that takes a type; the call above takes an index. Both must give
		// the same name.
		EXPECT_STREQ(
		    f->getCreateableSceneNodeAnimatorTypeName(static_cast<scene::ESCENE_NODE_ANIMATOR_TYPE>(i)),
		    name);
		// With a null target nothing else holds the animator, so the drop at the end of the loop
		// destroys it.
		scene::ISceneNodeAnimator* a = f->createSceneNodeAnimator(name, nullptr);
		ASSERT_NE(a, nullptr) << name;
		EXPECT_EQ(a->getType(), static_cast<scene::ESCENE_NODE_ANIMATOR_TYPE>(i)) << name;
		a->drop();
	}
	// One past the last index: the type lookup answers with ESNAT_UNKNOWN and the name lookup with
	// null, so callers have to check for both.
	EXPECT_EQ(f->getCreateableSceneNodeAnimatorType(9), scene::ESNAT_UNKNOWN);
	EXPECT_EQ(f->getCreateableSceneNodeAnimatorTypeName(9u), nullptr);
	EXPECT_EQ(f->getCreateableSceneNodeAnimatorTypeName(scene::ESNAT_UNKNOWN), nullptr);
	EXPECT_STREQ(static_cast<scene::CSceneManager*>(s.smgr)->getAnimatorTypeName(scene::ESNAT_CAMERA_MAYA),
	             "cameraMaya");

	// The failing calls get a real target so that the last check can show that nothing was
	// attached to it.
	scene::ISceneNode* node = s.smgr->addEmptySceneNode();
	// Names are matched exactly: upper and lower case count, and a trailing space is not trimmed.
	for (const c8* bad : {"FlyCircle", "", "flyCircle ", "cameramaya"})
		EXPECT_EQ(f->createSceneNodeAnimator(bad, node), nullptr) << bad;
	EXPECT_EQ(f->createSceneNodeAnimator(scene::ESNAT_COUNT, node), nullptr);
	EXPECT_EQ(f->createSceneNodeAnimator(scene::ESNAT_UNKNOWN, node), nullptr);
	EXPECT_TRUE(node->getAnimators().empty());
}

TEST_F(AnimatorFactoryTest, AttachesToTheTargetAndHandsBackOneReference)
{
	scene::ISceneNode* node = s.smgr->addEmptySceneNode();
	scene::ISceneNodeAnimator* a = factory()->createSceneNodeAnimator("followSpline", node);
	ASSERT_NE(a, nullptr);
	// One reference belongs to the node's animator list and one to the caller, who has to drop it.
	EXPECT_EQ(a->getReferenceCount(), 2);
	ASSERT_EQ(node->getAnimators().size(), 1u);
	EXPECT_EQ(*node->getAnimators().begin(), a);
	auto* spline = static_cast<scene::CSceneNodeAnimatorFollowSpline*>(a);
	ASSERT_EQ(spline->getPoints().size(), 2u);
	EXPECT_EQ(spline->getPoints()[0], core::vector3df(0, 0, 0));
	EXPECT_EQ(spline->getPoints()[1], core::vector3df(10, 5, 10));
	EXPECT_EQ(spline->getStartTime(), 0u);
	a->drop();
	// Reading the count after the drop is valid only because the node still holds the animator.
	EXPECT_EQ(a->getReferenceCount(), 1);

	// This time the kind is chosen by type and not by name. The response starts without a
	// collision world, but already has an ellipsoid radius.
	scene::ISceneNodeAnimator* c = factory()->createSceneNodeAnimator(scene::ESNAT_COLLISION_RESPONSE, node);
	ASSERT_NE(c, nullptr);
	auto* response = static_cast<scene::ISceneNodeAnimatorCollisionResponse*>(c);
	EXPECT_EQ(response->getWorld(), nullptr);
	EXPECT_EQ(response->getEllipsoidRadius(), core::vector3df(30, 60, 30));
	c->drop();
}

TEST_F(AnimatorFactoryTest, CameraKindsCarryTheirDefaultSpeeds)
{
	scene::ISceneNode* camera = s.smgr->addCameraSceneNode();
	auto* fps = static_cast<scene::ISceneNodeAnimatorCameraFPS*>(
	    factory()->createSceneNodeAnimator("cameraFPS", camera));
	ASSERT_NE(fps, nullptr);
	EXPECT_EQ(fps->getReferenceCount(), 2);
	EXPECT_FLOAT_EQ(fps->getRotateSpeed(), 100.0f);
	EXPECT_FLOAT_EQ(fps->getMoveSpeed(), 0.5f);
	fps->drop();

	// No target this time, so the caller's reference is the only one and the speeds have to be
	// read before the drop.
	auto* maya = static_cast<scene::ISceneNodeAnimatorCameraMaya*>(
	    factory()->createSceneNodeAnimator("cameraMaya", nullptr));
	ASSERT_NE(maya, nullptr);
	EXPECT_EQ(maya->getReferenceCount(), 1);
	EXPECT_FLOAT_EQ(maya->getRotateSpeed(), -1500.0f);
	EXPECT_FLOAT_EQ(maya->getZoomSpeed(), 200.0f);
	EXPECT_FLOAT_EQ(maya->getMoveSpeed(), 1500.0f);
	maya->drop();
}

TEST_F(AnimatorFactoryTest, EveryKindSurvivesASceneFile)
{
	scene::ISceneNode* node = s.smgr->addEmptySceneNode();
	node->setName("carrier");
	// The attribute text of each kind before saving, indexed by type value.
	std::string before[BuiltKinds];
	for (u32 i = 0; i < BuiltKinds; ++i)
	{
		scene::ISceneNodeAnimator* a =
		    factory()->createSceneNodeAnimator(static_cast<scene::ESCENE_NODE_ANIMATOR_TYPE>(i), node);
		// The fatal check stops the test here, because attributesOf would follow a null pointer.
		ASSERT_NE(a, nullptr) << i;
		before[i] = attributesOf(a);
		// The node keeps its own reference, so the animator is still there when the scene is
		// saved.
		a->drop();
	}

	test::MemoryWriteFile* out = new test::MemoryWriteFile();
	ASSERT_TRUE(s.smgr->saveScene(out));
	// The bytes are copied out first, because dropping the file destroys its buffer.
	const std::string bytes(out->Bytes.begin(), out->Bytes.end());
	out->drop();
	// A second manager reads the file, so the carrier found in it is the loaded node and not the
	// one that was saved.
	scene::ISceneManager* other = s.smgr->createNewSceneManager(false);
	test::MemoryReadFile* in = new test::MemoryReadFile("scene.xml", bytes);
	ASSERT_TRUE(other->loadScene(in));
	in->drop();

	scene::ISceneNode* read = other->getSceneNodeFromName("carrier");
	ASSERT_NE(read, nullptr);
	// The fatal size check also guards the loop below, where a tenth animator would read past the
	// end of before.
	ASSERT_EQ(read->getAnimators().size(), BuiltKinds);
	u32 i = 0;
	// Animators were added in type order and must come back in that order, since i serves both as
	// the expected type and as the index into before.
	for (scene::ISceneNodeAnimator* a : read->getAnimators())
	{
		EXPECT_EQ(a->getType(), static_cast<scene::ESCENE_NODE_ANIMATOR_TYPE>(i));
		EXPECT_EQ(attributesOf(a), before[i]) << i;
		++i;
	}
	// The loaded node and its animators belong to this manager, so it is dropped only after the
	// last comparison.
	other->drop();
}
