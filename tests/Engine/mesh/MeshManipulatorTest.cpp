/*
 * Runs the mesh manipulator on small meshes whose results can be worked out by hand: in-place
 * changes such as colours, winding, normals and scaling, and conversions that return a new mesh.
 * Helpers build a buffer, wrap it in a mesh and hand over ownership, so dropping the mesh frees
 * its buffers and ends the life of raw buffer pointers taken from it. Bad indices, null arguments
 * and empty meshes are checked along the way.
 */
#include "RecordingLogger.h"
#include "zov.h"

#include "scene/CGeometryCreator.h"
#include "scene/CMeshBuffer.h"
#include "scene/CMeshManipulator.h"
#include "scene/SAnimatedMesh.h"
#include "scene/SMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <type_traits>

using namespace zov;
using core::vector3df;

namespace
{
const video::SColor white(255, 255, 255, 255);

// B selects the vertex format, and the caller owns the single reference. Normals and texture
// coordinates stay at their defaults, so tests that need them set them afterwards.
template <class B = scene::SMeshBuffer>
B* makeBuffer(std::initializer_list<vector3df> positions, std::initializer_list<u16> indices)
{
	B* buffer = new B();
	for (const vector3df& p : positions)
	{
		std::remove_reference_t<decltype(buffer->Vertices[0])> v;
		v.Pos = p;
		v.Color = white;
		buffer->Vertices.push_back(v);
	}
	for (u16 i : indices)
		buffer->Indices.push_back(i);
	buffer->recalculateBoundingBox();
	return buffer;
}

// Takes over the caller's reference: the mesh holds its own, so after the drop the buffer lives as
// long as the mesh. The caller's pointer stays usable until then.
scene::SMesh* meshOf(scene::IMeshBuffer* buffer)
{
	scene::SMesh* mesh = new scene::SMesh();
	mesh->addMeshBuffer(buffer);
	buffer->drop();
	mesh->recalculateBoundingBox();
	return mesh;
}

// A cube of 24 vertices, four per face with the face's normal.
scene::SMesh* makeCube()
{
	scene::SMeshBuffer* b = new scene::SMeshBuffer();
	const vector3df normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
	for (const vector3df& n : normals)
	{
		const vector3df u = n.X != 0 ? vector3df(0, 1, 0) : vector3df(1, 0, 0);
		const vector3df w = n.crossProduct(u);
		const u16 base = static_cast<u16>(b->Vertices.size());
		for (int k = 0; k < 4; ++k)
		{
			// Bit 0 of k picks the side along u and bit 1 the side along w, so k = 0 is n - u - w
			// and k = 3 is n + u + w.
			const vector3df p = n + u * (k & 1 ? 1.f : -1.f) + w * (k & 2 ? 1.f : -1.f);
			b->Vertices.push_back(video::S3DVertex(p, n, white, core::vector2df(0, 0)));
		}
		// Both triangles share the diagonal from corner 0 to corner 3 and wind so that the cross
		// product of their edges points along n.
		for (u16 i : {0, 1, 3, 0, 3, 2})
			b->Indices.push_back(static_cast<u16>(base + i));
	}
	b->recalculateBoundingBox();
	return meshOf(b);
}
} // namespace

