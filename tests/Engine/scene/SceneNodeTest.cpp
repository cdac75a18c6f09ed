/*
 * Checks scene nodes without a manager: how position, rotation and scale become relative and
 * absolute matrices, how parents and animators own and release each other, and what the per-frame
 * walks, searches and cloning reach. Setters change the relative transform, and the absolute one
 * follows when OnAnimate walks the tree or updateAbsolutePosition is called, so tests make that
 * call before reading world positions. Nodes and animators are reference counted, and dropping a
 * root releases the tree below it. The last cases cover the animator base with its timeline
 * controller and the list iterators.
 */
#include "SceneTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using zov::f32;
using zov::u32;
using zov::core::matrix4;
using zov::core::quaternion;
using zov::core::vector3df;
using zov::test::TestAnimator;
using zov::test::TestNode;
namespace scene = zov::scene;

namespace
{
// Sine and cosine of 45 degrees. A quaternion stores half the angle, so using this value for both
// Y and W gives a quarter turn about Y.
constexpr f32 kHalfSqrt2 = 0.70710677f;
}

TEST(SceneNode, FreshNodeStateAndAbsoluteMatrix)
{
	TestNode* node = new TestNode("n", 7, vector3df(1, 2, 3));
	// The flags include 0x40, the mark for a changed absolute matrix, so a new node counts as
	// changed until its first walk.
	EXPECT_EQ(node->getStateFlags(), 0x240u);
	// The matrix already holds the position given to the constructor; no update call is needed
	// first.
	const matrix4& abs = node->getAbsoluteTransformation();
	EXPECT_EQ(abs[12], 1.f);
	EXPECT_EQ(abs[13], 2.f);
	EXPECT_EQ(abs[14], 3.f);
	EXPECT_FALSE(abs.getDefinitelyIdentityMatrix());
	EXPECT_TRUE(node->isVisible());
	EXPECT_EQ(node->getAutomaticCulling(), scene::EAC_BOX);
	EXPECT_EQ(node->getType(), scene::ESNT_UNKNOWN);
	EXPECT_EQ(node->getRenderingLayer(), 0);
	EXPECT_EQ(node->getCameraOffset(), 0.f);
	EXPECT_EQ(node->getParent(), nullptr);
	EXPECT_STREQ(node->getUserPropertyStr(), nullptr);
	node->drop();
}

TEST(SceneNode, AbsoluteTransformFollowsRotatedScaledParent)
{
	TestNode* parent = new TestNode("parent");
	TestNode* child = new TestNode("child", -1, vector3df(1, 0, 0));
	parent->addChild(child);
	child->drop();

	// Quarter turn about Y, scale 2, moved to (10, 0, 0).
	parent->setRotation(quaternion(0.f, kHalfSqrt2, 0.f, kHalfSqrt2));
	parent->setScale(vector3df(2, 2, 2));
	parent->setPosition(vector3df(10, 0, 0));
	parent->OnAnimate(0);

	// The child's offset (1, 0, 0) is turned onto the Z axis and doubled, so it ends up two units
	// from the parent at X 10.
	vector3df p = child->getAbsolutePosition();
	vector3df expected(1, 0, 0);
	matrix4 reference;
	// The expected value is built from Euler degrees, so it does not depend on the quaternion path
	// being tested.
	reference.setRotationDegrees(vector3df(0, 90, 0));
	reference.rotateVect(expected);
	expected = expected * 2.f + vector3df(10, 0, 0);
	EXPECT_TRUE(p.equals(expected, 1e-5f)) << p.X << " " << p.Y << " " << p.Z;

	// Moving the parent again moves the child in the next walk.
	parent->setPosition(vector3df(0, 5, 0));
	parent->OnAnimate(16);
	p = child->getAbsolutePosition();
	// Only the parent's translation was replaced, so the old (10, 0, 0) is taken out and (0, 5, 0)
	// put in; the turn and scale stay.
	EXPECT_TRUE(p.equals(expected - vector3df(10, 0, 0) + vector3df(0, 5, 0), 1e-5f));

	// Flag 0x40 is cleared at the end of each node's walk.
	EXPECT_FALSE(parent->isAnimated(scene::ESNAF_ABSOLUTE_CHANGED));
	EXPECT_FALSE(child->isAnimated(scene::ESNAF_ABSOLUTE_CHANGED));
	parent->drop();
}

