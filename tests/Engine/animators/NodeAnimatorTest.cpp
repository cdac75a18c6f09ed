// The five ready-made animators driven by explicit engine times, and their
// attribute round trips.
#include "FakeTexture.h"
#include "NullScene.h"
#include "io/IAttributes.h"
#include "scene/CSceneNodeAnimatorDelete.h"
#include "scene/CSceneNodeAnimatorFlyCircle.h"
#include "scene/CSceneNodeAnimatorFlyStraight.h"
#include "scene/CSceneNodeAnimatorRotation.h"
#include "scene/CSceneNodeAnimatorTexture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zov;
using core::vector3df;

namespace
{
// A node with one material, so the texture animator has somewhere to write.
class MaterialNode : public scene::ISceneNode
{
public:
	void render(void*) override {}
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	// Only index 0 exists, in step with the count of one below. Other indices give null.
	video::SMaterial* getMaterial(u32 i) override { return i == 0 ? &Material : nullptr; }
	u32 getMaterialCount() const override { return 1; }

	video::SMaterial Material;
	core::aabbox3df Box;
};

class NodeAnimatorTest : public ::testing::Test
{
protected:
	// The caller owns the returned set and must drop it.
	io::IAttributes* attributes() { return s.fs->createEmptyAttributes(s.driver); }

	test::NullScene s;
	MaterialNode* node = new MaterialNode();

	// Releases the creating reference while the scene s, a member destroyed after this body, still
	// exists.
	~NodeAnimatorTest() override { node->drop(); }
};

// Compares each component within 0.001, since positions computed in floats seldom match exactly.
void expectNear(const vector3df& got, const vector3df& want)
{
	EXPECT_NEAR(got.X, want.X, 1e-3f);
	EXPECT_NEAR(got.Y, want.Y, 1e-3f);
	EXPECT_NEAR(got.Z, want.Z, 1e-3f);
}
} // namespace

TEST_F(NodeAnimatorTest, FlyCircleRunsRoundItsAxis)
{
	const f32 quarter = core::PI / 2.f;
	// The speed is in radians per millisecond: a quarter turn of 1.5708 at 0.001 takes about 1571
	// ms.
	scene::CSceneNodeAnimatorFlyCircle circle(1000, vector3df(1, 2, 3), 10.f, 0.001f, vector3df(0, 1, 0));
	circle.animateNode(node, 1000);
	const vector3df first = node->getPosition();
	EXPECT_NEAR(first.getDistanceFrom(vector3df(1, 2, 3)), 10.f, 1e-3f);
	// The axis is y, so the node stays at the centre's height.
	EXPECT_FLOAT_EQ(first.Y, 2.f);
	circle.animateNode(node, 1000 + static_cast<u32>(std::lround(quarter * 1000.f)));
	const vector3df second = node->getPosition();
	EXPECT_NEAR(second.getDistanceFrom(vector3df(1, 2, 3)), 10.f, 1e-3f);
	// Radii a quarter turn apart are perpendicular, so their dot product is zero. Rounding the
	// time to 1571 ms turns the node about 0.0002 radians too far, which gives roughly 0.02 at
	// radius 10 and stays inside the tolerance.
	EXPECT_NEAR((first - vector3df(1, 2, 3)).dotProduct(second - vector3df(1, 2, 3)), 0.f, 0.1f);

	// Read back with a zero direction: about y, and from time 0.
	io::IAttributes* a = attributes();
	circle.serializeAttributes(a);
	a->setAttribute("Direction", vector3df(0, 0, 0));
	// Each constructor value differs from those of the first circle, so the match below has to
	// come from the attributes. Time 0 here must give what the first circle gave at its start time
	// of 1000.
	scene::CSceneNodeAnimatorFlyCircle read(5000, vector3df(), 1.f, 1.f, vector3df(1, 0, 0));
	read.deserializeAttributes(a);
	a->drop();
	read.animateNode(node, 0);
	expectNear(node->getPosition(), first);
	for (u32 t : {300u, 1700u, 4000u})
	{
		read.animateNode(node, t);
		EXPECT_FLOAT_EQ(node->getPosition().Y, 2.f) << t;
		EXPECT_NEAR(node->getPosition().getDistanceFrom(vector3df(1, 2, 3)), 10.f, 1e-3f) << t;
	}
}

TEST_F(NodeAnimatorTest, FlyStraightStopsOrLoops)
{
	struct Case
	{
		u32 timeForWay;
		bool loop;
		u32 time;
		// With looping, 1500 ms leaves 500 of the second round, hence x = 50, and exactly 2000 is
		// back at the start. Without it, times past the end stay at x = 100.
		vector3df want;
	} cases[] = {
	    {1000, false, 100, {10, 0, 0}},
	    {1000, false, 500, {50, 0, 0}},
	    {1000, false, 1000, {100, 0, 0}},
	    {1000, false, 5000, {100, 0, 0}},
	    {1000, true, 1500, {50, 0, 0}},
	    {1000, true, 2000, {0, 0, 0}},
	    // A way of no time: at the end at once, never a division by zero.
	    {0, true, 700, {100, 0, 0}},
	    {0, false, 0, {100, 0, 0}},
	};
	for (const Case& c : cases)
	{
		// A new animator for each row, started at time 0, keeps the rows independent of their
		// order.
		scene::CSceneNodeAnimatorFlyStraight a(vector3df(0, 0, 0), vector3df(100, 0, 0), c.timeForWay, c.loop,
		                                       0);
		a.animateNode(node, c.time);
		expectNear(node->getPosition(), c.want);
	}
}