TEST(MeshManipulatorOps, ColoursFlipsAndPolyCounts)
{
	scene::CMeshManipulator m;
	scene::SMesh* mesh = meshOf(makeBuffer({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 1, 0}));
	mesh->addMeshBuffer(makeBuffer<scene::SMeshBufferTangents>({{0, 0, 0}}, {}));
	mesh->getMeshBuffer(1)->drop();

	// Only the low eight bits fit the alpha channel: 300 - 256 = 44. Both vertex formats must be
	// handled.
	m.setVertexColorAlpha(mesh, 300);
	auto* b = static_cast<scene::SMeshBuffer*>(mesh->getMeshBuffer(0));
	EXPECT_EQ(b->Vertices[0].Color.getAlpha(), 44u);
	EXPECT_EQ(b->Vertices[0].Color.getRed(), 255u);
	EXPECT_EQ(static_cast<scene::SMeshBufferTangents*>(mesh->getMeshBuffer(1))->Vertices[0].Color.getAlpha(),
	          44u);
	m.setVertexColors(mesh, video::SColor(1, 2, 3, 4));
	EXPECT_EQ(b->Vertices[2].Color, video::SColor(1, 2, 3, 4));

	// Seven indices: two whole triangles; the dangling index is never touched.
	m.flipSurfaces(mesh);
	// A flip swaps the last two indices of each triangle: 0, 1, 2 becomes 0, 2, 1.
	const u16 flipped[] = {0, 2, 1, 0, 1, 2, 0};
	for (u32 i = 0; i < 7; ++i)
		EXPECT_EQ(b->Indices[i], flipped[i]);
	m.flipSurfaces(mesh);
	EXPECT_EQ(b->Indices[1], 1);
	EXPECT_EQ(m.getPolyCount(mesh), 2u);
	EXPECT_EQ(m.getPolyCount(static_cast<scene::IMesh*>(nullptr)), 0u);

	scene::IAnimatedMesh* animated = m.createAnimatedMesh(mesh, scene::EAMT_MD3);
	EXPECT_EQ(animated->getMeshType(), scene::EAMT_MD3);
	EXPECT_EQ(m.getPolyCount(animated), 2u);
	animated->drop();
	// A null mesh still gives a usable object, with no polygons and a box whose upper edge is
	// zero.
	scene::IAnimatedMesh* empty = m.createAnimatedMesh(nullptr);
	EXPECT_EQ(m.getPolyCount(empty), 0u);
	EXPECT_EQ(empty->getBoundingBox().MaxEdge, vector3df(0, 0, 0));
	empty->drop();
	mesh->drop();
}

TEST(MeshManipulatorOps, AngleWeightsOfARightTriangle)
{
	scene::CMeshManipulator m;
	// Two triangles share vertex 0: a right isosceles one in the plane z = 0
	// (pi/2 at vertex 0, pi/4 at the others) and one in the plane x = 0
	// with pi/4 at vertex 0.
	scene::SMeshBuffer* b =
	    makeBuffer({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}}, {0, 1, 2, 0, 3, 4});
	m.recalculateNormals(b, true, true);
	// The first triangle adds (0, 0, 1) times pi/2, the second (-1, 0, 0) times pi/4; the sum is
	// then brought to unit length.
	const vector3df weighted = vector3df(-core::PI / 4, 0, core::HALF_PI).normalize();
	EXPECT_TRUE(b->Vertices[0].Normal.equals(weighted, 1e-5f));
	EXPECT_TRUE(b->Vertices[1].Normal.equals(vector3df(0, 0, 1), 1e-5f));
	m.recalculateNormals(b, true, false);
	EXPECT_TRUE(b->Vertices[0].Normal.equals(vector3df(-1, 0, 1).normalize(), 1e-5f));

	// A degenerate triangle is skipped with angle weights and yields a zero
	// normal without them; flat normals of it are zero too.
	scene::SMeshBuffer* d = makeBuffer({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {0, 1, 2});
	// All four combinations are tried because they treat the triangle differently; dividing by the
	// zero length of its normal would give NaN.
	for (bool smooth : {false, true})
		for (bool weighted : {false, true})
		{
			m.recalculateNormals(d, smooth, weighted);
			EXPECT_EQ(d->Vertices[0].Normal, vector3df(0, 0, 0));
			EXPECT_FALSE(std::isnan(d->Vertices[0].Normal.X));
		}
	b->drop();
	d->drop();
}