TEST(SceneNode, RelativeTransformationRoundTripsEvenWithShear)
{
	matrix4 m;
	m[0] = 1.f;
	m[1] = 0.3f; // shear
	m[2] = 0.f;
	m[4] = 0.5f;
	m[5] = 2.f;
	m[6] = 0.1f;
	m[8] = 0.f;
	m[9] = -0.2f;
	m[10] = 3.f;
	m[12] = 4.f;
	m[13] = 5.f;
	m[14] = 6.f;
	// The elements were filled in by hand, so the identity mark has to be off or the matrix could
	// be taken for an identity.
	m.setDefinitelyIdentityMatrix(false);

	TestNode* node = new TestNode();
	node->setRelativeTransformation(m);
	const matrix4& back = node->getRelativeTransformation();
	// Equality is exact because shear cannot be expressed by position, rotation and scale. The
	// node must hand back the matrix it was given, as a rebuild from those parts would lose it.
	for (u32 i = 0; i < 16; ++i)
		EXPECT_EQ(back[i], m[i]) << "element " << i;
	EXPECT_EQ(node->getPosition(), vector3df(4, 5, 6));
	// The scale on Y is the length of the second row (0.5, 2, 0.1), the root of 4.26 or about
	// 2.064, and not the diagonal value 2.
	EXPECT_NEAR(node->getScale().Y, vector3df(0.5f, 2.f, 0.1f).getLength(), 1e-6f);

	// The absolute matrix follows at the next update.
	node->updateAbsolutePosition();
	for (u32 i = 0; i < 16; ++i)
		EXPECT_EQ(node->getAbsoluteTransformation()[i], m[i]) << "element " << i;
	node->drop();
}

TEST(SceneNode, RelativeTransformationOfARotationGivesItsQuaternion)
{
	matrix4 m;
	m.setRotationDegrees(vector3df(0, 90, 0));
	TestNode* node = new TestNode();
	node->setRelativeTransformation(m);
	const quaternion& q = node->getRotation();
	// Rebuilding from the quaternion gives the same rotation back.
	node->setPosition(vector3df(0, 0, 0)); // forces a rebuild from position, rotation, scale
	node->setRotation(q);
	const matrix4& rebuilt = node->getRelativeTransformation();
	// Stops before the translation at 12 to 14. A tolerance is used since the matrix went through
	// a quaternion and back.
	for (u32 i = 0; i < 11; ++i)
		EXPECT_NEAR(rebuilt[i], m[i], 1e-6f) << "element " << i;
	node->drop();
}

TEST(SceneNode, ScaleCloseToOneIsNotApplied)
{
	TestNode* node = new TestNode();
	// This is 5e-7 away from one and is treated as exactly one. The next value is 1e-5 away and is
	// applied, so the tolerance lies between the two.
	node->setScale(vector3df(1.0000005f, 1, 1));
	EXPECT_EQ(node->getRelativeTransformation()[0], 1.f);
	node->setScale(vector3df(1.00001f, 1, 1));
	EXPECT_EQ(node->getRelativeTransformation()[0], 1.00001f);
	node->drop();
}

TEST(SceneNode, TranslationOnlyChangeKeepsTheRotationPart)
{
	TestNode* node = new TestNode();
	node->setRotation(quaternion(0.f, kHalfSqrt2, 0.f, kHalfSqrt2));
	// Copied as a value, to be compared after the matrix has changed.
	const f32 m8 = node->getRelativeTransformation()[8];
	node->setPosition(vector3df(7, 8, 9));
	const matrix4& m = node->getRelativeTransformation();
	// Compared exactly: a move must leave the rotation elements untouched, without even a rounding
	// difference.
	EXPECT_EQ(m[8], m8);
	EXPECT_EQ(m[12], 7.f);
	EXPECT_EQ(m[14], 9.f);
	EXPECT_FALSE(node->isAnimated(0x38));
	node->drop();
}

