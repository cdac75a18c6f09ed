/*
 * Checks generated spheres, cylinders, cones, arrows, planes and terrains against vertex and index
 * counts worked out by hand, then against positions, boxes and materials. Sizes at and past the
 * 16-bit index limit must be cut or refused, and a refusal gives null. The tests own each mesh
 * they get and drop it once checked; countsOf and expectIndicesInRange only look at it.
 */
#include "RecordingLogger.h"
#include "zov.h"

#include "scene/CGeometryCreator.h"
#include "scene/CMeshBuffer.h"
#include "scene/SMesh.h"
#include "video/CImage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zov;
using scene::CGeometryCreator;

namespace
{
struct Counts
{
	u32 vertices;
	u32 indices;
};

Counts countsOf(scene::SMesh* mesh, u32 buffer = 0)
{
	const scene::IMeshBuffer* b = mesh->getMeshBuffer(buffer);
	return {b->getVertexCount(), b->getIndexCount()};
}

// Every index names a vertex of its buffer.
void expectIndicesInRange(scene::SMesh* mesh)
{
	// A failed ASSERT_LT returns from this helper alone, so the calling test carries on and still
	// drops its mesh.
	for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
	{
		const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
		for (u32 i = 0; i < buffer->getIndexCount(); ++i)
			ASSERT_LT(buffer->getIndices()[i], buffer->getVertexCount()) << b << " " << i;
	}
}
} // namespace

TEST(GeometryCreator, SphereSegmentCountsAreClampedToFitIndices)
{
	struct Case
	{
		u32 x, y;
		u32 expectX, expectY;
	};
	// Each expected pair keeps (x + 1) * y + 2 within 32768. For 300 x 200, 162 segments give 163
	// * 200 + 2 = 32602 vertices, while 163 would give 32802. Too small a request is raised to 2 x
	// 2. In the 0xFFFFFFFF row x + 1 wraps to 0 in 32 bits, so a limit tested on that sum before
	// clamping would let it through.
	const Case cases[] = {
	    {0, 1, 2, 2},          {300, 200, 162, 200},  {100, 400, 100, 324},      {16, 8, 16, 8},
	    {2, 100000, 2, 10922}, {100000, 2, 16382, 2}, {0xFFFFFFFF, 3, 10921, 3}, {40000, 40000, 16382, 2},
	};
	for (const Case& c : cases)
	{
		scene::SMesh* mesh = CGeometryCreator::createSphereMesh(1.f, c.x, c.y);
		ASSERT_NE(mesh, nullptr);
		const Counts n = countsOf(mesh);
		// Each row has one extra seam vertex, and the two poles are added once: 16 x 8 gives 17 *
		// 8 + 2 = 138.
		EXPECT_EQ(n.vertices, (c.expectX + 1) * c.expectY + 2) << c.x << "x" << c.y;
		EXPECT_EQ(n.indices, c.expectX * c.expectY * 6) << c.x << "x" << c.y;
		expectIndicesInRange(mesh);
		mesh->drop();
	}
}

TEST(GeometryCreator, SphereVerticesLieOnTheSurfaceWithSeamAndPoles)
{
	scene::SMesh* mesh = CGeometryCreator::createSphereMesh(2.f, 8, 6);
	auto* buffer = static_cast<scene::SMeshBuffer*>(mesh->getMeshBuffer(0));
	for (u32 i = 0; i < buffer->Vertices.size(); ++i)
	{
		const video::S3DVertex& v = buffer->Vertices[i];
		EXPECT_NEAR(v.Pos.getLength(), 2.f, 1e-4f) << i;
		EXPECT_EQ(v.Color.getAlpha(), 100u);
		EXPECT_NEAR(v.Normal.getLength(), 1.f, 1e-5f);
	}
	// The seam vertex of each row repeats its first vertex with u = 1.
	const u32 pitch = 9;
	// With 8 segments a row takes 9 vertices, so row 1 starts at 9 and its seam vertex is 17.
	for (u32 row = 0; row < 6; ++row)
	{
		EXPECT_EQ(buffer->Vertices[row * pitch + 8].Pos, buffer->Vertices[row * pitch].Pos);
		EXPECT_EQ(buffer->Vertices[row * pitch + 8].TCoords.X, 1.f);
	}
	// The poles follow the six rows: 9 * 6 = 54 is the top and 55 the bottom.
	EXPECT_EQ(buffer->Vertices[pitch * 6].Pos, core::vector3df(0, 2, 0));
	EXPECT_EQ(buffer->Vertices[pitch * 6 + 1].Pos, core::vector3df(0, -2, 0));
	EXPECT_EQ(mesh->getBoundingBox().MinEdge, core::vector3df(-2, -2, -2));
	EXPECT_EQ(mesh->getBoundingBox().MaxEdge, core::vector3df(2, 2, 2));
	mesh->drop();
}

