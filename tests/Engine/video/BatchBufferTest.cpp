/*
 * Checks how CBatchBuffer gathers vertices and 16-bit indices from several sources into one
 * triangle list. The fixture lends the batch plain memory, a recording driver supplies the
 * transforms, and the tests read back counts, indices and raw vertex bytes. The component mask
 * fixes the vertex layout and so the stride, which decides how many vertices the memory holds, so
 * a test that needs another mask commits it before appending. Indices are rebased onto the vertex
 * count at the time of the call, so a piece's indices go in before its vertices. A refused append
 * leaves the counts as they were.
 */
#include "FakeTexture.h"
#include "RecordingLogger.h"
#include "RecordingVideoDriver.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

using namespace zov;
using namespace zov::video;
using core::vector2df;
using core::vector3df;
using scene::CBatchBuffer;

namespace
{
// Reports a mask chosen by the test, which lets the copy test decide what the material's renderer
// asks for.
class FixedMaskRenderer : public IMaterialRenderer
{
public:
	explicit FixedMaskRenderer(u32 mask) : Mask(mask) {}
	u32 getVertexAttributeMask() const override { return Mask; }
	u32 Mask;
};

// A batch over memory owned by the test, with room checks visible: a
// canary past the end of each memory block must never change.
class BatchBufferTest : public ::testing::Test
{
protected:
	static constexpr u32 CANARY = 0xDEADBEEF;

	// The batch has to exist before giveMemory, which hands it the pointers. The memory holds 64
	// vertices at 44 bytes, the stride of the widest layout used here (mask 0x37), and 192
	// indices.
	void SetUp() override
	{
		batch = new CBatchBuffer(&driver);
		giveMemory(64 * 44, 64 * 3);
	}
	// The batch is dropped first, so that a stray write during its destruction would still be seen
	// by the canary check. The driver is a fixture member and outlives this call.
	void TearDown() override
	{
		if (batch)
			batch->drop();
		checkCanaries();
	}

	// Replaces both memory blocks and starts the batch empty. vertexBytes must be a multiple of 4:
	// the vector holds whole words, and only then does the canary word follow directly on the last
	// byte the batch may use.
	void giveMemory(u32 vertexBytes, u32 indexCount)
	{
		vertexMemory.assign(vertexBytes / 4 + 1, 0);
		vertexMemory.back() = CANARY;
		indexMemory.assign(indexCount + 2, 0);
		indexMemory[indexCount] = 0xBEEF;
		indexMemory[indexCount + 1] = 0xDEAD;
		// The batch works on the vectors' own storage, and assign may have moved it, so both
		// blocks are handed over again. Sizes are in bytes, hence two per index. The last argument
		// drops the old counts.
		batch->setVertexBuffer(vertexMemory.data(), vertexBytes, false, false);
		batch->setIndexBuffer(indexMemory.data(), indexCount * 2, false, false);
	}

	// Looks only at the current vectors: giveMemory overwrites the canaries of earlier blocks
	// unchecked. A test that clears the vectors skips the check.
	void checkCanaries() const
	{
		if (!vertexMemory.empty())
		{
			EXPECT_EQ(vertexMemory.back(), CANARY) << "vertex memory overrun";
		}
		if (indexMemory.size() >= 2)
		{
			EXPECT_EQ(indexMemory[indexMemory.size() - 2], 0xBEEF) << "index memory overrun";
			EXPECT_EQ(indexMemory.back(), 0xDEAD) << "index memory overrun";
		}
	}

	// Standard vertices on a grid: vertex i at (i / 2, i % 2, 0).
	static std::vector<S3DVertex> grid(u32 count)
	{
		// The red channel carries the vertex number, so a colour read back shows which vertex it
		// came from. Positions and texture coordinates are small multiples of a quarter, exact in
		// a float, which allows comparison without a tolerance.
		std::vector<S3DVertex> v(count);
		for (u32 i = 0; i < count; ++i)
		{
			v[i].Pos = vector3df(f32(i / 2), f32(i % 2), 0.f);
			v[i].Normal = vector3df(0, 0, -1);
			v[i].Color = SColor(255, u8(i), 2, 3);
			v[i].TCoords = vector2df(f32(i) * 0.5f, 1.f - f32(i) * 0.25f);
		}
		return v;
	}

	// The views point into v and copy nothing, so v must outlive them and must not grow while they
	// are in use.
	static S3DVertexComponentArrays viewsOf(std::vector<S3DVertex>& v)
	{
		S3DVertexComponentArrays a;
		a.assign(v.data(), EVT_STANDARD);
		return a;
	}

	std::vector<u16> indices() const
	{
		return std::vector<u16>(batch->getIndices(), batch->getIndices() + batch->getIndexCount());
	}

	// Reads component bytes of batch vertex i at a layout offset.
	template <class T>
	T readVertex(u32 i, u32 offset) const
	{
		// The caller gives the offset that follows from the committed mask, such as 12 for the
		// colour under mask 0x5. Copying the bytes avoids reading a T through a pointer to raw
		// bytes.
		T value;
		std::memcpy(&value, batch->getVertexBuffer() + i * batch->getVertexStride() + offset, sizeof(T));
		return value;
	}