TEST(SceneNode, TransformedBoundingBoxFollowsTheNode)
{
	TestNode* node = new TestNode("", -1, vector3df(10, 0, 0));
	node->Box = zov::core::aabbox3df(-1, -2, -3, 1, 2, 3);
	node->setRotation(quaternion(0.f, kHalfSqrt2, 0.f, kHalfSqrt2));
	node->updateAbsolutePosition();
	const zov::core::aabbox3df& box = node->getTransformedBoundingBox();
	// The box has half sizes 1, 2 and 3. The quarter turn about Y swaps X and Z, so X covers 10 -
	// 3 to 10 + 3 and Z covers -1 to 1, while Y keeps its 2.
	EXPECT_NEAR(box.MinEdge.X, 7.f, 1e-5f);
	EXPECT_NEAR(box.MaxEdge.X, 13.f, 1e-5f);
	EXPECT_NEAR(box.MinEdge.Z, -1.f, 1e-5f);
	EXPECT_NEAR(box.MaxEdge.Y, 2.f, 1e-5f);
	EXPECT_FALSE(node->isAnimated(scene::ESNAF_TRANSFORMED_BOX_DIRTY));
	node->drop();
}

TEST(SceneNode, AddChildMovesBetweenParentsWithOneReference)
{
	TestNode* a = new TestNode("a");
	TestNode* b = new TestNode("b");
	TestNode* child = new TestNode("c");
	a->addChild(child);
	EXPECT_EQ(child->getReferenceCount(), 2);
	b->addChild(child);
	// Still two: the new parent's reference replaces that of the old parent, from whose list the
	// child has been taken.
	EXPECT_EQ(child->getReferenceCount(), 2);
	EXPECT_EQ(a->getChildren().getSize(), 0u);
	EXPECT_EQ(b->getChildren().getSize(), 1u);
	EXPECT_EQ(child->getParent(), b);
	EXPECT_TRUE(child->isAnimated(scene::ESNAF_PARENT_CHANGED));

	// Null and self are ignored; removing a stranger answers false.
	a->addChild(nullptr);
	// A node that became its own child would hold a reference to itself and could never be freed.
	a->addChild(a);
	EXPECT_EQ(a->getChildren().getSize(), 0u);
	EXPECT_FALSE(a->removeChild(child));

	// Gives back the parent's reference. The child survives only because the test still holds its
	// own; otherwise the checks below would read a deleted node.
	child->remove();
	EXPECT_EQ(child->getParent(), nullptr);
	EXPECT_EQ(child->getReferenceCount(), 1);
	child->drop();
	a->drop();
	b->drop();
}

TEST(SceneNode, AnimatorsAreBoundOnceAndUnboundOnRemovalAndDeletion)
{
	TestNode* node = new TestNode();
	TestAnimator* a = new TestAnimator();
	TestAnimator* bound = new TestAnimator();
	node->addAnimator(a);
	// Takes an animator that counts as bound already: it gets a reference like the other one, but
	// no bind call.
	node->addBindedAnimator(bound);
	node->addBindedAnimator(bound); // duplicate ignored
	EXPECT_EQ(a->Binds, 1);
	EXPECT_EQ(bound->Binds, 0);
	EXPECT_EQ(a->getReferenceCount(), 2);
	EXPECT_EQ(bound->getReferenceCount(), 2);

	node->removeAnimator(a);
	EXPECT_EQ(a->Unbinds, 1);
	EXPECT_EQ(a->getReferenceCount(), 1);

	// Added again so that deleting the node has something to unbind, which takes the count of
	// unbinds from 1 to 2.
	node->addAnimator(a);
	node->drop(); // onDelete unbinds both lists
	EXPECT_EQ(a->Unbinds, 2);
	EXPECT_EQ(bound->Unbinds, 1);
	EXPECT_EQ(a->getReferenceCount(), 1);
	EXPECT_EQ(bound->getReferenceCount(), 1);
	a->drop();
	bound->drop();
}