TEST(GeometryCreator, CylinderConeAndArrowCounts)
{
	const video::SColor red(255, 255, 0, 0);
	struct Case
	{
		scene::SMesh* mesh;
		u32 vertices, indices;
	};
	// For n segments a closed cylinder has 4n + 2 vertices and 24n indices, an open one a vertex
	// and 6n indices fewer, and a cone 2n + 2 and 12n. The cut cylinder has 16383 * 4 + 2 = 65534
	// vertices; one more segment would need 65538, beyond the 65536 that 16-bit indices can name.
	const Case cases[] = {
	    {CGeometryCreator::createCylinderMesh(1, 2, 3, red, true), 14, 72},
	    {CGeometryCreator::createCylinderMesh(1, 2, 3, red, false), 13, 54},
	    {CGeometryCreator::createConeMesh(1, 2, 3, red, red), 8, 36},
	    // A tessellation of 0 is one segment, not an endless walk.
	    {CGeometryCreator::createCylinderMesh(1, 2, 0, red, true), 6, 24},
	    {CGeometryCreator::createConeMesh(1, 2, 0, red, red), 4, 12},
	    // Tessellations too large for 16-bit indices are cut.
	    {CGeometryCreator::createCylinderMesh(1, 2, 100000, red, true), 16383 * 4 + 2, 16383 * 24},
	    {CGeometryCreator::createConeMesh(1, 2, 100000, red, red), 32766 * 2 + 2, 32766 * 12},
	};
	// Building the table already created all the meshes, so the loop has to reach each one to
	// release it.
	for (const Case& c : cases)
	{
		EXPECT_EQ(countsOf(c.mesh).vertices, c.vertices);
		EXPECT_EQ(countsOf(c.mesh).indices, c.indices);
		expectIndicesInRange(c.mesh);
		c.mesh->drop();
	}

	scene::SMesh* arrow = CGeometryCreator::createArrowMesh(4, 8, 10.f, 6.f, 0.5f, 1.f, red, red);
	ASSERT_EQ(arrow->getMeshBufferCount(), 2u);
	// The box stays the shaft's; the head was lifted onto the shaft.
	EXPECT_FLOAT_EQ(arrow->getBoundingBox().MaxEdge.Y, 6.f);
	auto* head = static_cast<scene::SMeshBuffer*>(arrow->getMeshBuffer(1));
	EXPECT_FLOAT_EQ(head->Vertices[head->Vertices.size() - 2].Pos.Y, 10.f); // apex
	// A count of 1 means the arrow holds the only reference to its head, so dropping the arrow
	// releases both.
	EXPECT_EQ(head->getReferenceCount(), 1);
	arrow->drop();
}

TEST(GeometryCreator, HillPlaneGridNormalsAndTextureCoordinates)
{
	scene::SMesh* plane =
	    CGeometryCreator::createHillPlaneMesh({1.f, 2.f}, {2, 3}, nullptr, 0.f, {0, 0}, {2, 2});
	ASSERT_NE(plane, nullptr);
	// 2 x 3 tiles have 3 x 4 corners, and 6 tiles of two triangles take 36 indices.
	EXPECT_EQ(countsOf(plane).vertices, 12u);
	EXPECT_EQ(countsOf(plane).indices, 36u);
	auto* b = static_cast<scene::SMeshBuffer*>(plane->getMeshBuffer(0));
	for (u32 i = 0; i < b->Vertices.size(); ++i)
	{
		EXPECT_EQ(b->Vertices[i].Pos.Y, 0.f);
		EXPECT_TRUE(b->Vertices[i].Normal.equals(core::vector3df(0, 1, 0))) << i;
	}
	// Two repeats across the plane take u from 0 up to 2 and v from 1 down to 1 - 2 = -1. The far
	// corner is compared with a tolerance because the steps between need not be exact, as with 2 /
	// 3.
	EXPECT_EQ(b->Vertices[0].TCoords, core::vector2df(0, 1));
	EXPECT_NEAR(b->Vertices[11].TCoords.X, 2.f, 1e-5f);
	EXPECT_NEAR(b->Vertices[11].TCoords.Y, -1.f, 1e-5f);
	plane->drop();

	// Hills: heights follow the sine pattern and stay within the hill height.
	video::SMaterial material;
	material.setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
	scene::SMesh* hills =
	    CGeometryCreator::createHillPlaneMesh({1, 1}, {8, 8}, &material, 3.f, {1, 1}, {1, 1});
	EXPECT_EQ(hills->getMeshBuffer(0)->getMaterial().getMaterialType(), video::EMT_TRANSPARENT_ADD_COLOR);
	// The upper bound alone would pass for a flat plane; the lower one shows that the hills rise.
	EXPECT_LE(hills->getBoundingBox().MaxEdge.Y, 3.f);
	EXPECT_GT(hills->getBoundingBox().MaxEdge.Y, 0.5f);
	hills->drop();
}

