/*
 * Checks the small geometry types with numbers that can be worked out by hand. Most cases come in
 * pairs, one just inside a rule and one outside it, so that limits, touching edges and segment
 * ends are pinned down. Results are compared exactly where the arithmetic allows it and with a
 * tolerance elsewhere.
 */
#include "zov.h"

#include <gtest/gtest.h>

using zov::f32;
using zov::core::aabbox3df;
using zov::core::line2df;
using zov::core::line3df;
using zov::core::plane3df;
using zov::core::triangle3df;
using zov::core::vector2df;
using zov::core::vector3df;

TEST(MathHelpers, ReciprocalsAndComparisons)
{
	EXPECT_EQ(zov::core::reciprocal(4.f), 0.25f);
	EXPECT_EQ(zov::core::reciprocal_squareroot(16.f), 0.25f);
	// The default tolerance lies between the two differences tried, about 0.0000005 and 0.00001.
	EXPECT_TRUE(zov::core::equals(1.f, 1.0000005f));
	EXPECT_FALSE(zov::core::equals(1.f, 1.00001f));
	EXPECT_EQ(zov::core::clamp(5, 0, 3), 3);
	EXPECT_EQ(zov::core::clamp(-5, 0, 3), 0);
	EXPECT_TRUE(zov::core::iszero(-3, 3));
	EXPECT_FALSE(zov::core::iszero(-4, 3));
	EXPECT_NEAR(180.f * zov::core::DEGTORAD, zov::core::PI, 1e-6f);
}

TEST(Vector3d, NormalizeLeavesZeroAlone)
{
	vector3df zero;
	zero.normalize();
	EXPECT_EQ(zero, vector3df(0, 0, 0));
	// The length is 5, giving 3 / 5 and 4 / 5. The zero vector above has no length to divide by
	// and must stay as it is.
	vector3df v(3, 0, 4);
	v.normalize();
	EXPECT_FLOAT_EQ(v.X, 0.6f);
	EXPECT_FLOAT_EQ(v.Z, 0.8f);
	EXPECT_EQ(vector3df(1, 0, 0).crossProduct(vector3df(0, 1, 0)), vector3df(0, 0, 1));
	vector3df r(1, 0, 0);
	r.rotateXYBy(90);
	EXPECT_TRUE(r.equals(vector3df(0, 1, 0)));
}

TEST(Aabbox3d, DefaultResetAndInternalPoints)
{
	aabbox3df box;
	EXPECT_EQ(box.MinEdge, vector3df(-1, -1, -1));
	EXPECT_EQ(box.MaxEdge, vector3df(1, 1, 1));

	// Nothing marks a box as empty: a box at the origin keeps the origin.
	box.reset(0, 0, 0);
	box.addInternalPoint(2, 3, 4);
	EXPECT_EQ(box.MinEdge, vector3df(0, 0, 0));
	EXPECT_EQ(box.MaxEdge, vector3df(2, 3, 4));
	// Only the lower X and the upper Y grow, since z 1 already lies between 0 and 4.
	box.addInternalPoint(-1, 5, 1);
	EXPECT_EQ(box.MinEdge, vector3df(-1, 0, 0));
	EXPECT_EQ(box.MaxEdge, vector3df(2, 5, 4));

	// A point on the boundary counts as inside for the first test but not for the strict one.
	EXPECT_TRUE(box.isPointInside(vector3df(2, 5, 4)));
	EXPECT_FALSE(box.isPointTotalInside(vector3df(2, 5, 4)));
	EXPECT_EQ(box.getCenter(), vector3df(0.5f, 2.5f, 2));
	EXPECT_EQ(box.getExtent(), vector3df(3, 5, 4));

	// The two boxes share just the corner (2, 5, 4), and touching counts as intersecting. Moving
	// the other box to X 2.1 opens a gap.
	EXPECT_TRUE(box.intersectsWithBox(aabbox3df(2, 5, 4, 9, 9, 9)));
	EXPECT_FALSE(box.intersectsWithBox(aabbox3df(2.1f, 0, 0, 9, 9, 9)));
	EXPECT_TRUE(box.intersectsWithLine(line3df(-5, 1, 1, 5, 1, 1)));
	EXPECT_FALSE(box.intersectsWithLine(line3df(-5, 9, 1, 5, 9, 1)));
}

