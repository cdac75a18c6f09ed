// The follow-spline animator: positions along the closed spline and its point
// attributes with and without the editor's spare entry.
#include "NullScene.h"
#include "io/IAttributes.h"
#include "scene/CEmptySceneNode.h"
#include "scene/CSceneNodeAnimatorFollowSpline.h"

#include <gtest/gtest.h>

using namespace zov;
using core::vector3df;

namespace
{
// Copies a braced list into the engine's own array so a test can write its spline points inline.
// An empty list gives an empty array, which the no-points case relies on.
core::array<vector3df> points(std::initializer_list<vector3df> list)
{
	core::array<vector3df> out;
	for (const vector3df& p : list)
		out.push_back(p);
	return out;
}

class FollowSplineTest : public ::testing::Test
{
protected:
	// Gives up the reference that came with new. Animators are locals of the test bodies, so they
	// are gone before this runs, while the scene s is still alive.
	~FollowSplineTest() override { node->drop(); }

	// Animates the shared node and reads the result back. The node keeps its position between
	// calls, so an animator that does nothing shows the position left by the call before.
	vector3df at(scene::ISceneNodeAnimator& a, u32 time)
	{
		a.animateNode(node, time);
		return node->getPosition();
	}

	test::NullScene s;
	scene::ISceneNode* node = new scene::CEmptySceneNode(-1);
};
} // namespace

TEST_F(FollowSplineTest, SquareRunsThroughItsCornersAndClosesTheLoop)
{
	// At speed 1 each leg takes 1000 ms, so the four corners make a loop of 4000 ms.
	scene::CSceneNodeAnimatorFollowSpline a(0, points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}), 1.f,
	                                        0.5f);
	struct Case
	{
		u32 time;
		// The curve bows outwards between corners. Halfway along the first leg the tangents are
		// 0.5 * (10, -10) and 0.5 * (10, 10), weighted 0.125 and -0.125, so y is -0.625 - 0.625 =
		// -1.25. The last two rows lie one whole loop after times 0 and 1000.
		vector3df want;
	} cases[] = {{0, {0, 0, 0}},      {500, {5, -1.25f, 0}}, {1000, {10, 0, 0}},
	             {2000, {10, 10, 0}}, {4000, {0, 0, 0}},     {5000, {10, 0, 0}}};
	for (const Case& c : cases)
	{
		const vector3df p = at(a, c.time);
		EXPECT_NEAR(p.X, c.want.X, 1e-4f) << c.time;
		EXPECT_NEAR(p.Y, c.want.Y, 1e-4f) << c.time;
		EXPECT_NEAR(p.Z, c.want.Z, 1e-4f) << c.time;
	}
}

TEST_F(FollowSplineTest, FewPointsAndExtremeTimes)
{
	// A start away from the origin tells "left alone" apart from "moved to zero".
	node->setPosition(vector3df(7, 7, 7));
	scene::CSceneNodeAnimatorFollowSpline none(0, points({}), 1.f, 0.5f);
	EXPECT_EQ(at(none, 500), vector3df(7, 7, 7));
	scene::CSceneNodeAnimatorFollowSpline one(0, points({{1, 2, 3}}), 1.f, 0.5f);
	EXPECT_EQ(at(one, 500), vector3df(1, 2, 3));

	// Two points alternate, each leg taking 1000 / speed ms.
	scene::CSceneNodeAnimatorFollowSpline two(0, points({{0, 0, 0}, {4, 0, 0}}), 2.f, 0.5f);
	EXPECT_NEAR(at(two, 500).X, 4.f, 1e-5f);
	EXPECT_NEAR(at(two, 1000).X, 0.f, 1e-5f);

	// A time before the start wraps far into the loop; a huge speed runs past
	// the integer range; neither leaves the curve's neighbourhood.
	scene::CSceneNodeAnimatorFollowSpline early(1000, points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), 1.f,
	                                            0.5f);
	// 999 ms at this speed is about 3e30 legs, far more than a 32-bit index can count.
	scene::CSceneNodeAnimatorFollowSpline fast(0, points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), 3e30f, 0.5f);
	for (scene::ISceneNodeAnimator* a :
	     {static_cast<scene::ISceneNodeAnimator*>(&early), static_cast<scene::ISceneNodeAnimator*>(&fast)})
	{
		const vector3df p = at(*a, 999);
		// The margin of 5 round the corners allows for the bow of the curve. A NaN fails as well,
		// because every comparison with it is false.
		EXPECT_TRUE(p.X > -5 && p.X < 15 && p.Y > -5 && p.Y < 15) << p.X << " " << p.Y;
	}
}

TEST_F(FollowSplineTest, PointAttributesRoundTrip)
{
	scene::CSceneNodeAnimatorFollowSpline a(0, points({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}), 2.f, 0.25f);
	io::SAttributeReadWriteOptions editor;
	editor.Flags = io::EARWF_FOR_EDITOR;

	// The editor row writes a fourth, spare point but reads back three, so the spare must not turn
	// into a real point.
	struct Case
	{
		io::SAttributeReadWriteOptions* options;
		bool dropPoint3;
		u32 written;
		u32 read;
	} cases[] = {{nullptr, false, 3, 3}, {&editor, false, 4, 3}, {nullptr, true, 3, 2}};
	for (const Case& c : cases)
	{
		io::IAttributes* attr = s.fs->createEmptyAttributes(s.driver);
		a.serializeAttributes(attr, c.options);
		u32 written = 0;
		// Counts the unbroken run of names from Point1 up and stops at the first one missing.
		while (attr->existsAttribute(("Point" + std::to_string(written + 1)).c_str()))
			++written;
		EXPECT_EQ(written, c.written);
		if (c.dropPoint3)
		{
			// Numbers 1, 2 and 4: reading stops at the gap.
			attr->setAttribute("Point3", vector3df(0, 0, 0));
			io::IAttributes* gap = s.fs->createEmptyAttributes(s.driver);
			gap->addFloat("Speed", 2.f);
			gap->addFloat("Tightness", 0.25f);
			gap->addVector3d("Point1", {1, 0, 0});
			gap->addVector3d("Point2", {2, 0, 0});
			gap->addVector3d("Point4", {4, 0, 0});
			// The old set is released before its pointer is overwritten. The drop after reading
			// then releases whichever set is current.
			attr->drop();
			attr = gap;
		}
		// Starts with one unlike point and zero speed and tightness, so matching values can only
		// come from the attributes.
		scene::CSceneNodeAnimatorFollowSpline b(0, points({{9, 9, 9}}), 0.f, 0.f);
		b.deserializeAttributes(attr, c.options);
		attr->drop();
		// Stops the test on a wrong count, since the next line indexes the second point.
		ASSERT_EQ(b.getPoints().size(), c.read);
		EXPECT_EQ(b.getPoints()[1], vector3df(2, 0, 0));
		EXPECT_EQ(b.getSpeed(), 2.f);
		EXPECT_EQ(b.getTightness(), 0.25f);
	}

	// Two trailing zero points go, but never below two points.
	io::IAttributes* attr = s.fs->createEmptyAttributes(s.driver);
	for (int i = 1; i <= 4; ++i)
		attr->addVector3d(("Point" + std::to_string(i)).c_str(), i <= 2 ? vector3df(1, 1, 1) : vector3df());
	scene::CSceneNodeAnimatorFollowSpline c(0, points({}), 1.f, 1.f);
	c.deserializeAttributes(attr, &editor);
	attr->drop();
	EXPECT_EQ(c.getPoints().size(), 2u);
}