	test::RecordingVideoDriver driver;
	// Holds one reference, given back in TearDown.
	CBatchBuffer* batch = nullptr;
	// Words rather than bytes, so the block is aligned for floats and the canary is a single
	// element.
	std::vector<u32> vertexMemory;
	std::vector<u16> indexMemory;
};
} // namespace

// A new batch stores positions only, three floats or 12 bytes. Hints and dirty marks count for the
// vertex side alone: the index hint stays at EHM_NEVER and the index change number at 0, even
// after setDirty with its default argument.
TEST_F(BatchBufferTest, AnswersAsATriangleListOfComponentArrays)
{
	EXPECT_EQ(batch->getPrimitiveType(), scene::EPT_TRIANGLES);
	EXPECT_EQ(batch->getVertexType(), EVT_COMPONENT_ARRAYS);
	EXPECT_EQ(batch->getIndexType(), EIT_16BIT);
	EXPECT_EQ(batch->getVertexComponentMask(), 0x1u);
	EXPECT_EQ(batch->getVertexStride(), 12u);
	EXPECT_EQ(batch->getVertexCount(), 0u);
	EXPECT_EQ(batch->getVertexIndexStart(), 0u);
	EXPECT_EQ(batch->getBoundingBox(), core::aabbox3df(-1, -1, -1, 1, 1, 1));

	const auto* views = static_cast<const S3DVertexComponentArrays*>(batch->getVertices());
	EXPECT_EQ(views->Position.Pointer, batch->getVertexBuffer());

	batch->setHardwareMappingHint(scene::EHM_STATIC, scene::EBT_INDEX);
	EXPECT_EQ(batch->getHardwareMappingHint_Vertex(), scene::EHM_NEVER);
	batch->setHardwareMappingHint(scene::EHM_STREAM, scene::EBT_VERTEX);
	EXPECT_EQ(batch->getHardwareMappingHint_Vertex(), scene::EHM_STREAM);
	batch->setDirty(scene::EBT_INDEX);
	EXPECT_EQ(batch->getChangedID_Vertex(), 0u);
	batch->setDirty();
	EXPECT_EQ(batch->getChangedID_Vertex(), 1u);
	EXPECT_EQ(batch->getChangedID_Index(), 0u);
	EXPECT_EQ(batch->getHardwareMappingHint_Index(), scene::EHM_NEVER);
}

// Components are packed in the order position, normal, colour, set 0, set 1, taking 12, 12, 4, 8
// and 8 bytes. Mask 0x25 has neither normal nor set 0, so the colour sits at 12, set 1 at 16 and
// the stride is 24. Position takes its 12 bytes even when the mask is 0.
TEST_F(BatchBufferTest, LaysOutTheComponentMask)
{
	struct Case
	{
		u32 mask;
		u32 stored;
		u32 stride;
		int normal, color, tex0, tex1;
	};
	const Case cases[] = {
	    {0x1, 0x1, 12, -1, -1, -1, -1},
	    {0x3, 0x3, 24, 12, -1, -1, -1},
	    {0x15, 0x15, 24, -1, 12, 16, -1},
	    {0x37, 0x37, 44, 12, 24, 28, 36},
	    {0x25, 0x25, 24, -1, 12, -1, 16},
	    {0x0, 0x0, 12, -1, -1, -1, -1},
	    // No views for sets 2 and up: those bits are dropped.
	    {0xF5, 0x35, 32, -1, 12, 16, 24},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.mask);
		// The full layout goes first, so each view has a pointer that the second commit must clear
		// if the component is left out.
		batch->commitMaterialChanges(0x37);
		batch->commitMaterialChanges(c.mask);
		EXPECT_EQ(batch->getVertexComponentMask(), c.stored);
		EXPECT_EQ(batch->getVertexStride(), c.stride);
		const auto* v = static_cast<const S3DVertexComponentArrays*>(batch->getVertices());
		const u8* base = batch->getVertexBuffer();
		EXPECT_EQ(v->Position.Pointer, base);
		const auto check = [&](const S3DVertexComponentArrays::SComponent& view, int offset)
		{
			// Components outside the layout point nowhere (not at an old layout).
			if (offset < 0)
			{
				EXPECT_EQ(view.Pointer, nullptr);
				return;
			}
			EXPECT_EQ(static_cast<const u8*>(view.Pointer), base + offset);
		};
		check(v->Normal, c.normal);
		check(v->Color, c.color);
		check(v->TexCoord[0], c.tex0);
		check(v->TexCoord[1], c.tex1);
		// The stride is expected on views outside the layout too, even though their pointer is
		// null.
		for (const auto* view : {&v->Position, &v->Normal, &v->Color,
		                         static_cast<const S3DVertexComponentArrays::SComponent*>(&v->TexCoord[1])})
			EXPECT_EQ(view->Stride, c.stride);
	}
}

