/*
 * Tests the 4x4 matrix: products, inverses, construction modes, point transforms and camera
 * projections. Besides its 16 floats a matrix carries a flag saying it is definitely the identity,
 * and products and inverses take a shortcut on that flag without looking at the values. Code that
 * edits elements therefore has to keep the flag in step. Element 4 * c + row belongs to column c,
 * a translation sits in elements 12 to 14, and in a product the right-hand factor acts first.
 */
#include "zov.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

using zov::f32;
using zov::u32;
using zov::core::matrix4;
using zov::core::vector3df;

namespace
{
matrix4 fromValues(std::initializer_list<f32> values)
{
	matrix4 m(matrix4::EM4CONST_NOTHING);
	u32 i = 0;
	for (f32 v : values)
		m[i++] = v;
	return m;
}

// The last three diagonal elements are 1, so the determinant equals d0 and the inverse tests can
// place it on either side of the limit.
matrix4 diagonal(f32 d0)
{
	matrix4 m(matrix4::EM4CONST_NOTHING);
	m[0] = d0;
	m[5] = m[10] = m[15] = 1.f;
	return m;
}

// Stricter than comparing floats: the bytes tell 0 from -0, and the identity flags must agree as
// well.
bool sameBits(const matrix4& a, const matrix4& b)
{
	return std::memcmp(a.pointer(), b.pointer(), 16 * sizeof(f32)) == 0 &&
	       a.getDefinitelyIdentityMatrix() == b.getDefinitelyIdentityMatrix();
}

matrix4 randomMatrix(std::mt19937& rng)
{
	std::uniform_real_distribution<f32> d(-2.f, 2.f);
	matrix4 m(matrix4::EM4CONST_NOTHING);
	for (u32 i = 0; i < 16; ++i)
		m[i] = d(rng);
	return m;
}
} // namespace