TEST_F(NodeAnimatorTest, RotationAddsItsStepPerTenMillisecondsOnce)
{
	scene::CSceneNodeAnimatorRotation a(100, core::quaternion(0.01f, 0, 0, 0));
	a.animateNode(node, 200);
	EXPECT_NE(node->getRotation().X, 0.f);
	const core::quaternion after = node->getRotation();
	// The same time again means no time has passed, so the rotation must stay exactly equal, not
	// just close.
	a.animateNode(node, 200);
	EXPECT_EQ(node->getRotation().X, after.X);
	EXPECT_EQ(node->getRotation().W, after.W);
}

TEST_F(NodeAnimatorTest, TextureAnimatorCyclesAndStopsOnTheLast)
{
	// Each texture starts with one reference, held by this test. The counts further down build on
	// that.
	test::FakeTexture* t[3] = {new test::FakeTexture("a"), new test::FakeTexture("b"),
	                           new test::FakeTexture("c")};
	core::array<video::ITexture*> list;
	for (auto* x : t)
		list.push_back(x);
	{
		// The animators live in an inner scope so that their destructors release the textures
		// before the final count.
		scene::CSceneNodeAnimatorTexture once(list, 100, false, 1000);
		scene::CSceneNodeAnimatorTexture looping(list, 100, true, 1000);
		// Frames last 100 ms from 1000 on: 1299 is still index 2, and 1300 would be index 3. The
		// animator that runs once stays on 2, the looping one wraps to 0, and at 1450 index 4
		// wraps to 1.
		struct Case
		{
			scene::CSceneNodeAnimatorTexture* a;
			u32 time;
			int want;
		} cases[] = {{&once, 1000, 0}, {&once, 1150, 1},    {&once, 1299, 2},   {&once, 1300, 2},
		             {&once, 9999, 2}, {&looping, 1300, 0}, {&looping, 1450, 1}};
		for (const Case& c : cases)
		{
			c.a->animateNode(node, c.time);
			EXPECT_EQ(node->Material.getTexture(0), t[c.want]) << c.time;
		}
		// One reference from the test and one from each of the two animators. The last row left
		// t[1] on the node, so the material plays no part in this count.
		EXPECT_EQ(t[0]->getReferenceCount(), 3);

		// No time per frame: the list stands still instead of dividing by zero.
		scene::CSceneNodeAnimatorTexture still(list, 0, true, 0);
		still.animateNode(node, 12345);
		EXPECT_EQ(node->Material.getTexture(0), t[0]);

		// An empty list leaves the node's texture alone.
		scene::CSceneNodeAnimatorTexture empty(core::array<video::ITexture*>(), 100, true, 0);
		// Runs after the still animator, whose t[0] is what must remain on the material.
		empty.animateNode(node, 500);
		EXPECT_EQ(node->Material.getTexture(0), t[0]);

		// The editor gets one spare entry; reading replaces the list.
		io::IAttributes* a = attributes();
		io::SAttributeReadWriteOptions editor;
		editor.Flags = io::EARWF_FOR_EDITOR;
		once.serializeAttributes(a, &editor);
		EXPECT_TRUE(a->existsAttribute("Texture4"));
		EXPECT_EQ(a->getAttributeAsTexture("Texture4"), nullptr);
		// A null entry in the middle is passed over without ending the read, so t[0] and t[2]
		// remain.
		a->setAttribute("Texture2", static_cast<video::ITexture*>(nullptr));
		looping.deserializeAttributes(a);
		// A second read shows that the list is replaced: appending would give four entries instead
		// of two.
		looping.deserializeAttributes(a);
		a->drop();
		ASSERT_EQ(looping.getTextures().size(), 2u);
		EXPECT_EQ(looping.getTextures()[0], t[0]);
		EXPECT_EQ(looping.getTextures()[1], t[2]);
	}
	// Takes the last texture off the material before the counts are checked and the textures are
	// released.
	node->Material.setTexture(0, nullptr);
	for (auto* x : t)
	{
		// A count of one shows that the animators gave back each reference, including those to
		// textures replaced by the two reads.
		EXPECT_EQ(x->getReferenceCount(), 1);
		x->drop();
	}
}

TEST_F(NodeAnimatorTest, DeletionWaitsForItsTimeAndSparesEditorScenes)
{
	for (bool editor : {false, true})
	{
		scene::ISceneNode* victim = s.smgr->addEmptySceneNode();
		s.smgr->getParameters()->setAttribute("ZOV_Editor", editor);
		scene::CSceneNodeAnimatorDelete a(s.smgr, 1000);
		// Exactly at the set time the node must still be there; only a later time deletes it.
		a.animateNode(victim, 1000);
		// The children are counted after drawing in both steps, so a removal put off until the
		// frame is drawn is seen too.
		s.smgr->drawAll();
		ASSERT_EQ(s.smgr->getRootSceneNode()->getChildren().size(), 1u);
		a.animateNode(victim, 1001);
		s.smgr->drawAll();
		EXPECT_EQ(s.smgr->getRootSceneNode()->getChildren().size(), editor ? 1u : 0u) << editor;
		// Clears the node that survives in the editor round, so no child outlasts its round.
		s.smgr->getRootSceneNode()->removeAll();
	}
}