// Each source index becomes index - firstVertex + vertices already stored. In the first case 10
// turns into 10 - 10 + 4 = 4, and the second strip triangle 11, 12, 13 turns into 5, 6, 7 and is
// written as 6, 5, 7. Types that are not made of triangles add no indices.
TEST_F(BatchBufferTest, ConvertsStripsAndFansIntoTriangleLists)
{
	struct Case
	{
		const char* name;
		scene::E_PRIMITIVE_TYPE type;
		std::vector<u16> source;
		u16 firstVertex;
		u32 verticesBefore;
		u32 primitives;
		std::vector<u16> expected;
	};
	const Case cases[] = {
	    // Odd strip triangles swap their first two corners to keep the winding.
	    {"strip moved onto appended vertices",
	     scene::EPT_TRIANGLE_STRIP,
	     {10, 11, 12, 13},
	     10,
	     4,
	     2,
	     {4, 5, 6, 6, 5, 7}},
	    {"strip of three", scene::EPT_TRIANGLE_STRIP, {0, 1, 2, 3, 4}, 0, 0, 3, {0, 1, 2, 2, 1, 3, 2, 3, 4}},
	    {"fan", scene::EPT_TRIANGLE_FAN, {0, 1, 2, 3, 4}, 0, 0, 3, {0, 1, 2, 0, 2, 3, 0, 3, 4}},
	    {"fan with offset", scene::EPT_TRIANGLE_FAN, {5, 6, 7, 8}, 5, 2, 2, {2, 3, 4, 2, 4, 5}},
	    {"list copied when numbering matches",
	     scene::EPT_TRIANGLES,
	     {3, 4, 5, 5, 4, 6},
	     3,
	     3,
	     2,
	     {3, 4, 5, 5, 4, 6}},
	    {"list moved", scene::EPT_TRIANGLES, {0, 1, 2}, 0, 6, 1, {6, 7, 8}},
	    {"lines ignored", scene::EPT_LINES, {0, 1, 2, 3}, 0, 0, 2, {}},
	    {"points ignored", scene::EPT_POINTS, {0, 1, 2}, 0, 0, 3, {}},
	    {"quads ignored", scene::EPT_QUADS, {0, 1, 2, 3}, 0, 0, 1, {}},
	    {"zero primitives", scene::EPT_TRIANGLE_STRIP, {0, 1, 2}, 0, 0, 0, {}},
	};

	std::vector<S3DVertex> vertices = grid(8);
	const S3DVertexComponentArrays views = viewsOf(vertices);
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		batch->reset();
		// One triangle already in the batch: the answer is the count before.
		const u16 first[3] = {0, 0, 0};
		// These indices go in while the batch has no vertices, so they stay 0, 0, 0. The vertices
		// added next set the base for the case under test.
		batch->append(first, 0, 1, scene::EPT_TRIANGLES);
		batch->append(views, 0, static_cast<u16>(c.verticesBefore));

		// The answer is 3 for the ignored types and for zero primitives as well, so it tells where
		// new indices would start, not whether there are any.
		EXPECT_EQ(batch->append(c.source.data(), c.firstVertex, c.primitives, c.type), 3u);
		std::vector<u16> expected = {0, 0, 0};
		expected.insert(expected.end(), c.expected.begin(), c.expected.end());
		EXPECT_EQ(indices(), expected);
	}
}

// Checks the corner swap by geometry instead of by index lists. Strip triangle 1 is written as 2,
// 1, 3, at (1,0), (0,1), (1,1), which gives a z of -1 like triangle 0. Unswapped it would give +1.
TEST_F(BatchBufferTest, EveryTriangleOfAStripAndFanFacesTheSameWay)
{
	// A zigzag strip and a fan in the z = 0 plane; the z component of each
	// triangle's normal gives its winding.
	std::vector<S3DVertex> strip = grid(8);
	const u16 stripIndices[8] = {0, 1, 2, 3, 4, 5, 6, 7};
	batch->append(stripIndices, 0, 6, scene::EPT_TRIANGLE_STRIP);
	batch->append(viewsOf(strip), 0, 8);

	std::vector<S3DVertex> fan(6);
	for (u32 i = 1; i < 6; ++i)
		fan[i].Pos = vector3df(std::cos(0.5f * i), std::sin(0.5f * i), 0.f);
	const u16 fanIndices[6] = {0, 1, 2, 3, 4, 5};
	// The strip gave 6 triangles, so this is 18 and the fan's first triangle is number 6.
	const u32 fanStart = batch->getIndexCount();
	batch->append(fanIndices, 0, 4, scene::EPT_TRIANGLE_FAN);
	batch->append(viewsOf(fan), 0, 6);

	const std::vector<u16> list = indices();
	// Six strip triangles and four fan triangles, three indices each.
	ASSERT_EQ(list.size(), 3u * 10u);
	const auto orientation = [&](u32 t)
	{
		const vector3df a = batch->getPosition(list[3 * t]);
		const vector3df b = batch->getPosition(list[3 * t + 1]);
		const vector3df c = batch->getPosition(list[3 * t + 2]);
		return (b - a).crossProduct(c - a).Z;
	};
	const f32 stripSign = orientation(0);
	ASSERT_NE(stripSign, 0.f);
	for (u32 t = 1; t < 6; ++t)
		EXPECT_GT(orientation(t) * stripSign, 0.f) << "strip triangle " << t;
	// The fan is measured against its own first triangle, as nothing requires it to face the same
	// way as the strip.
	const f32 fanSign = orientation(fanStart / 3);
	ASSERT_NE(fanSign, 0.f);
	for (u32 t = fanStart / 3; t < 10; ++t)
		EXPECT_GT(orientation(t) * fanSign, 0.f) << "fan triangle " << t;
}

