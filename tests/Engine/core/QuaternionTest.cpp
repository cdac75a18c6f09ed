/*
 * Compares quaternion results with references that don't depend on the code under test:
 * hand-worked values, the half-angle Euler formula in double precision, and the matrix built from
 * the same angles. A default-constructed quaternion serves as the identity rotation in the slerp
 * test. Float results are compared with a tolerance, except where an exact value is the point of
 * the test.
 */
#include "zov.h"

#include <gtest/gtest.h>

#include <cstring>

using zov::f32;
using zov::u32;
using zov::core::matrix4;
using zov::core::quaternion;
using zov::core::vector3df;

TEST(Quaternion, SetZeroAnglesIsIdentity)
{
	// Starts from non-zero components, so a component that set() failed to write would show.
	quaternion q(1.f, 2.f, 3.f, 4.f);
	q.set(0.f, 0.f, 0.f);
	EXPECT_EQ(q.X, 0.f);
	EXPECT_EQ(q.Y, 0.f);
	EXPECT_EQ(q.Z, 0.f);
	EXPECT_EQ(q.W, 1.f);
}

TEST(Quaternion, NormalizeLeavesExactUnitBitForBit)
{
	// 0.6^2 + 0.8^2 is not exactly 1 in floats, but 0.5^2 * 4 is.
	quaternion unit(0.5f, 0.5f, -0.5f, 0.5f);
	const quaternion before = unit;
	unit.normalize();
	// The squared length is exactly 4 * 0.25 = 1. A byte comparison catches even a last-bit change
	// that a tolerance would hide.
	EXPECT_EQ(std::memcmp(&unit, &before, sizeof(quaternion)), 0);

	quaternion q(0.f, 0.f, 3.f, 4.f);
	q.normalize();
	EXPECT_FLOAT_EQ(q.Z, 0.6f);
	EXPECT_FLOAT_EQ(q.W, 0.8f);
}

TEST(Quaternion, EulerFormulaInDoublePrecision)
{
	const f32 x = 0.3f, y = -1.1f, z = 2.5f;
	quaternion q;
	q.set(x, y, z);
	const double sr = std::sin(x * 0.5), cr = std::cos(x * 0.5);
	const double sp = std::sin(y * 0.5), cp = std::cos(y * 0.5);
	const double sy = std::sin(z * 0.5), cy = std::cos(z * 0.5);
	EXPECT_NEAR(q.X, sr * cp * cy - cr * sp * sy, 1e-6);
	EXPECT_NEAR(q.Y, cr * sp * cy + sr * cp * sy, 1e-6);
	EXPECT_NEAR(q.Z, cr * cp * sy - sr * sp * cy, 1e-6);
	EXPECT_NEAR(q.W, cr * cp * cy + sr * sp * sy, 1e-6);
}

TEST(Quaternion, MatrixMatchesEulerRotationAndConvertsBack)
{
	const vector3df angles[] = {{0.3f, -1.1f, 2.5f}, {1.f, 0.2f, -0.4f}, {0.f, 0.f, 1.57f}};
	for (const vector3df& a : angles)
	{
		const quaternion q(a.X, a.Y, a.Z);
		matrix4 fromQ = q.getMatrix();
		EXPECT_FALSE(fromQ.getDefinitelyIdentityMatrix());
		matrix4 fromEuler;
		fromEuler.setRotationRadians(a);
		EXPECT_TRUE(fromQ.equals(fromEuler, 1e-5f));

		vector3df euler;
		q.toEuler(euler);
		// Different angle triples can describe the same rotation, so the angles are judged by the
		// quaternion they rebuild.
		EXPECT_TRUE(quaternion(euler.X, euler.Y, euler.Z).equals(q, 1e-5f));

		const quaternion fromMatrix(fromQ);
		// q and -q are the same rotation, and a matrix can't tell which sign it came from, so
		// either is accepted.
		EXPECT_TRUE(fromMatrix.equals(q, 1e-5f) || fromMatrix.equals(q * -1.f, 1e-5f));
	}
}

TEST(Quaternion, ProductAppliesLeftOperandFirst)
{
	quaternion aboutY;
	aboutY.fromAngleAxis(zov::core::HALF_PI, vector3df(0, 1, 0));
	quaternion aboutZ;
	aboutZ.fromAngleAxis(zov::core::HALF_PI, vector3df(0, 0, 1));

	// X turned about Y goes to -Z, which stays put about Z.
	const vector3df v = (aboutY * aboutZ) * vector3df(1, 0, 0);
	EXPECT_TRUE(v.equals(vector3df(0, 0, -1)));
	// X turned about Z goes to Y, which stays put about Y.
	const vector3df w = (aboutZ * aboutY) * vector3df(1, 0, 0);
	EXPECT_TRUE(w.equals(vector3df(0, 1, 0)));

	// The matrix and the vector rotation agree.
	vector3df m(1, 0, 0);
	(aboutY * aboutZ).getMatrix().transformVect(m);
	EXPECT_TRUE(m.equals(v));
}

TEST(Quaternion, SlerpEndsAndMiddle)
{
	quaternion a;
	quaternion b;
	b.fromAngleAxis(zov::core::HALF_PI, vector3df(0, 0, 1));
	quaternion r;
	EXPECT_TRUE(r.slerp(a, b, 0.f).equals(a));
	EXPECT_TRUE(r.slerp(a, b, 1.f).equals(b));
	quaternion half;
	half.fromAngleAxis(zov::core::HALF_PI / 2, vector3df(0, 0, 1));
	// Halfway through a 90 degree turn about Z is a 45 degree turn about Z.
	EXPECT_TRUE(r.slerp(a, b, 0.5f).equals(half));
}
