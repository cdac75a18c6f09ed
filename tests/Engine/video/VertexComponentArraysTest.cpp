/*
 * Checks the strided views that say where each vertex component lies in memory, and the sphere-map
 * generators that read vectors and write coordinate pairs with such strides. The layout tests let
 * assign fill the views from a record type, or run getStrides and then assignPointers for a bit
 * mask, and compare pointers and strides with byte offsets worked out by hand. Several sphere-map
 * tests preset their outputs to values outside the map, such as -1 or -7, so that a missing or
 * stray write shows.
 */
#include "zov.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zov;
using namespace zov::video;
using core::vector2df;
using core::vector3df;

namespace
{
// Gives an untyped pointer byte arithmetic, so a view's pointer can be compared with a base
// address plus an offset.
const u8* bytes(const void* p)
{
	return static_cast<const u8*>(p);
}
} // namespace

TEST(VertexComponentArrays, DefaultsAreFloatViewsWithByteColours)
{
	const S3DVertexComponentArrays a;
	EXPECT_EQ(a.Position.Type, ECT_FLOAT);
	EXPECT_EQ(a.Position.Stride, 12u);
	EXPECT_EQ(a.Normal.Stride, 12u);
	EXPECT_EQ(a.TexCoord[0].Stride, 8u);
	EXPECT_EQ(a.TexCoord[1].Type, ECT_FLOAT);
	EXPECT_EQ(a.Color.Type, ECT_UNSIGNED_BYTE);
	EXPECT_EQ(a.Color.Stride, 4u);
	EXPECT_EQ(a.Extra.Type, ECT_UNSIGNED_BYTE);
	EXPECT_EQ(a.Position.Pointer, nullptr);
	EXPECT_EQ(a.Color.Pointer, nullptr);
	// The scale starts at 0, so a quantised view has to set its scales before its positions mean
	// anything.
	EXPECT_EQ(a.PositionScale[0], 0.f);
}

TEST(VertexComponentArrays, AssignPointsIntoEachVertexRecordType)
{
	struct Case
	{
		E_VERTEX_TYPE type;
		u32 size;
		int tcoords1; // offset of set 1, -1 for none
	};
	// Sizes add up from 12 for position, 12 for normal, 4 for colour and 8 for set 0, giving 36. A
	// second pair makes 44, and two more 12-byte vectors instead make 60.
	const Case cases[] = {{EVT_STANDARD, 36, 28}, {EVT_2TCOORDS, 44, 36}, {EVT_TANGENTS, 60, -1}};
	alignas(4) u8 vertices[120] = {};

	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.type);
		S3DVertexComponentArrays a;
		// A value other than the default, so the last check can tell that assign did not reset it.
		a.PositionScale[0] = 5.f;
		a.assign(vertices, c.type);
		EXPECT_EQ(a.Position.Pointer, vertices);
		EXPECT_EQ(bytes(a.Normal.Pointer), vertices + 12);
		EXPECT_EQ(bytes(a.Color.Pointer), vertices + 24);
		EXPECT_EQ(bytes(a.TexCoord[0].Pointer), vertices + 28);
		if (c.tcoords1 < 0)
		{
			EXPECT_EQ(a.TexCoord[1].Pointer, nullptr);
		}
		else
		{
			EXPECT_EQ(bytes(a.TexCoord[1].Pointer), vertices + c.tcoords1);
		}
		using View = const S3DVertexComponentArrays::SComponent*;
		// Extra takes the record's stride too, although its pointer stays null.
		for (View view :
		     {View(&a.Position), View(&a.Normal), View(&a.Color), View(&a.TexCoord[0]), View(&a.Extra)})
			EXPECT_EQ(view->Stride, c.size);
		EXPECT_EQ(a.Position.Type, ECT_FLOAT);
		EXPECT_EQ(a.Color.Type, ECT_UNSIGNED_BYTE);
		EXPECT_EQ(a.Extra.Pointer, nullptr);
		EXPECT_EQ(a.PositionScale[0], 5.f) << "scales are left alone";
	}
}