// A negative zero, a denormal and a NaN with a payload can all change when they pass through
// matrix arithmetic, so this shows that an identity world transform skips it.
TEST_F(BatchBufferTest, IdentityTransformCopiesPositionsBitForBit)
{
	std::vector<S3DVertex> v = grid(2);
	v[1].Pos = vector3df(-0.f, 1e-40f, std::bit_cast<f32>(0x7FC01234u));
	batch->append(viewsOf(v), 0, 2);
	ASSERT_EQ(batch->getVertexCount(), 2u);
	// Vertex 1 starts at byte 12 under the default mask. The bytes are compared because a NaN is
	// not equal to itself.
	EXPECT_EQ(std::memcmp(batch->getVertexBuffer() + 12, &v[1].Pos, 12), 0);
	EXPECT_GE(driver.count("getTransform"), 1u);
}

// The quarter turn about z takes (1,0,0) to (0,1,0), and the translation then gives (10,21,30).
// The normal starts with length 2, so both a stray translation and a normalisation would show in
// the result.
TEST_F(BatchBufferTest, BakesTheWorldTransformIntoPositionsAndNormals)
{
	batch->commitMaterialChanges(0x3);
	core::matrix4 world;
	world.setRotationDegrees(vector3df(0, 0, 90));
	world.setTranslation(vector3df(10, 20, 30));
	driver.setTransform(ETS_WORLD, world);

	std::vector<S3DVertex> v(1);
	v[0].Pos = vector3df(1, 0, 0);
	v[0].Normal = vector3df(2, 0, 0);
	// A vertex append returns the count from before the call, which is the number of the first new
	// vertex.
	EXPECT_EQ(batch->append(viewsOf(v), 0, 1), 0u);

	const vector3df p = batch->getPosition(0);
	EXPECT_NEAR(p.X, 10.f, 1e-5f);
	EXPECT_NEAR(p.Y, 21.f, 1e-5f);
	EXPECT_NEAR(p.Z, 30.f, 1e-5f);
	// Rotated, not moved, not renormalised.
	const vector3df n = batch->getNormal(0);
	EXPECT_NEAR(n.X, 0.f, 1e-5f);
	EXPECT_NEAR(n.Y, 2.f, 1e-5f);
	EXPECT_NEAR(n.Z, 0.f, 1e-5f);
}

// Positions and texture coordinates become raw * scale + offset: 2 * 0.5 + 100 = 101 for x and 20
// * 0.25 - 1 = 4 for v. Normals have no scale of their own in the source and are divided by 32767,
// so the extremes map to 1 and -1.
TEST_F(BatchBufferTest, DequantisesSixteenBitSources)
{
	batch->commitMaterialChanges(0x13);
	struct Quantised
	{
		s16 pos[3];
		s16 normal[3];
		s16 uv[2];
	} q[1] = {{{2, -4, 6}, {32767, 0, -32767}, {10, 20}}};
	S3DVertexComponentArrays src;
	src.Position = {ECT_SHORT, q[0].pos, sizeof(Quantised)};
	src.Normal = {ECT_SHORT, q[0].normal, sizeof(Quantised)};
	src.TexCoord[0].Type = ECT_SHORT;
	src.TexCoord[0].Pointer = q[0].uv;
	src.TexCoord[0].Stride = sizeof(Quantised);
	src.TexCoord[0].Scale[0] = 0.5f;
	src.TexCoord[0].Scale[1] = 0.25f;
	src.TexCoord[0].Offset[0] = 1.f;
	src.TexCoord[0].Offset[1] = -1.f;
	for (int i = 0; i < 3; ++i)
	{
		src.PositionScale[i] = 0.5f;
		src.PositionOffset[i] = 100.f;
	}

	batch->append(src, 0, 1);
	EXPECT_EQ(batch->getPosition(0), vector3df(101, 98, 103));
	EXPECT_NEAR(batch->getNormal(0).X, 1.f, 1e-6f);
	EXPECT_EQ(batch->getNormal(0).Y, 0.f);
	EXPECT_NEAR(batch->getNormal(0).Z, -1.f, 1e-6f);
	EXPECT_EQ(batch->getTCoords(0, 0), vector2df(6, 4));
}