TEST(MeshManipulatorOps, BadIndicesAndNullsAreIgnored)
{
	scene::CMeshManipulator m;
	// Indices past the vertices, a partial last triangle.
	scene::SMeshBuffer* b = makeBuffer({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2, 0, 9, 2, 1, 2});
	// Only 0, 1, 2 is usable here: 0, 9, 2 names a vertex past the three, and 1, 2 is cut short.
	scene::SMesh* mesh = meshOf(b);
	m.flipSurfaces(mesh);
	m.makePlanarTextureMapping(mesh, 1.f);
	m.recalculateNormals(mesh, false, false);
	m.recalculateNormals(mesh, true, true);
	// The flip turned 0, 1, 2 into 0, 2, 1, and (0, 1, 0) x (1, 0, 0) is (0, 0, -1).
	EXPECT_TRUE(b->Vertices[0].Normal.equals(vector3df(0, 0, -1)));

	// Both conversions have the same signature, so a pointer to member runs one set of checks over
	// the two. Only the usable triangle may reach the result: three vertices, three indices.
	for (auto create : {&scene::IMeshManipulator::createMeshUniquePrimitives,
	                    &scene::IMeshManipulator::createMeshWith2TCoords})
	{
		scene::IMesh* made = (m.*create)(mesh);
		ASSERT_EQ(made->getMeshBufferCount(), 1u);
		EXPECT_EQ(made->getMeshBuffer(0)->getVertexCount(), 3u);
		EXPECT_EQ(made->getMeshBuffer(0)->getIndexCount(), 3u);
		made->drop();
		EXPECT_EQ((m.*create)(nullptr), nullptr);
	}
	scene::IMesh* welded = m.createMeshWelded(mesh, 0.001f);
	EXPECT_EQ(welded->getMeshBuffer(0)->getIndexCount(), 3u);
	welded->drop();
	EXPECT_EQ(m.createMeshWelded(nullptr, 0.1f), nullptr);
	EXPECT_EQ(m.createMeshWithTangents(nullptr), nullptr);

	m.transform(static_cast<scene::IMeshBuffer*>(nullptr), core::matrix4());
	m.scale(static_cast<scene::IMeshBuffer*>(nullptr), vector3df(2, 2, 2));
	m.scaleTCoords(mesh, core::vector2df(2, 2), 0); // no second coordinates: nothing
	b->Vertices[0].TCoords.set(1, 1);
	m.scaleTCoords(mesh, core::vector2df(2, 3), 0);
	EXPECT_EQ(b->Vertices[0].TCoords, core::vector2df(1, 1));
	// The last argument counts coordinate sets from 1, so 0 above changes nothing and 1 scales the
	// first set.
	m.scaleTCoords(mesh, core::vector2df(2, 3), 1);
	EXPECT_EQ(b->Vertices[0].TCoords, core::vector2df(2, 3));
	mesh->drop();
}