TEST(SceneNode, WalksSkipInvisibleSubtrees)
{
	TestNode* root = new TestNode("root");
	// This constructor attaches the node to its parent, so the drops below leave the tree as the
	// only owner.
	TestNode* hidden = new TestNode(root, nullptr, "hidden");
	TestNode* below = new TestNode(hidden, nullptr, "below");
	hidden->drop();
	below->drop();
	TestAnimator* anim = new TestAnimator();
	// The animator sits one level below the hidden node, so it stays idle only if the walk leaves
	// out the whole subtree.
	below->addAnimator(anim);

	hidden->setVisible(false);
	root->OnAnimate(10);
	root->OnUpdateTime(10);
	EXPECT_EQ(anim->Animations, 0);
	EXPECT_EQ(anim->TimeUpdates, 0);

	hidden->setVisible(true);
	root->OnAnimate(20);
	root->OnUpdateTime(30);
	EXPECT_EQ(anim->Animations, 1);
	EXPECT_EQ(anim->TimeUpdates, 1);
	// The value 30 comes from OnUpdateTime, the later of the two walks, and not from the 20 given
	// to OnAnimate.
	EXPECT_EQ(anim->LastTime, 30u);
	EXPECT_EQ(anim->LastNode, below);
	anim->drop();
	root->drop();
}

TEST(SceneNode, AnimatorMovesTheNodeBeforeItsAbsoluteMatrixIsBuilt)
{
	TestNode* node = new TestNode();
	TestAnimator* anim = new TestAnimator();
	anim->Move = true;
	node->addAnimator(anim);
	anim->drop();
	node->OnAnimate(1);
	// A single walk is enough: the animator moves the node by one on X first and the matrix is
	// built afterwards. In the opposite order the node would lag one frame behind.
	EXPECT_EQ(node->getAbsolutePosition(), vector3df(1, 0, 0));
	node->drop();
}

TEST(SceneNode, UidSearchIgnoresCaseAndVisitsTheNodeFirst)
{
	TestNode* root = new TestNode("root");
	TestNode* a = new TestNode(root, nullptr, "a");
	TestNode* b = new TestNode(a, nullptr, "b");
	a->drop();
	b->drop();
	root->Uid = "";
	a->Uid = "other";
	b->Uid = "door";
	// The match lies two levels down and differs in case, so the search has to go on past two
	// nodes that do not match.
	EXPECT_EQ(root->getSceneNodeFromUID("DOOR"), b);
	EXPECT_EQ(root->getSceneNodeFromUID(""), root);
	EXPECT_EQ(root->getSceneNodeFromUID("none"), nullptr);
	root->drop();
}

TEST(SceneNode, MaterialFlagAndTextureReachEveryMaterial)
{
	TestNode* node = new TestNode();
	node->Materials.resize(2);
	for (auto& m : node->Materials)
		m.updateHashValue();
	node->setMaterialFlag(zov::video::EMF_WIREFRAME, true);
	for (auto& m : node->Materials)
	{
		EXPECT_TRUE(m.getFlag(zov::video::EMF_WIREFRAME));
		EXPECT_NE(m.getDirtyBits() & zov::video::SMaterial::EMDB_STATE, 0u);
	}

	zov::test::FakeTexture* tex = new zov::test::FakeTexture();
	node->setMaterialTexture(1, tex);
	node->setMaterialTexture(4, tex); // ignored
	// One reference is the test's and one belongs to each of the two materials. Had layer 4 been
	// stored too, the count would be 5.
	EXPECT_EQ(tex->getReferenceCount(), 3);
	EXPECT_EQ(node->Materials[0].getTexture(1), tex);
	node->Materials.clear();
	EXPECT_EQ(tex->getReferenceCount(), 1);
	tex->drop();
	node->drop();
}