// Set 0 goes through the driver's matrix: u = 1 * 2 + 0.5 = 2.5 and v = 1 * 3 + 0.25 = 3.25. The
// offsets sit in elements 8 and 9 and not in the translation row, since a texture matrix works in
// two dimensions.
TEST_F(BatchBufferTest, BakesTextureTransformsPerSet)
{
	batch->commitMaterialChanges(0x31);
	core::matrix4 t0;
	t0.setScale(vector3df(2, 3, 1));
	t0[8] = 0.5f;  // u offset
	t0[9] = 0.25f; // v offset
	driver.setTransform(ETS_TEXTURE_0, t0);

	S3DVertex2TCoords v;
	v.TCoords = vector2df(1, 1);
	v.TCoords2 = vector2df(0.3f, 0.7f);
	S3DVertexComponentArrays src;
	src.assign(&v, EVT_2TCOORDS);
	batch->append(src, 0, 1);

	EXPECT_EQ(batch->getTCoords(0, 0), vector2df(2.5f, 3.25f));
	// Set 1 has an identity transform: copied.
	EXPECT_EQ(batch->getTCoords(0, 1), v.TCoords2);
}

// Here overwrite converts into a buffer of the caller, using the layout of the batch. With mask
// 0x11 a vertex takes 20 bytes and its texture coordinates start at byte 12. The driver's scale of
// 9 is a decoy: if it were used, (1,2) would come out as (9,18).
TEST_F(BatchBufferTest, OverwriteTakesTheGivenMaterialsTextureMatrices)
{
	batch->commitMaterialChanges(0x11);
	core::matrix4 driverMatrix;
	driverMatrix.setScale(vector3df(9, 9, 1));
	driver.setTransform(ETS_TEXTURE_0, driverMatrix);
	std::vector<S3DVertex> v = grid(1);
	v[0].TCoords = vector2df(1, 2);
	const S3DVertexComponentArrays src = viewsOf(v);
	u8 out[20];

	SMaterial other;
	core::matrix4 layer;
	layer[8] = 10.f;
	// The matrix no longer is an identity once element 8 is set, so it must not go on being marked
	// as one.
	layer.setDefinitelyIdentityMatrix(false);
	other.setTextureMatrix(0, layer);
	batch->overwrite(src, 0, 1, out, 0xFFFFFFFF, &other);
	vector2df uv;
	std::memcpy(&uv, out + 12, 8);
	EXPECT_EQ(uv, vector2df(11, 2));

	// No material: no texture transform at all.
	batch->overwrite(src, 0, 1, out, 0xFFFFFFFF, nullptr);
	std::memcpy(&uv, out + 12, 8);
	EXPECT_EQ(uv, vector2df(1, 2));

	// The filter leaves out what it does not name.
	std::memset(out, 0, sizeof(out));
	// Only position is named, so the zeros written just before must survive in the texture
	// coordinates.
	batch->overwrite(src, 0, 1, out, 0x1, &batch->getMaterial());
	std::memcpy(&uv, out + 12, 8);
	EXPECT_EQ(uv, vector2df(0, 0));
}

// Under mask 0x5 the colour sits at byte 12. The appends pile up in one batch, so the vertex
// numbers read back run on from step to step: 0 and 1, then 2, 3 and 4.
TEST_F(BatchBufferTest, ColoursFollowTheMaterial)
{
	batch->commitMaterialChanges(0x5);
	std::vector<S3DVertex> v = grid(2);
	S3DVertexComponentArrays withColours = viewsOf(v);
	S3DVertexComponentArrays withoutColours = withColours;
	withoutColours.Color.Pointer = nullptr;

	SMaterial& m = batch->getMaterial();
	m.setDiffuseColor(SColor(255, 9, 8, 7));

	// Unlit: vertex colours are copied.
	m.setFlag(EMF_LIGHTING, false);
	batch->append(withColours, 0, 2);
	EXPECT_EQ(readVertex<SColor>(1, 12), v[1].Color);

	// Lit with colour material: copied too.
	m.setFlag(EMF_LIGHTING, true);
	m.setFlag(EMF_COLOR_MATERIAL, true);
	batch->append(withColours, 1, 2);
	EXPECT_EQ(readVertex<SColor>(2, 12), v[1].Color);

	// Lit without colour material: the diffuse colour is baked in, and the
	// batch's material then takes vertex colours.
	m.setFlag(EMF_COLOR_MATERIAL, false);
	batch->append(withColours, 0, 1);
	EXPECT_EQ(readVertex<SColor>(3, 12), SColor(255, 9, 8, 7));
	// The flag was cleared just before the append, so it is the append that set it. Without that,
	// lighting would ignore the colour now stored in the vertices.
	EXPECT_TRUE(m.getFlag(EMF_COLOR_MATERIAL));

	// Unlit but no colours in the source: the diffuse colour.
	m.setFlag(EMF_LIGHTING, false);
	m.setDiffuseColor(SColor(10, 20, 30, 40));
	batch->append(withoutColours, 0, 1);
	EXPECT_EQ(readVertex<SColor>(4, 12), SColor(10, 20, 30, 40));
}