TEST(VertexComponentArrays, StandardVertexReadsOneCoordinatePairForBothSets)
{
	S3DVertex v[2];
	// Only record 1 is filled, so a view with a wrong stride would read the wrong bytes.
	v[1].TCoords = vector2df(0.25f, 0.75f);
	v[1].Color = SColor(0x80102030);
	S3DVertexComponentArrays a;
	a.assign(v, EVT_STANDARD);

	// Base plus i strides; for set 0 and i = 1 this is 28 + 36 = 64 bytes into v.
	const auto at = [](const S3DVertexComponentArrays::SComponent& c, u32 i)
	{ return bytes(c.Pointer) + i * c.Stride; };
	vector2df set0;
	vector2df set1;
	std::memcpy(&set0, at(a.TexCoord[0], 1), 8);
	std::memcpy(&set1, at(a.TexCoord[1], 1), 8);
	EXPECT_EQ(set0, vector2df(0.25f, 0.75f));
	EXPECT_EQ(set1, set0);
	EXPECT_EQ(std::memcmp(at(a.Color, 1), &v[1].Color, 4), 0);
}

TEST(VertexComponentArrays, AssignCopiesDescriptionsAndIgnoresUnknownTypes)
{
	S3DVertexComponentArrays source;
	s16 data[6] = {};
	source.Position.Type = ECT_SHORT;
	source.Position.Pointer = data;
	source.Position.Stride = 6;
	source.PositionScale[1] = 2.f;

	S3DVertexComponentArrays a;
	// For this type the pointer is taken as another set of views, not as vertex records, and the
	// scales are copied along with them.
	a.assign(&source, EVT_COMPONENT_ARRAYS);
	EXPECT_EQ(a.Position.Pointer, data);
	EXPECT_EQ(a.Position.Type, ECT_SHORT);
	EXPECT_EQ(a.PositionScale[1], 2.f);

	S3DVertexComponentArrays untouched;
	// An unhandled type leaves the defaults in place: a null pointer and stride 12.
	untouched.assign(data, static_cast<E_VERTEX_TYPE>(7));
	EXPECT_EQ(untouched.Position.Pointer, nullptr);
	EXPECT_EQ(untouched.Position.Stride, 12u);
}

TEST(VertexComponentArrays, PositionAccessorsMatchTheComponentType)
{
	S3DVertex v[2];
	v[1].Pos = vector3df(1, 2, 3);
	S3DVertexComponentArrays floats;
	floats.assign(v, EVT_STANDARD);

	S3DVertexComponentArrays::SAccessorEx<vector3df, f32> fa;
	S3DVertexComponentArrays::SAccessorEx<vector3df, s16> sa;
	// 0 means the accessor was filled, -1 that it was refused. ASSERT stops the test here because
	// get would otherwise read through an accessor that was not set.
	ASSERT_EQ(floats.getPositionAccessor(fa), 0);
	EXPECT_EQ(fa.Type, ECT_FLOAT);
	EXPECT_EQ(fa.Stride, 36u);
	// Float positions get scale 1 and offset 0, not the arrays' own scale, which starts at 0.
	EXPECT_EQ(fa.Scale[2], 1.f);
	EXPECT_EQ(fa.Offset[0], 0.f);
	EXPECT_EQ(fa.get(1), vector3df(1, 2, 3));
	EXPECT_EQ(floats.getPositionAccessor(sa), -1);

	s16 quantised[6] = {0, 0, 0, 10, -20, 30};
	S3DVertexComponentArrays shorts;
	shorts.Position = {ECT_SHORT, quantised, 6};
	for (int i = 0; i < 3; ++i)
	{
		shorts.PositionScale[i] = 0.5f;
		shorts.PositionOffset[i] = 1.f;
	}
	EXPECT_EQ(shorts.getPositionAccessor(fa), -1);
	ASSERT_EQ(shorts.getPositionAccessor(sa), 0);
	EXPECT_EQ(sa.Type, ECT_SHORT);
	EXPECT_EQ(sa.Scale[0], 0.5f);
	EXPECT_EQ(sa.Offset[2], 1.f);
	// Raw value times scale plus offset: 10 * 0.5 + 1 = 6, -20 * 0.5 + 1 = -9 and 30 * 0.5 + 1 =
	// 16.
	EXPECT_EQ(sa.get(1), vector3df(6, -9, 16));

	S3DVertexComponentArrays empty;
	// The component type matches here, but there is no pointer to read from.
	EXPECT_EQ(empty.getPositionAccessor(fa), -1);
}