TEST(Aabbox3d, EdgeOrder)
{
	const aabbox3df box(0, 10, 20, 1, 11, 21);
	vector3df e[8];
	box.getEdges(e);
	// The index works as three bits: 4 picks the upper X, 2 the upper Z and 1 the upper Y. Each
	// axis has its own range of values, so swapped axes would show.
	const vector3df expected[8] = {{0, 10, 20}, {0, 11, 20}, {0, 10, 21}, {0, 11, 21},
	                               {1, 10, 20}, {1, 11, 20}, {1, 10, 21}, {1, 11, 21}};
	for (int i = 0; i < 8; ++i)
		EXPECT_EQ(e[i], expected[i]) << i;
}

TEST(Plane3d, DefaultAndClassification)
{
	const plane3df def;
	EXPECT_EQ(def.Normal, vector3df(0, 1, 0));
	EXPECT_EQ(def.D, 0.f);
	// Minus zero compares equal to zero, so the sign needs a check of its own.
	EXPECT_TRUE(std::signbit(def.D));

	const plane3df p(vector3df(0, 2, 0), vector3df(0, 1, 0));
	EXPECT_EQ(p.classifyPointRelation(vector3df(5, 3, 1)), zov::core::ISREL3D_FRONT);
	EXPECT_EQ(p.classifyPointRelation(vector3df(5, 1, 1)), zov::core::ISREL3D_BACK);
	EXPECT_EQ(p.classifyPointRelation(vector3df(5, 2, 1)), zov::core::ISREL3D_PLANAR);

	vector3df hit;
	ASSERT_TRUE(p.getIntersectionWithLimitedLine(vector3df(1, 0, 1), vector3df(1, 4, 1), hit));
	EXPECT_EQ(hit, vector3df(1, 2, 1));
	// The segment runs from y 3 to 4 and never reaches the plane at y 2, although the line through
	// it would.
	EXPECT_FALSE(p.getIntersectionWithLimitedLine(vector3df(1, 3, 1), vector3df(1, 4, 1), hit));

	const plane3df q(vector3df(1, 0, 0), vector3df(1, 0, 0));
	const plane3df r(vector3df(0, 0, 3), vector3df(0, 0, 1));
	// The planes are x = 1, y = 2 and z = 3, so their common point can be read off directly.
	ASSERT_TRUE(p.getIntersectionWithPlanes(q, r, hit));
	EXPECT_TRUE(hit.equals(vector3df(1, 2, 3)));
}

TEST(Triangle3d, InsideAndLineHits)
{
	// The long side is x + z = 4. The point (1, 1) adds up to 2 and is inside, while (3, 3) adds
	// up to 6 and is outside.
	const triangle3df t(vector3df(0, 0, 0), vector3df(0, 0, 4), vector3df(4, 0, 0));
	EXPECT_TRUE(t.isPointInside(vector3df(1, 0, 1)));
	EXPECT_TRUE(t.isPointInsideFast(vector3df(1, 0, 1)));
	EXPECT_FALSE(t.isPointInside(vector3df(3, 0, 3)));
	EXPECT_FALSE(t.isPointInsideFast(vector3df(3, 0, 3)));

	vector3df hit;
	ASSERT_TRUE(t.getIntersectionWithLimitedLine(line3df(1, 5, 1, 1, -5, 1), hit));
	EXPECT_TRUE(hit.equals(vector3df(1, 0, 1)));
	EXPECT_FALSE(t.getIntersectionWithLimitedLine(line3df(3, 5, 3, 3, -5, 3), hit));
	// The normal is not of unit length: 4 * 4 = 16 is twice the triangle's area.
	EXPECT_TRUE(t.getNormal().equals(vector3df(0, 16, 0)));
	EXPECT_TRUE(t.closestPointOnTriangle(vector3df(-1, 0, 2)).equals(vector3df(0, 0, 2)));
}

TEST(Line2d, IntersectionCases)
{
	vector2df out;
	ASSERT_TRUE(line2df(0, 0, 4, 4).intersectWith(line2df(0, 4, 4, 0), out));
	EXPECT_EQ(out, vector2df(2, 2));
	EXPECT_FALSE(line2df(0, 0, 1, 1).intersectWith(line2df(0, 4, 4, 0), out)); // would meet past the end
	EXPECT_FALSE(line2df(0, 0, 4, 0).intersectWith(line2df(0, 1, 4, 1), out)); // parallel
	// The segments share X from 2 to 4, and the point reported is an end of that stretch.
	ASSERT_TRUE(line2df(0, 0, 4, 0).intersectWith(line2df(2, 0, 6, 0), out));  // overlapping
	EXPECT_EQ(out, vector2df(4, 0));
	// The foot of the perpendicular would be at X 6, beyond the segment, so the nearer end is the
	// answer.
	EXPECT_EQ(line2df(0, 0, 4, 0).getClosestPoint(vector2df(6, 3)), vector2df(4, 0));
}