// Mask 0x15 needs 24 bytes a vertex, so there is room for exactly four vertices and six indices,
// which is two triangles.
TEST_F(BatchBufferTest, AppendsNothingThatDoesNotFit)
{
	test::RecordingLogger logger;
	batch->commitMaterialChanges(0x15);
	giveMemory(4 * 24, 6);
	std::vector<S3DVertex> v = grid(8);
	const S3DVertexComponentArrays views = viewsOf(v);
	const u16 list[9] = {0, 1, 2, 2, 1, 3, 0, 1, 2};

	EXPECT_TRUE(batch->hasRoomFor(4, 6));
	EXPECT_FALSE(batch->hasRoomFor(5, 0));
	EXPECT_FALSE(batch->hasRoomFor(0, 7));

	// Too many vertices or indices: refused whole.
	EXPECT_EQ(batch->append(views, 0, 5), 0u);
	EXPECT_EQ(batch->append(list, 0, 3, scene::EPT_TRIANGLES), 0u);
	// Room is measured by the indices written, not by those read: three strip triangles read 5
	// indices but write 9.
	EXPECT_EQ(batch->append(list, 0, 3, scene::EPT_TRIANGLE_STRIP), 0u);
	EXPECT_EQ(batch->getVertexCount(), 0u);
	EXPECT_EQ(batch->getIndexCount(), 0u);
	EXPECT_TRUE(logger.contains("no room", ELL_ERROR));

	// The combined append checks both before writing either.
	batch->append(&views, 5, list, 6);
	batch->append(&views, 4, list, 9);
	EXPECT_EQ(batch->getVertexCount(), 0u);
	EXPECT_EQ(batch->getIndexCount(), 0u);

	// Exactly full is fine, one more is not.
	batch->append(&views, 4, list, 6);
	EXPECT_EQ(batch->getVertexCount(), 4u);
	EXPECT_EQ(batch->getIndexCount(), 6u);
	// A refused append returns the same number as a successful one would, so a caller has to look
	// at the count or call hasRoomFor to notice.
	EXPECT_EQ(batch->append(views, 0, 1), 4u);
	EXPECT_EQ(batch->getVertexCount(), 4u);

	// A reversed range is a huge count, not an underflowing write.
	batch->reset();
	EXPECT_EQ(batch->append(views, 3, 1), 0u);
	EXPECT_EQ(batch->getVertexCount(), 0u);
}

// The memory would hold 65537 vertices of 12 bytes, so it is the index width and not the size that
// makes 0x10000 too many.
TEST_F(BatchBufferTest, VertexCountStaysAddressableBySixteenBitIndices)
{
	giveMemory(0x10001 * 12, 3);
	EXPECT_TRUE(batch->hasRoomFor(0xFFFF, 0));
	EXPECT_FALSE(batch->hasRoomFor(0x10000, 0));
}

TEST_F(BatchBufferTest, NoMemoryMeansNoRoom)
{
	batch->setVertexBuffer(nullptr, 0, false, false);
	EXPECT_EQ(batch->getVertexBuffer(), nullptr);
	EXPECT_EQ(batch->getVertexCount(), 0u);
	// A size without memory gives no capacity.
	batch->setVertexBuffer(nullptr, 1000, false, false);
	batch->setIndexBuffer(nullptr, 1000, false, false);
	EXPECT_EQ(batch->getVertexBufferSize(), 0u);
	EXPECT_EQ(batch->getIndexBufferSize(), 0u);
	std::vector<S3DVertex> v = grid(3);
	const u16 list[3] = {0, 1, 2};
	batch->append(list, 0, 1, scene::EPT_TRIANGLES);
	batch->append(viewsOf(v), 0, 3);
	EXPECT_EQ(batch->getVertexCount(), 0u);
	EXPECT_EQ(batch->getIndexCount(), 0u);
	// The batch has let go of both blocks, and empty vectors make the canary check in TearDown do
	// nothing.
	vertexMemory.clear();
	indexMemory.clear();
}