TEST(VertexComponentArrays, MaskLayoutsOverMemory)
{
	struct Case
	{
		u32 mask;
		u32 stride;
		int normal, color, tex0, tex1; // offsets, -1 when absent
	};
	// Bits 0x1, 0x2, 0x4, 0x10 and 0x20 stand for position, normal, colour, set 0 and set 1,
	// packed in that order without gaps. Mask 0x35 has no normal: colour follows position at 12,
	// the sets lie at 16 and 24, and the stride is 12 + 4 + 8 + 8 = 32.
	const Case cases[] = {
	    {0x1, 12, -1, -1, -1, -1},  {0x3, 24, 12, -1, -1, -1},  {0x15, 24, -1, 12, 16, -1},
	    {0x7, 28, 12, 24, -1, -1},  {0x37, 44, 12, 24, 28, 36}, {0x35, 32, -1, 12, 16, 24},
	    {0x11, 20, -1, -1, 12, -1}, {0x21, 20, -1, -1, -1, 12}, {0x14, 12, -1, 0, 4, -1},
	};
	alignas(4) u8 memory[64];
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.mask);
		S3DVertexComponentArrays a;
		// This has to run first, because assignPointers takes the stride it returns.
		const u32 stride = detail::getStrides(c.mask, a);
		EXPECT_EQ(stride, c.stride);
		detail::assignPointers(memory, stride, c.mask, a);

		if (c.mask & 1)
		{
			EXPECT_EQ(a.Position.Pointer, memory);
		}
		// Position gets the stride even when its bit is clear, as in the 0x14 row.
		EXPECT_EQ(a.Position.Stride, c.stride);
		const auto check = [&](const S3DVertexComponentArrays::SComponent& view, int offset)
		{
			// Offset 0 is a real place, taken by colour under mask 0x14, so absence needs a
			// negative number.
			if (offset < 0)
			{
				EXPECT_EQ(view.Pointer, nullptr);
				return;
			}
			EXPECT_EQ(bytes(view.Pointer), memory + offset);
			EXPECT_EQ(view.Stride, c.stride);
		};
		check(a.Normal, c.normal);
		check(a.Color, c.color);
		check(a.TexCoord[0], c.tex0);
		check(a.TexCoord[1], c.tex1);
	}
}

TEST(VertexComponentArrays, SimpleSphereMapFollowsTheOrientation)
{
	const core::matrix4 identity;
	const vector3df normals[2] = {vector3df(0, 0, 1), vector3df(1, 0, 0)};
	struct Case
	{
		E_ORTHO_ORIENTATION orientation;
		vector2df facing, side;
	};
	// A normal along z lands in the centre. For the normal along x, EOO_0 gives u = 0.5 + 1/2 = 1,
	// EOO_90 moves v down to 0.5 - 1/2 = 0 and EOO_270 moves it up to 1.
	const Case cases[] = {{EOO_0, {0.5f, 0.5f}, {1.f, 0.5f}},
	                      {EOO_90, {0.5f, 0.5f}, {0.5f, 0.f}},
	                      {EOO_180, {0.5f, 0.5f}, {1.f, 0.5f}},
	                      {EOO_270, {0.5f, 0.5f}, {0.5f, 1.f}}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.orientation);
		vector2df out[2] = {vector2df(-1, -1), vector2df(-1, -1)};
		// The range 3 to 5 excludes its end, and the pointers refer to the range's first element:
		// index 3 reads normals[0] and writes out[0].
		computeSimpleSphereMapTexCoords(identity, 3, 5, normals, sizeof(vector3df), out, sizeof(vector2df),
		                                false, c.orientation);
		EXPECT_EQ(out[0], c.facing);
		EXPECT_EQ(out[1], c.side);
	}

	// Normalising first: a long normal maps like a unit one.
	const vector3df longNormal(0, 3, 0);
	vector2df out;
	computeSimpleSphereMapTexCoords(identity, 0, 1, &longNormal, 12, &out, 8, true, EOO_0);
	EXPECT_EQ(out, vector2df(0.5f, 1.f));
}

TEST(VertexComponentArrays, SphereMapWritesNothingForEmptyRangesOrUnknownOrientations)
{
	const core::matrix4 identity;
	const vector3df n(1, 0, 0);
	const vector3df p(0, 0, 1);
	vector2df out(-1, -1);
	computeSimpleSphereMapTexCoords(identity, 4, 4, &n, 12, &out, 8, false, EOO_0);
	// A reversed range counts as empty; an unsigned end minus start would wrap to a huge count.
	computeSimpleSphereMapTexCoords(identity, 5, 4, &n, 12, &out, 8, false, EOO_0);
	computeSphereMapTexCoords(identity, nullptr, 2, 2, &p, 12, &n, 12, &out, 8, EOO_0);
	// This range holds one element, so only the orientation can keep the output from being
	// written.
	computeSimpleSphereMapTexCoords(identity, 0, 1, &n, 12, &out, 8, false,
	                                static_cast<E_ORTHO_ORIENTATION>(4));
	computeSphereMapTexCoords(identity, nullptr, 0, 1, &p, 12, &n, 12, &out, 8,
	                          static_cast<E_ORTHO_ORIENTATION>(4));
	EXPECT_EQ(out, vector2df(-1, -1));
}