TEST(Matrix, ProductFollowsTheElementRule)
{
	const matrix4 a = fromValues({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
	const matrix4 b = fromValues({17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32});
	const matrix4 r = a * b;
	// Element 0, for example, is 1 * 17 + 5 * 18 + 9 * 19 + 13 * 20 = 538. The sums are small
	// whole numbers that floats hold exactly, so equality can be demanded.
	for (u32 c = 0; c < 4; ++c)
		for (u32 row = 0; row < 4; ++row)
			EXPECT_EQ(r[4 * c + row], a[row] * b[4 * c] + a[4 + row] * b[4 * c + 1] +
			                              a[8 + row] * b[4 * c + 2] + a[12 + row] * b[4 * c + 3]);
	EXPECT_FALSE(r.getDefinitelyIdentityMatrix());

	matrix4 inPlace = a;
	// The left factor is also the target here, so its old elements must not be overwritten while
	// they are still needed.
	inPlace *= b;
	EXPECT_TRUE(sameBits(inPlace, r));
}

TEST(Matrix, ProductTrustsOnlyTheIdentityFlags)
{
	const matrix4 b = fromValues({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1});

	// A flagged identity whose floats were edited afterwards still acts as identity.
	matrix4 flagged;
	// Writing through operator[] leaves the flag set, as the assertion below confirms. Anyone
	// editing elements of an identity matrix has to clear the flag or later products ignore the
	// edit.
	flagged[3] = 9.f;
	flagged[12] = 42.f;
	ASSERT_TRUE(flagged.getDefinitelyIdentityMatrix());
	EXPECT_TRUE(sameBits(flagged * b, b));
	EXPECT_TRUE(sameBits(b * flagged, b));

	// Both flagged: the copy keeps the flag.
	const matrix4 id;
	EXPECT_TRUE((id * id).getDefinitelyIdentityMatrix());

	// Identity values without the flag take the full path and clear it.
	matrix4 unflagged;
	unflagged.setDefinitelyIdentityMatrix(false);
	// The flag decides which path is taken and not the values, so the result is unflagged although
	// one factor equals the identity.
	const matrix4 r = unflagged * b;
	EXPECT_FALSE(r.getDefinitelyIdentityMatrix());
	for (u32 i = 0; i < 16; ++i)
		EXPECT_EQ(r[i], b[i]);
}

TEST(Matrix, InverseFailsAtTheDeterminantLimitAndLeavesTheOutputAlone)
{
	// The output is filled with sevens beforehand, so any write by a failed inversion would show.
	const matrix4 sentinel = fromValues({7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});

	matrix4 out = sentinel;
	// The limit itself already counts as singular. Twice that value is accepted below, where the
	// first element becomes 1 / 0.000002 = 500000.
	EXPECT_FALSE(diagonal(0.000001f).getInverse(out));
	EXPECT_TRUE(sameBits(out, sentinel));

	EXPECT_FALSE(diagonal(0.f).getInverse(out));
	EXPECT_TRUE(sameBits(out, sentinel));

	ASSERT_TRUE(diagonal(0.000002f).getInverse(out));
	EXPECT_FLOAT_EQ(out[0], 500000.f);
	EXPECT_EQ(out[5], 1.f);
	EXPECT_FALSE(out.getDefinitelyIdentityMatrix());

	// A flagged identity copies itself, flag included.
	const matrix4 id;
	ASSERT_TRUE(id.getInverse(out));
	EXPECT_TRUE(out.getDefinitelyIdentityMatrix());

	// Non-finite determinants fail too.
	out = sentinel;
	// Every ordered comparison with NaN is false, so a check that merely asks whether the
	// determinant is too small would let this one through.
	EXPECT_FALSE(diagonal(std::numeric_limits<f32>::quiet_NaN()).getInverse(out));
	EXPECT_TRUE(sameBits(out, sentinel));
}

TEST(Matrix, InverseOfGeneralMatricesMultipliesToIdentity)
{
	std::mt19937 rng(7);
	for (int n = 0; n < 50; ++n)
	{
		const matrix4 m = randomMatrix(rng);
		matrix4 inv(matrix4::EM4CONST_NOTHING);
		// A random matrix may fall under the determinant limit and is then passed over.
		if (!m.getInverse(inv))
			continue;
		const matrix4 p = m * inv;
		// Indices divisible by 5 are the diagonal: 0, 5, 10 and 15. The tolerance is wide because
		// a small determinant makes the inverse large and magnifies rounding errors.
		for (u32 i = 0; i < 16; ++i)
			EXPECT_NEAR(p[i], (i % 5 == 0) ? 1.f : 0.f, 1e-3f) << "matrix " << n << " element " << i;
	}
}

TEST(Matrix, ConstructionModes)
{
	// The matrix is not symmetric and its determinant is 2, so a missing transpose or inversion
	// would change the result.
	const matrix4 src = fromValues({1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 3, 4, 5, 1});

	const matrix4 def;
	EXPECT_TRUE(def.getDefinitelyIdentityMatrix());
	EXPECT_TRUE(def.isIdentity());

	// The source is flagged neither way by this mode: the flag comes out clear, where the copy
	// mode takes it over from the source.
	const matrix4 nothing(src, matrix4::EM4CONST_NOTHING);
	EXPECT_FALSE(nothing.getDefinitelyIdentityMatrix());

	const matrix4 copy(src, matrix4::EM4CONST_COPY);
	EXPECT_TRUE(sameBits(copy, src));
	const matrix4 flaggedCopy(def, matrix4::EM4CONST_COPY);
	EXPECT_TRUE(flaggedCopy.getDefinitelyIdentityMatrix());

	EXPECT_TRUE(matrix4(src, matrix4::EM4CONST_IDENTITY).getDefinitelyIdentityMatrix());

	const matrix4 transposed(src, matrix4::EM4CONST_TRANSPOSED);
	// The 2 in element 1, for example, must move to element 4.
	for (u32 i = 0; i < 4; ++i)
		for (u32 j = 0; j < 4; ++j)
			EXPECT_EQ(transposed[4 * i + j], src[4 * j + i]);

	const matrix4 inverse(src, matrix4::EM4CONST_INVERSE);
	const matrix4 back = src * inverse;
	for (u32 i = 0; i < 16; ++i)
		EXPECT_NEAR(back[i], (i % 5 == 0) ? 1.f : 0.f, 1e-6f);

	const matrix4 invTransposed(src, matrix4::EM4CONST_INVERSE_TRANSPOSED);
	// Compared exactly with the transposed inverse from above, so both modes have to compute the
	// same inverse.
	for (u32 i = 0; i < 4; ++i)
		for (u32 j = 0; j < 4; ++j)
			EXPECT_EQ(invTransposed[4 * i + j], inverse[4 * j + i]);

	// Singular sources give 16 zeros with the flag cleared.
	const matrix4 singular = diagonal(0.f);
	for (auto mode : {matrix4::EM4CONST_INVERSE, matrix4::EM4CONST_INVERSE_TRANSPOSED})
	{
		const matrix4 z(singular, mode);
		EXPECT_FALSE(z.getDefinitelyIdentityMatrix());
		for (u32 i = 0; i < 16; ++i)
			EXPECT_EQ(z[i], 0.f);
	}
}

TEST(Matrix, MakeIdentityAndTransposeFlag)
{
	matrix4 m = fromValues({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
	// Both the floats and the flag have to be restored, which is what the bitwise comparison
	// checks.
	m.makeIdentity();
	EXPECT_TRUE(sameBits(m, matrix4()));

	matrix4 t(matrix4::EM4CONST_NOTHING);
	m.getTransposed(t);
	EXPECT_TRUE(t.getDefinitelyIdentityMatrix());
	EXPECT_TRUE(sameBits(zov::core::IdentityMatrix, matrix4()));
}

TEST(Matrix, TransformsPointsInTheEngineLayout)
{
	matrix4 m;
	// Rotation and translation are set one after the other and each must leave the other's
	// elements alone. A quarter turn about Z takes (1, 0, 0) to (0, 1, 0), and the shift then
	// gives (10, 21, 30).
	m.setRotationDegrees(vector3df(0, 0, 90));
	m.setTranslation(vector3df(10, 20, 30));
	EXPECT_FALSE(m.getDefinitelyIdentityMatrix());

	vector3df p(1, 0, 0);
	m.transformVect(p);
	EXPECT_TRUE(p.equals(vector3df(10, 21, 30)));

	vector3df d(1, 0, 0);
	// Rotates only: the translation of (10, 20, 30) must not enter into a direction.
	m.rotateVect(d);
	EXPECT_TRUE(d.equals(vector3df(0, 1, 0)));
	m.inverseRotateVect(d);
	EXPECT_TRUE(d.equals(vector3df(1, 0, 0)));

	EXPECT_EQ(m.getTranslation(), vector3df(10, 20, 30));
	EXPECT_TRUE(m.getRotationDegrees().equals(vector3df(0, 0, 90), 0.001f));

	// Product order: (A * B) applies B first.
	matrix4 rot;
	rot.setRotationDegrees(vector3df(0, 0, 90));
	matrix4 move;
	// The point moves to (6, 0, 0) first and is then turned to (0, 6, 0). The other order would
	// give (5, 1, 0).
	move.setTranslation(vector3df(5, 0, 0));
	vector3df q(1, 0, 0);
	(rot * move).transformVect(q);
	EXPECT_TRUE(q.equals(vector3df(0, 6, 0)));
}

TEST(Matrix, RotationAnglesRoundTrip)
{
	const vector3df angles[] = {{10, 20, 30}, {350, 5, 90}, {45, 80, 300}, {0, 0, 0}};
	for (const vector3df& a : angles)
	{
		matrix4 m;
		m.setRotationDegrees(a);
		const vector3df back = m.getRotationDegrees();
		matrix4 again;
		// Different angle triples can describe the same rotation, so the matrices are compared and
		// not the angles.
		again.setRotationDegrees(back);
		EXPECT_TRUE(m.equals(again, 1e-5f)) << a.X << " " << a.Y << " " << a.Z;
	}
}

TEST(Matrix, TransformBoxExHoldsAllCorners)
{
	matrix4 m;
	m.setRotationDegrees(vector3df(0, 45, 0));
	m.setTranslation(vector3df(1, 2, 3));
	const zov::core::aabbox3df box(-1, -2, -3, 1, 2, 3);
	zov::core::aabbox3df out = box;
	// Expects the tightest axis-aligned box around the turned one. Along X, for instance, the half
	// width becomes (1 + 3) * cos 45°, about 2.83.
	m.transformBoxEx(out);

	vector3df corners[8];
	box.getEdges(corners);
	zov::core::aabbox3df expected(matrix4().getTranslation());
	bool first = true;
	for (vector3df c : corners)
	{
		m.transformVect(c);
		// No box counts as empty, so the first corner has to replace the starting value. Adding it
		// instead would keep the origin in the result.
		if (first)
			expected.reset(c);
		else
			expected.addInternalPoint(c);
		first = false;
	}
	EXPECT_TRUE(out.MinEdge.equals(expected.MinEdge, 1e-5f));
	EXPECT_TRUE(out.MaxEdge.equals(expected.MaxEdge, 1e-5f));
}

TEST(Matrix, ProjectionAndViewBuilders)
{
	matrix4 ortho;
	ortho.buildProjectionMatrixOrthoLH(480.f, 320.f, 1.f, 101.f);
	EXPECT_FLOAT_EQ(ortho[0], 2.f / 480.f);
	EXPECT_FLOAT_EQ(ortho[5], 2.f / 320.f);
	// Depth is z / 100 - 1 / 100, which takes the near plane at 1 to 0 and the far plane at 101 to
	// 1.
	EXPECT_FLOAT_EQ(ortho[10], 1.f / 100.f);
	EXPECT_FLOAT_EQ(ortho[14], 1.f / -100.f);
	EXPECT_EQ(ortho[15], 1.f);
	EXPECT_FALSE(ortho.getDefinitelyIdentityMatrix());

	matrix4 persp;
	// Half of the 90 degree view angle has a tangent of 1, so element 5 is 1 and element 0 is that
	// divided by the aspect ratio.
	persp.buildProjectionMatrixPerspectiveFovLH(zov::core::HALF_PI, 1.5f, 1.f, 100.f);
	EXPECT_NEAR(persp[5], 1.f, 1e-6f);
	EXPECT_NEAR(persp[0], 1.f / 1.5f, 1e-6f);
	// Copies z into the fourth component, which the depth checks below divide by.
	EXPECT_EQ(persp[11], 1.f);
	// Near plane maps to depth 0, far plane to 1.
	f32 nearPoint[4];
	persp.transformVect(nearPoint, vector3df(0, 0, 1));
	EXPECT_NEAR(nearPoint[2] / nearPoint[3], 0.f, 1e-6f);
	f32 farPoint[4];
	persp.transformVect(farPoint, vector3df(0, 0, 100));
	EXPECT_NEAR(farPoint[2] / farPoint[3], 1.f, 1e-6f);

	matrix4 view;
	// The camera stands 10 units from the origin and looks at it. In the left-handed view what
	// lies ahead has positive z, in the right-handed one below negative z.
	view.buildCameraLookAtMatrixLH(vector3df(0, 0, -10), vector3df(0, 0, 0), vector3df(0, 1, 0));
	vector3df origin(0, 0, 0);
	view.transformVect(origin);
	EXPECT_TRUE(origin.equals(vector3df(0, 0, 10)));

	matrix4 viewRH;
	viewRH.buildCameraLookAtMatrixRH(vector3df(0, 0, 10), vector3df(0, 0, 0), vector3df(0, 1, 0));
	vector3df o2(0, 0, 0);
	viewRH.transformVect(o2);
	EXPECT_TRUE(o2.equals(vector3df(0, 0, -10)));
}

// Both hands share every element but the depth ones, which mirror the depth axis.
TEST(Matrix, RightHandedProjectionsMirrorTheDepthAxis)
{
	// With such uneven values the results are rounded, so the exact comparisons hold only while
	// the builders evaluate their formulas in the same order as written here. A rearranged but
	// equal formula could differ in the last bit.
	const f32 n = 0.3f;
	const f32 f = 77.7f;
	matrix4 lh;
	matrix4 rh;
	lh.buildProjectionMatrixOrthoLH(480.f, 320.f, n, f);
	rh.buildProjectionMatrixOrthoRH(480.f, 320.f, n, f);
	EXPECT_EQ(lh[10], 1.f / (f - n));
	EXPECT_EQ(rh[10], 1.f / (n - f));
	// Element 14 is part of this comparison: in the orthographic case only the depth scale changes
	// its sign between the hands.
	for (u32 i = 0; i < 16; ++i)
		if (i != 10)
		{
			EXPECT_EQ(rh[i], lh[i]) << "ortho element " << i;
		}

	lh.buildProjectionMatrixPerspectiveFovLH(1.1f, 1.5f, n, f);
	rh.buildProjectionMatrixPerspectiveFovRH(1.1f, 1.5f, n, f);
	EXPECT_EQ(lh[10], f / (f - n));
	EXPECT_EQ(lh[14], -n * f / (f - n));
	EXPECT_EQ(rh[10], f / (n - f));
	// The fourth component becomes -z, which is positive for points in front of a camera looking
	// down -Z.
	EXPECT_EQ(rh[11], -1.f);
	EXPECT_EQ(rh[14], n * f / (n - f));
	for (u32 i = 0; i < 16; ++i)
		if (i != 10 && i != 11 && i != 14)
		{
			EXPECT_EQ(rh[i], lh[i]) << "perspective element " << i;
		}
	EXPECT_FALSE(rh.getDefinitelyIdentityMatrix());

	// Right-handed cameras look down -Z: the near plane maps to depth 0, the far one to 1.
	f32 nearPoint[4];
	rh.transformVect(nearPoint, vector3df(0, 0, -n));
	EXPECT_NEAR(nearPoint[2] / nearPoint[3], 0.f, 1e-5f);
	f32 farPoint[4];
	rh.transformVect(farPoint, vector3df(0, 0, -f));
	EXPECT_NEAR(farPoint[2] / farPoint[3], 1.f, 1e-5f);
}

TEST(Matrix, TextureTransformElements)
{
	matrix4 t;
	const f32 rot = 0.5f;
	// Centre, shift and scale all differ between X and Y, so mixing up two parameters or axes
	// changes at least one element.
	t.buildTextureTransform(rot, zov::core::vector2df(0.25f, 0.75f), zov::core::vector2df(0.1f, 0.2f),
	                        zov::core::vector2df(2.f, 3.f));
	const f32 c = std::cos(rot);
	const f32 s = std::sin(rot);
	EXPECT_FLOAT_EQ(t[0], c * 2.f);
	EXPECT_FLOAT_EQ(t[1], s * 3.f);
	EXPECT_FLOAT_EQ(t[4], -s * 2.f);
	EXPECT_FLOAT_EQ(t[5], c * 3.f);
	// The offset goes into elements 8 and 9, while 12 and 13 stay zero. A texture coordinate
	// therefore picks it up through a third component of 1, unlike the translation of a point.
	EXPECT_FLOAT_EQ(t[8], c * 2.f * 0.25f - s * 0.75f + 0.1f);
	EXPECT_FLOAT_EQ(t[9], s * 3.f * 0.25f + c * 0.75f + 0.2f);
	EXPECT_EQ(t[10], 1.f);
	EXPECT_EQ(t[15], 1.f);
	for (u32 i : {2u, 3u, 6u, 7u, 11u, 12u, 13u, 14u})
		EXPECT_EQ(t[i], 0.f);
}