TEST(MeshManipulatorOps, ScaleAndTransformBoxes)
{
	scene::CMeshManipulator m;
	scene::SMesh* empty = new scene::SMesh();
	empty->setBoundingBox(core::aabbox3df(5, 5, 5, 6, 6, 6));
	// With no buffers to measure, the box is replaced by a default one, not doubled to start at
	// 10.
	m.scale(empty, vector3df(2, 2, 2));
	EXPECT_EQ(empty->getBoundingBox().MinEdge, vector3df(-1, -1, -1));
	scene::SMeshBuffer* none = new scene::SMeshBuffer();
	none->BoundingBox = core::aabbox3df(3, 3, 3, 4, 4, 4);
	m.transform(none, core::matrix4());
	EXPECT_EQ(none->BoundingBox.MinEdge, vector3df(3, 3, 3));
	// Scaling resets the box of an empty buffer, while the transform above leaves it alone.
	m.scale(none, vector3df(2, 2, 2));
	EXPECT_EQ(none->BoundingBox.MinEdge, vector3df(-1, -1, -1));
	none->drop();
	empty->drop();

	scene::SMesh* mesh = meshOf(makeBuffer({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
	auto* b = static_cast<scene::SMeshBuffer*>(mesh->getMeshBuffer(0));
	b->Vertices[0].Normal.set(0, 1, 0);
	core::matrix4 t;
	t.setTranslation(vector3df(10, 0, 0));
	m.transform(mesh, t);
	EXPECT_EQ(b->Vertices[1].Pos, vector3df(11, 0, 0));
	EXPECT_EQ(b->Vertices[0].Normal, vector3df(0, 1, 0));
	core::matrix4 s;
	s.setScale(vector3df(2, 2, 2));
	// The scale applies to the moved positions: vertex 2 went from (0, 1, 0) to (10, 1, 0) and now
	// goes to (20, 2, 0). Normals are brought back to unit length.
	m.transform(mesh, s);
	EXPECT_EQ(b->Vertices[2].Pos, vector3df(20, 2, 0));
	EXPECT_FLOAT_EQ(b->Vertices[0].Normal.getLength(), 1.f);
	EXPECT_EQ(mesh->getBoundingBox().MaxEdge, vector3df(22, 2, 0));
	m.scale(mesh, vector3df(0.5f, 1, 1));
	EXPECT_EQ(mesh->getBoundingBox().MinEdge, vector3df(10, 0, 0));
	mesh->drop();
}

TEST(MeshManipulatorOps, PlanarMappingPicksTheDominantAxis)
{
	scene::CMeshManipulator m;
	// Plane x = 5; then a face whose normal has |x| = |y| > |z|.
	scene::SMesh* mesh = meshOf(makeBuffer({{5, 1, 2}, {5, 3, 2}, {5, 1, 4}}, {0, 1, 2}));
	m.makePlanarTextureMapping(mesh, 0.5f);
	auto* b = static_cast<scene::SMeshBuffer*>(mesh->getMeshBuffer(0));
	// With x dominant the coordinates are y and z times the resolution: 3 * 0.5 and 2 * 0.5.
	EXPECT_EQ(b->Vertices[1].TCoords, core::vector2df(1.5f, 1.f));
	mesh->drop();
	mesh = meshOf(makeBuffer({{0, 0, 0}, {1, -1, 0}, {0, 0, 1}}, {0, 1, 2}));
	m.makePlanarTextureMapping(mesh, 1.f);
	b = static_cast<scene::SMeshBuffer*>(mesh->getMeshBuffer(0));
	// The normal is along (-1, -1, 0). In a tie neither x nor y dominates, so the mapping uses x
	// and y as it would for a z normal; treating x as dominant would give (-1, 0).
	EXPECT_EQ(b->Vertices[1].TCoords, core::vector2df(1, -1));
	mesh->drop();
}

TEST(MeshManipulatorConversions, WeldingMergesOnlyWithinTolerance)
{
	scene::CMeshManipulator m;
	scene::SMesh* cube = makeCube();
	scene::IMesh* welded = m.createMeshWelded(cube, 0.001f);
	// Each cube corner is shared by three faces with different normals, so no vertices merge.
	EXPECT_EQ(welded->getMeshBuffer(0)->getVertexCount(), 24u);
	EXPECT_EQ(welded->getMeshBuffer(0)->getIndexCount(), 36u);
	welded->drop();
	cube->drop();

	scene::SMeshBuffer* b =
	    makeBuffer({{0, 0, 0}, {1, 0, 0}, {0, 0, 0.0005f}, {0, 1, 0}}, {0, 1, 3, 2, 1, 3});
	scene::SMesh* mesh = meshOf(b);
	struct Case
	{
		f32 tolerance;
		u32 vertices;
	};
	// Vertices 0 and 2 lie 0.0005 apart: 0.001 joins them, while a zero or negative tolerance
	// joins nothing here.
	for (const Case c : {Case{0.001f, 3}, Case{0.f, 4}, Case{-1.f, 4}})
	{
		scene::IMesh* w = m.createMeshWelded(mesh, c.tolerance);
		auto* wb = static_cast<scene::SMeshBuffer*>(w->getMeshBuffer(0));
		EXPECT_EQ(wb->Vertices.size(), c.vertices) << c.tolerance;
		EXPECT_EQ(wb->Indices.size(), 6u);
		if (c.vertices == 3)
		{
			EXPECT_EQ(wb->Indices[3], 0); // the later vertex names the earlier one
		}
		w->drop();
	}
	// Colour alone keeps vertices apart.
	b->Vertices[2].Pos.set(0, 0, 0);
	// Vertices 0 and 2 now share a position, so white against black is the only difference.
	b->Vertices[2].Color = video::SColor(255, 0, 0, 0);
	scene::IMesh* w = m.createMeshWelded(mesh, 0.1f);
	EXPECT_EQ(w->getMeshBuffer(0)->getVertexCount(), 4u);
	w->drop();
	mesh->drop();
}

TEST(MeshManipulatorConversions, UniquePrimitivesTangentsAndTwoCoordinates)
{
	scene::CMeshManipulator m;
	scene::SMeshBuffer* quad = makeBuffer({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 3});
	quad->Vertices[1].TCoords.set(0.25f, 0.5f);
	scene::SMesh* mesh = meshOf(quad);
	scene::IMesh* unique = m.createMeshUniquePrimitives(mesh);
	auto* ub = static_cast<scene::SMeshBuffer*>(unique->getMeshBuffer(0));
	ASSERT_EQ(ub->Vertices.size(), 6u);
	for (u16 i = 0; i < 6; ++i)
		EXPECT_EQ(ub->Indices[i], i);
	EXPECT_EQ(ub->Vertices[3].Pos, vector3df(0, 0, 0));
	EXPECT_EQ(ub->getReferenceCount(), 1);
	unique->drop();

	scene::IMesh* two = m.createMeshWith2TCoords(mesh);
	auto* tb = static_cast<scene::SMeshBufferLightMap*>(two->getMeshBuffer(0));
	EXPECT_EQ(tb->Vertices[1].TCoords2, core::vector2df(0.25f, 0.5f));
	EXPECT_EQ(tb->Vertices[1].Normal, vector3df(0, 0, 0));
	two->drop();
	mesh->drop();

	// The corner frame of the unit triangle, and with mirrored coordinates.
	vector3df n, t, bn;
	scene::CMeshManipulator::calculateTangents(n, t, bn, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0}, {1, 0},
	                                           {0, 1});
	EXPECT_EQ(n, vector3df(0, 0, 1));
	EXPECT_EQ(t, vector3df(1, 0, 0));
	// The binormal points against growing v, which runs along +y here.
	EXPECT_EQ(bn, vector3df(0, -1, 0));
	scene::CMeshManipulator::calculateTangents(n, t, bn, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0}, {0, 0},
	                                           {1, 1});
	// With the mirrored coordinates u runs against x, so only the tangent turns round.
	EXPECT_EQ(t, vector3df(-1, 0, 0));
	EXPECT_EQ(bn, vector3df(0, -1, 0));

	// Smooth tangents skip a triangle with coincident corners; flat ones do not.
	scene::SMesh* degenerate = meshOf(makeBuffer({{0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
	// Corners 0 and 1 coincide and this is the only triangle, so nothing adds to the tangents and
	// normals and they stay zero.
	scene::IMesh* smooth = m.createMeshWithTangents(degenerate, true, true, false);
	auto* sb = static_cast<scene::SMeshBufferTangents*>(smooth->getMeshBuffer(0));
	EXPECT_EQ(sb->Vertices[0].Tangent, vector3df(0, 0, 0));
	EXPECT_EQ(sb->Vertices[0].Normal, vector3df(0, 0, 0));
	smooth->drop();
	degenerate->drop();
}

TEST(MeshManipulatorConversions, ResultsBeyondSixteenBitsAreSplit)
{
	scene::CMeshManipulator m;
	// A sphere of 181 x 181 segments has 196566 indices: unique primitives
	// would need as many vertices.
	scene::SMesh* sphere = scene::CGeometryCreator::createSphereMesh(1.f, 181, 181);
	const u32 indices = sphere->getMeshBuffer(0)->getIndexCount();
	// Guards the test itself: a smaller sphere would fit one buffer and prove nothing.
	ASSERT_GT(indices, 65536u);
	for (auto create : {&scene::IMeshManipulator::createMeshUniquePrimitives,
	                    &scene::IMeshManipulator::createMeshWith2TCoords})
	{
		scene::IMesh* made = (m.*create)(sphere);
		u32 total = 0;
		// Rounds the division up: 196566 indices at 65535 a buffer need 3 buffers. 65535 is
		// divisible by 3, so a full buffer ends on a whole triangle.
		EXPECT_EQ(made->getMeshBufferCount(), (indices + 65534) / 65535);
		for (u32 b = 0; b < made->getMeshBufferCount(); ++b)
		{
			const scene::IMeshBuffer* buffer = made->getMeshBuffer(b);
			EXPECT_LE(buffer->getVertexCount(), 65535u);
			for (u32 i = 0; i < buffer->getIndexCount(); ++i)
				ASSERT_EQ(buffer->getIndices()[i], i);
			total += buffer->getIndexCount();
		}
		EXPECT_EQ(total, indices);
		made->drop();
	}
	sphere->drop();
}