// The third argument asks the batch to allocate memory of its own, the fourth to keep what is
// stored. At 12 bytes a vertex, 120 bytes hold ten vertices and 24 bytes hold two.
TEST_F(BatchBufferTest, ReplacesAndKeepsMemory)
{
	std::vector<S3DVertex> v = grid(3);
	batch->append(viewsOf(v), 0, 3);
	const u16 list[3] = {0, 1, 2};
	batch->append(list, 0, 1, scene::EPT_TRIANGLES);

	// Owned memory of the same size is kept; keepUse keeps the counts.
	batch->setVertexBuffer(nullptr, 120, true, false);
	u8* owned = batch->getVertexBuffer();
	ASSERT_NE(owned, nullptr);
	EXPECT_NE(owned, reinterpret_cast<u8*>(vertexMemory.data()));
	EXPECT_EQ(batch->getVertexCount(), 0u);
	batch->append(viewsOf(v), 0, 3);
	batch->setVertexBuffer(nullptr, 120, true, true);
	EXPECT_EQ(batch->getVertexBuffer(), owned);
	EXPECT_EQ(batch->getVertexCount(), 3u);
	EXPECT_EQ(batch->getPosition(2), v[2].Pos);

	// Shrinking with keepUse keeps at most the new capacity.
	batch->setVertexBuffer(nullptr, 24, true, true);
	EXPECT_EQ(batch->getVertexCount(), 2u);
	EXPECT_EQ(batch->getVertexBufferSize(), 24u);

	// Index memory given with an odd size holds whole indices only.
	batch->setIndexBuffer(indexMemory.data(), 7, false, true);
	EXPECT_EQ(batch->getIndexBufferSize(), 6u);
	EXPECT_EQ(batch->getIndexCount(), 3u);
	batch->setIndexBuffer(nullptr, 7, true, false);
	EXPECT_EQ(batch->getIndexBufferSize(), 8u);
	EXPECT_EQ(batch->getIndexCount(), 0u);

	// Handing external memory back frees the owned blocks (ASan checks).
	batch->setVertexBuffer(vertexMemory.data(), 64, false, false);
	batch->setIndexBuffer(indexMemory.data(), 6, false, false);
	EXPECT_EQ(batch->getVertexBuffer(), reinterpret_cast<u8*>(vertexMemory.data()));
}

// Appending a whole mesh buffer shifts its indices by the vertices already present: with two
// stored, 0, 1, 2 becomes 2, 3, 4. The second batch lands on a base of 6, so its 0, 2, 1 becomes
// 6, 8, 7.
TEST_F(BatchBufferTest, AppendsOtherMeshBuffers)
{
	auto* mesh = new scene::SMeshBuffer();
	for (const S3DVertex& v : grid(4))
		mesh->Vertices.push_back(v);
	for (u16 i : {0, 1, 2, 2, 1, 3})
		mesh->Indices.push_back(i);

	std::vector<S3DVertex> first = grid(2);
	batch->append(viewsOf(first), 0, 2);
	batch->append(mesh);
	EXPECT_EQ(batch->getVertexCount(), 6u);
	EXPECT_EQ(indices(), (std::vector<u16>{2, 3, 4, 4, 3, 5}));
	EXPECT_EQ(batch->getPosition(5), mesh->Vertices[3].Pos);

	// Another batch (component arrays) goes the same way.
	CBatchBuffer* other = new CBatchBuffer(&driver);
	other->setVertexBuffer(nullptr, 10 * 12, true, false);
	other->setIndexBuffer(nullptr, 6, true, false);
	std::vector<S3DVertex> three = grid(3);
	const u16 tri[3] = {0, 2, 1};
	other->append(tri, 0, 1, scene::EPT_TRIANGLES);
	other->append(viewsOf(three), 0, 3);
	batch->append(other);
	EXPECT_EQ(batch->getVertexCount(), 9u);
	EXPECT_EQ(indices(), (std::vector<u16>{2, 3, 4, 4, 3, 5, 6, 8, 7}));

	// Not into itself, and not when it does not fit.
	batch->append(batch);
	EXPECT_EQ(batch->getVertexCount(), 9u);
	// Room for two vertices and three indices is less than the mesh's four and six. The new memory
	// also sets both counts back to 0.
	giveMemory(2 * 12, 3);
	batch->append(mesh);
	EXPECT_EQ(batch->getVertexCount(), 0u);
	EXPECT_EQ(batch->getIndexCount(), 0u);

	other->drop();
	mesh->drop();
}