TEST(GeometryCreator, HillPlaneRefusesEmptyOrOversizedGrids)
{
	test::RecordingLogger log;
	// An axis without tiles has no surface, and 300 x 300 tiles would need 301 * 301 = 90601
	// vertices.
	EXPECT_EQ(CGeometryCreator::createHillPlaneMesh({1, 1}, {0, 3}, nullptr, 0, {1, 1}, {1, 1}), nullptr);
	EXPECT_EQ(CGeometryCreator::createHillPlaneMesh({1, 1}, {300, 300}, nullptr, 0, {1, 1}, {1, 1}), nullptr);
	EXPECT_EQ(log.count(ELL_ERROR), 2u);
	// 255 x 255 tiles are exactly 65536 vertices.
	scene::SMesh* largest =
	    CGeometryCreator::createHillPlaneMesh({1, 1}, {255, 255}, nullptr, 0, {1, 1}, {1, 1});
	ASSERT_NE(largest, nullptr);
	expectIndicesInRange(largest);
	largest->drop();
}

namespace
{
// The caller owns the returned image and must drop it. The grey value goes into all three colour
// channels, with full alpha.
video::CImage* greyImage(s32 w, s32 h, u32 grey)
{
	video::CImage* image = new video::CImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(w, h));
	image->fill(video::SColor(255, grey, grey, grey));
	return image;
}
} // namespace

TEST(GeometryCreator, TerrainBlocksShareBordersUnlessDebugging)
{
	video::CImage* height = greyImage(256, 256, 200);
	video::CImage* colour = greyImage(256, 256, 10);
	struct Case
	{
		s32 size, blockSize;
		bool debug;
		u32 buffers;
	};
	// Neighbours share a border pixel, so 64-pixel blocks advance by 63: starts 0, 63, 126, 189
	// and 252 make 5 x 5 = 25 buffers. Debug blocks advance by the full 64 and make 4 x 4 = 16. A
	// 64-pixel map still gets a second start at 63, hence 4.
	const Case cases[] = {{256, 64, false, 25}, {256, 64, true, 16}, {64, 64, false, 4}};
	for (const Case& c : cases)
	{
		// The 256 case borrows the shared image; another size gets its own, which the end of the
		// loop must drop.
		video::CImage* h = c.size == 256 ? height : greyImage(c.size, c.size, 200);
		scene::SMesh* terrain = CGeometryCreator::createTerrainMesh(colour, h, {1, 1}, 255.f, nullptr,
		                                                            {c.blockSize, c.blockSize}, c.debug);
		ASSERT_NE(terrain, nullptr);
		EXPECT_EQ(terrain->getMeshBufferCount(), c.buffers) << c.size << c.debug;
		expectIndicesInRange(terrain);
		// Grey 200 of 255 at a maximum height of 255 gives a height of 200.
		EXPECT_FLOAT_EQ(terrain->getBoundingBox().MaxEdge.Y, 200.f);
		EXPECT_EQ(terrain->getMeshBuffer(0)->getHardwareMappingHint_Vertex(), scene::EHM_STATIC);
		terrain->drop();
		if (h != height)
			h->drop();
	}
	// Last block in each direction of the 256 case is 4 pixels wide.
	scene::SMesh* terrain =
	    CGeometryCreator::createTerrainMesh(colour, height, {1, 1}, 10.f, nullptr, {64, 64});
	// Buffer 24 is the last of the 25; it covers pixels 252 to 255 both ways, so 4 * 4 = 16
	// vertices.
	EXPECT_EQ(terrain->getMeshBuffer(24)->getVertexCount(), 16u);
	terrain->drop();

	test::RecordingLogger log;
	EXPECT_EQ(CGeometryCreator::createTerrainMesh(nullptr, height, {1, 1}, 10.f, nullptr, {64, 64}), nullptr);
	// A block that cannot advance past its shared border never ends: refused.
	for (s32 bad : {0, 1, -5})
		EXPECT_EQ(CGeometryCreator::createTerrainMesh(colour, height, {1, 1}, 10.f, nullptr, {bad, 64}),
		          nullptr);
	// Four calls were refused but three errors are expected, one for each bad block size; the null
	// colour image gives null without an error.
	EXPECT_EQ(log.count(ELL_ERROR), 3u);
	// Blocks beyond 16-bit indices are cut to 256 x 256.
	scene::SMesh* big =
	    CGeometryCreator::createTerrainMesh(colour, height, {1, 1}, 10.f, nullptr, {1000, 1000});
	ASSERT_NE(big, nullptr);
	expectIndicesInRange(big);
	big->drop();
	// The terrain calls above still read these images, so they are dropped last.
	height->drop();
	colour->drop();
}