TEST(VertexComponentArrays, SphereMapReflectsTheEyeVector)
{
	// Eye vector (1, 0, 1) / sqrt 2 off a normal along z: reflection
	// (0.707, 0, -0.707), map point (0.96194, 0.5).
	core::matrix4 m;
	// Moves the position (0, 0, 1) to (1, 0, 1), the eye vector before it is normalised.
	m.setTranslation(vector3df(1, 0, 0));
	const vector3df position(0, 0, 1);
	const vector3df normal(0, 0, 1);
	vector2df out[3];
	computeSphereMapTexCoords(m, nullptr, 0, 1, &position, 12, &normal, 12, out, 8, EOO_0);
	// The divisor is 2 * sqrt(0.5 + 0 + 0.293 * 0.293) = 1.5307, so u = 0.7071 / 1.5307 + 0.5 =
	// 0.96194.
	EXPECT_NEAR(out[0].X, 0.961940f, 1e-5f);
	EXPECT_NEAR(out[0].Y, 0.5f, 1e-5f);
	computeSphereMapTexCoords(m, nullptr, 0, 1, &position, 12, &normal, 12, out, 8, EOO_90);
	EXPECT_NEAR(out[0].X, 0.5f, 1e-5f);
	// The quarter turn puts the mirrored u into v: 1 - 0.96194 = 0.03806.
	EXPECT_NEAR(out[0].Y, 0.038060f, 1e-5f);

	// With a normal matrix the normal is normalised; without one it is not.
	const core::matrix4 identity;
	const vector3df longNormal(0, 0, 2);
	// An identity normal matrix keeps the direction, so the normal of length 2 must give the same
	// point as the unit normal above.
	computeSphereMapTexCoords(m, &identity, 0, 1, &position, 12, &longNormal, 12, &out[1], 8, EOO_0);
	computeSphereMapTexCoords(m, nullptr, 0, 1, &position, 12, &longNormal, 12, &out[2], 8, EOO_0);
	EXPECT_NEAR(out[1].X, 0.961940f, 1e-5f);
	EXPECT_GT(std::abs(out[2].X - out[1].X), 0.01f);
}

TEST(VertexComponentArrays, SphereMapOfAReflectionStraightBackIsTheCentre)
{
	// Eye along +z hitting a surface facing it: the reflection is (0, 0, -1),
	// where the map formula divides by zero.
	const core::matrix4 identity;
	const vector3df position(0, 0, 1);
	const vector3df normal(0, 0, -1);
	vector2df out;
	computeSphereMapTexCoords(identity, nullptr, 0, 1, &position, 12, &normal, 12, &out, 8, EOO_0);
	// The centre is a chosen answer; an unguarded 0 / 0 would be NaN, which compares unequal to
	// everything.
	EXPECT_EQ(out, vector2df(0.5f, 0.5f));
}

TEST(VertexComponentArrays, SphereMapHonoursStrides)
{
	// Normals inside interleaved 24-byte records and a
	// 16-byte output stride: the gaps stay untouched.
	const core::matrix4 identity;
	// Two records of position then normal; the normals are (1, 0, 0) and (0, 1, 0).
	const f32 records[12] = {0, 0, 1, 1, 0, 0, /**/ 0, 0, 1, 0, 1, 0};
	f32 out[8];
	for (f32& f : out)
		f = -7.f;
	// Skips the three position floats, so stepping by 24 bytes goes from normal to normal.
	const auto* normals = reinterpret_cast<const vector3df*>(records + 3);
	computeSimpleSphereMapTexCoords(identity, 0, 2, normals, 24, reinterpret_cast<vector2df*>(out), 16, false,
	                                EOO_0);
	EXPECT_EQ(out[0], 1.f);
	EXPECT_EQ(out[1], 0.5f);
	EXPECT_EQ(out[2], -7.f);
	// The second pair starts 16 bytes in, at float 4; floats 2 and 6 belong to the gaps.
	EXPECT_EQ(out[4], 0.5f);
	EXPECT_EQ(out[5], 1.f);
	EXPECT_EQ(out[6], -7.f);
}