// The copy works out its own component mask from the renderer and the material: the renderer asks
// for 0x35, but with no texture in set 1 bit 0x20 falls away and 0x15 remains.
TEST_F(BatchBufferTest, CopyHoldsTheSameGeometryInItsOwnMemory)
{
	auto* renderer = new FixedMaskRenderer(0x35);
	const s32 type = driver.addMaterialRenderer(renderer);
	renderer->drop();
	auto* texture = new test::FakeTexture("t");

	SMaterial& m = batch->getMaterial();
	m.setMaterialType(static_cast<E_MATERIAL_TYPE>(type));
	m.setFlag(EMF_LIGHTING, false);
	m.setTexture(0, texture);
	// What the driver derives: set 1 has no texture.
	batch->commitMaterialChanges(0x15);
	std::vector<S3DVertex> v = grid(4);
	const u16 strip[4] = {0, 1, 2, 3};
	batch->append(strip, 0, 2, scene::EPT_TRIANGLE_STRIP);
	batch->append(viewsOf(v), 0, 4);
	batch->setBoundingBox(core::aabbox3df(1, 2, 3, 4, 5, 6));

	// Forgets earlier calls, so that the count below covers the copy constructor alone.
	driver.clearCalls();
	CBatchBuffer* copy = new CBatchBuffer(batch);
	EXPECT_EQ(driver.count("getMaterialRenderer"), 1u);
	// One reference each for the test, the batch's material and the copy's material.
	EXPECT_EQ(texture->getReferenceCount(), 3);
	EXPECT_EQ(copy->getVertexComponentMask(), 0x15u);
	EXPECT_EQ(copy->getVertexCount(), 4u);
	// The copy allocates only what is in use: 4 vertices of 24 bytes, and 6 indices or 12 bytes
	// for the two strip triangles.
	EXPECT_EQ(copy->getVertexBufferSize(), copy->getVertexBufferUsed());
	EXPECT_EQ(copy->getIndexBufferSize(), 12u);
	EXPECT_EQ(copy->getBoundingBox(), batch->getBoundingBox());
	EXPECT_NE(copy->getVertexBuffer(), batch->getVertexBuffer());
	EXPECT_EQ(std::memcmp(copy->getVertexBuffer(), batch->getVertexBuffer(), 4 * 24), 0);
	EXPECT_EQ(std::vector<u16>(copy->getIndices(), copy->getIndices() + 6), indices());
	EXPECT_EQ(copy->getTCoords(3, 0), v[3].TCoords);

	// The copy does not depend on the original's memory.
	batch->reset();
	std::memset(vertexMemory.data(), 0, 4 * 24);
	EXPECT_EQ(copy->getPosition(3), v[3].Pos);

	copy->drop();
	EXPECT_EQ(texture->getReferenceCount(), 2);
	texture->drop();
}

// The range runs from the first number up to but not including the second. An empty range resets
// the box to zero, while a batch without vertex memory leaves it untouched.
TEST_F(BatchBufferTest, BoundingBoxOverARange)
{
	std::vector<S3DVertex> v = grid(4);
	v[2].Pos = vector3df(-5, 7, 1);
	batch->append(viewsOf(v), 0, 4);

	core::aabbox3df box(9, 9, 9, 9, 9, 9);
	batch->getBoundingBox(1, 1, box);
	EXPECT_EQ(box, core::aabbox3df(0, 0, 0, 0, 0, 0));
	batch->getBoundingBox(1, 2, box);
	EXPECT_EQ(box, core::aabbox3df(v[1].Pos, v[1].Pos));
	// Past the vertex count only the stored vertices count.
	batch->getBoundingBox(0, 100, box);
	EXPECT_EQ(box, core::aabbox3df(-5, 0, 0, 1, 7, 1));
	batch->recalculateBoundingBox();
	EXPECT_EQ(batch->getBoundingBox(), box);

	// 16-bit positions: raw extremes, then scale and offset.
	std::vector<s16> raw = {1, -2, 3, -4, 5, 6};
	auto* views = static_cast<S3DVertexComponentArrays*>(batch->getVertices());
	views->Position = {ECT_SHORT, raw.data(), 6};
	views->PositionScale[0] = views->PositionScale[1] = views->PositionScale[2] = 2.f;
	views->PositionOffset[0] = views->PositionOffset[1] = views->PositionOffset[2] = 1.f;
	batch->getBoundingBox(0, 2, box);
	EXPECT_EQ(box, core::aabbox3df(-7, -3, 7, 3, 11, 13));
	// Points the view back at the batch's memory, because raw is local to this test.
	views->Position = {ECT_FLOAT, batch->getVertexBuffer(), 12};

	// Without vertex memory the box is left alone.
	batch->setVertexBuffer(nullptr, 0, false, false);
	batch->getBoundingBox(0, 1, box);
	EXPECT_EQ(box, core::aabbox3df(-7, -3, 7, 3, 11, 13));
}

// The default mask holds positions only, so normals and texture sets have nothing behind them, set
// 7 has no view at all, and position 5 lies past the two stored vertices.
TEST_F(BatchBufferTest, ComponentsOutsideTheLayoutReadAsZero)
{
	std::vector<S3DVertex> v = grid(2);
	batch->append(viewsOf(v), 0, 2);
	const CBatchBuffer& constBatch = *batch;
	EXPECT_EQ(constBatch.getNormal(0), vector3df());
	EXPECT_EQ(constBatch.getTCoords(0, 1), vector2df());
	EXPECT_EQ(constBatch.getTCoords(0, 7), vector2df());
	EXPECT_EQ(constBatch.getPosition(5), vector3df());
	// Writing through such a reference changes nothing stored.
	batch->getNormal(1) = vector3df(1, 2, 3);
	// The value written above must not show up in a later read of a missing component.
	EXPECT_EQ(batch->getNormal(1), vector3df());
	EXPECT_EQ(batch->getPosition(1), v[1].Pos);

	auto* views = static_cast<S3DVertexComponentArrays*>(batch->getVertices());
	// A pointer alone is not enough: two shorts cannot be handed out as a reference to two floats,
	// so a view of that type reads as zero too.
	views->TexCoord[0].Type = ECT_SHORT;
	views->TexCoord[0].Pointer = batch->getVertexBuffer();
	EXPECT_EQ(constBatch.getTCoords(0, 0), vector2df());
}