TEST(SceneNode, CloneMembersCopiesChildrenAndAnimatorsButNotGameFields)
{
	TestNode* source = new TestNode("src", 3, vector3df(1, 2, 3));
	TestNode* child = new TestNode(source, nullptr, "kid");
	child->drop();
	TestAnimator* anim = new TestAnimator();
	source->addAnimator(anim);
	anim->drop();
	source->setRenderingLayer(5);
	source->setCameraOffset(2.f);
	int owner = 0;
	source->setGameData(&owner);

	// The copy has no parent, so the caller owns it and drops it below.
	scene::ISceneNode* copy = source->clone();
	EXPECT_STREQ(copy->getName(), "src");
	EXPECT_EQ(copy->getID(), 3);
	EXPECT_EQ(copy->getPosition(), vector3df(1, 2, 3));
	ASSERT_EQ(copy->getChildren().getSize(), 1u);
	EXPECT_STREQ((*copy->getChildren().begin())->getName(), "kid");
	EXPECT_EQ(copy->getAnimators().getSize(), 1u);
	// The source had layer 5, offset 2 and game data set, but the copy has the defaults. Code that
	// needs these on a clone must set them again.
	EXPECT_EQ(copy->getRenderingLayer(), 0);
	EXPECT_EQ(copy->getCameraOffset(), 0.f);
	EXPECT_EQ(copy->getGameData(), nullptr);
	copy->drop();
	source->drop();
}

TEST(NodeAnimator, BaseAnswersAndTimelineForwarding)
{
	// Gives fixed answers that differ from those without a controller, such as index 4 for any
	// name against -1, so a forwarded call is easy to tell apart.
	class Timeline : public scene::ITimelineController
	{
	public:
		bool setAnimationClip(zov::s32 index) override { return index == 2; }
		bool setAnimationClip(const zov::c8* name) override { return std::string(name) == "run"; }
		zov::s32 getAnimationClipIndex(const zov::c8*) override { return 4; }
	};

	TestAnimator* anim = new TestAnimator();
	// The qualified name switches off virtual dispatch, so the base class answers even where the
	// test animator overrides it.
	EXPECT_EQ(anim->scene::ISceneNodeAnimator::getType(), scene::ESNAT_UNKNOWN);
	EXPECT_EQ(anim->getLength(), 0u);
	// Without a controller there is no clip.
	EXPECT_FALSE(anim->setAnimationClip(2));
	EXPECT_EQ(anim->getAnimationClipIndex("run"), -1);

	Timeline* timeline = new Timeline();
	anim->setTimelineCtrl(timeline);
	EXPECT_EQ(timeline->getReferenceCount(), 2);
	anim->setTimelineCtrl(timeline); // the same controller again stays alive
	EXPECT_EQ(timeline->getReferenceCount(), 2);
	EXPECT_TRUE(anim->setAnimationClip(2));
	EXPECT_TRUE(anim->setAnimationClip("run"));
	EXPECT_EQ(anim->getAnimationClipIndex("x"), 4);

	// Passing null detaches the controller and gives back its reference, leaving only the test's.
	anim->setTimelineCtrl(nullptr);
	EXPECT_EQ(anim->getTimelineCtrl(), nullptr);
	EXPECT_EQ(timeline->getReferenceCount(), 1);
	timeline->drop();
	anim->drop();
}

TEST(NodeList, IteratorsStepAndStopAtTheEnds)
{
	zov::core::list<int> list;
	for (int i = 0; i < 4; ++i)
		list.push_back(i);
	auto it = list.begin();
	it += 2;
	EXPECT_EQ(*it, 2);
	it -= 1;
	EXPECT_EQ(*it, 1);
	// Ten steps over four elements stop at the end, and stepping back past the front gives end()
	// as well, so a result must be compared with end() before it is read.
	EXPECT_TRUE(list.begin() + 10 == list.end());
	EXPECT_TRUE(list.getLast() - 10 == list.end());
	// The iterator stands on 1, so erasing answers the element after it, 2. The old iterator must
	// not be used again; 0, 2 and 3 remain and sum to 5.
	auto next = list.erase(it);
	EXPECT_EQ(*next, 2);
	EXPECT_EQ(list.getSize(), 3u);
	int sum = 0;
	for (int v : list)
		sum += v;
	EXPECT_EQ(sum, 5);
}
