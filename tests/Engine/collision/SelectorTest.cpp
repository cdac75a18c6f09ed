// Triangle selectors: what each kind hands out, and how bad meshes are read.
#include "CollisionFixtures.h"

#include "scene/CDynamicMeshBuffer.h"
#include "scene/CMetaTriangleSelector.h"
#include "scene/COctTreeTriangleSelector.h"
#include "scene/CTriangleBBSelector.h"
#include "scene/CTriangleSelector.h"
#include "scene/IMetaTriangleSelector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace zov;

namespace
{
// Collects what an unbounded query gives, with the optional matrix passed on to the selector. The
// array has one slot more than the reported count, so a selector that hands out one triangle too
// many shows up as a wrong size instead of being cut off at the limit.
std::vector<core::triangle3df> allOf(const scene::ITriangleSelector& s, const core::matrix4* m = nullptr)
{
	std::vector<core::triangle3df> out(static_cast<size_t>(s.getTriangleCount()) + 1);
	// Starting at -1 makes a call that never sets the count fail loudly: cast to size_t it becomes
	// the largest value, and resize throws.
	s32 n = -1;
	s.getTriangles(out.data(), static_cast<s32>(out.size()), n, m);
	out.resize(static_cast<size_t>(n));
	return out;
}

// T1 is T0 moved by 5 along X, so a corner's X tells which of the two a result came from.
const core::triangle3df T0(core::vector3df(0, 0, 0), core::vector3df(0, 1, 0), core::vector3df(1, 0, 0));
const core::triangle3df T1(core::vector3df(5, 0, 0), core::vector3df(5, 1, 0), core::vector3df(6, 0, 0));
} // namespace

// Runs each index list over the same three vertices, at X 0, 1 and 2, and checks how many
// triangles the selector keeps.
TEST(TriangleSelector, ReadsWholeTrianglesWithinTheBufferWhateverTheIndexWidth)
{
	struct Case
	{
		const char* what;
		std::vector<u32> indices;
		bool wide;
		s32 expected;
	};
	// Five indices make 5 / 3 = 1 whole triangle with two left over. In the second list only
	// vertices 0 to 2 exist, so the group naming 9 goes and the one after it still counts. The
	// third has six indices and gives 6 / 3 = 2, which needs them read at their full width.
	const Case cases[] = {
	    {"tail of two indices dropped", {0, 1, 2, 0, 1}, false, 1},
	    {"group naming vertex 9 skipped", {0, 1, 9, 0, 1, 2}, false, 1},
	    {"32-bit list read as 32-bit", {0, 1, 2, 2, 1, 0}, true, 2},
	};
	for (const Case& c : cases)
	{
		scene::IMeshBuffer* buffer = nullptr;
		if (c.wide)
		{
			// The 32-bit case needs this buffer type, since the plain one below takes its indices
			// as u16.
			auto* dyn = new scene::CDynamicMeshBuffer(video::EVT_STANDARD, video::EIT_32BIT);
			for (int i = 0; i < 3; ++i)
				dyn->getVertexBuffer().push_back(
				    video::S3DVertex(static_cast<f32>(i), 0, 0, 0, 1, 0, 0xFFFFFFFF, 0, 0));
			for (u32 i : c.indices)
				dyn->getIndexBuffer().push_back(i);
			buffer = dyn;
		}
		else
		{
			auto* plain = new scene::SMeshBuffer();
			for (int i = 0; i < 3; ++i)
				plain->Vertices.push_back(
				    video::S3DVertex(static_cast<f32>(i), 0, 0, 0, 1, 0, 0xFFFFFFFF, 0, 0));
			for (u32 i : c.indices)
				plain->Indices.push_back(static_cast<u16>(i));
			buffer = plain;
		}
		scene::SMesh mesh;
		mesh.addMeshBuffer(buffer);
		// Gives up the reference from new. From here the buffer lives through the mesh, which the
		// selector reads next.
		buffer->drop();
		scene::CTriangleSelector selector(&mesh, nullptr);
		EXPECT_EQ(selector.getTriangleCount(), c.expected) << c.what;
		// No vertex has an X above 2, so a larger value could only have been read from outside the
		// vertex buffer.
		for (const core::triangle3df& t : allOf(selector))
			EXPECT_LE(t.pointC.X, 2.f) << c.what;
	}
}

// Checks the order of the two transforms, then the limit on the output array, then the arguments
// for which the scene manager answers null.
TEST(TriangleSelector, PlacesByTheNodeThenByTheTransformAndRespectsTheArraySize)
{
	test::NullScene scene;
	scene::SMesh* mesh = test::meshOfTriangles({T0, T1});
	scene::ISceneNode* node = scene.smgr->addEmptySceneNode();
	node->setPosition(core::vector3df(0, 0, 10));
	// The expected z of 10 comes from the absolute transform, which is brought up to date here
	// before the selector is asked.
	node->updateAbsolutePosition();
	scene::ITriangleSelector* selector = scene.smgr->createTriangleSelector(mesh, node);
	ASSERT_NE(selector, nullptr);

	core::matrix4 scale;
	scale.setScale(core::vector3df(2, 2, 2));
	// The second triangle's first corner goes from (5, 0, 0) to (5, 0, 10) by the node and to (10,
	// 0, 20) by the scale. Scaling first would leave z at 10.
	const auto tris = allOf(*selector, &scale);
	ASSERT_EQ(tris.size(), 2u);
	EXPECT_EQ(tris[1].pointA, core::vector3df(10, 0, 20)); // moved to z 10, then doubled

	core::triangle3df one[1];
	s32 n = 0;
	// The query box is far from both triangles, yet one still comes back: this kind of selector
	// does not sort out triangles by the box. Only the array size of 1 cuts the two down.
	selector->getTriangles(one, 1, n, core::aabbox3df(100, 100, 100, 101, 101, 101));
	EXPECT_EQ(n, 1);
	EXPECT_EQ(one[0].pointB, core::vector3df(0, 1, 10));

	// The factory refuses a missing node, although the CTriangleSelector constructor is used with
	// a null node elsewhere in these tests.
	EXPECT_EQ(scene.smgr->createTriangleSelector(mesh, nullptr), nullptr);
	EXPECT_EQ(scene.smgr->createOctTreeTriangleSelector(nullptr, node, 8), nullptr);
	selector->drop();
	mesh->drop();
}

// Checks that a selector listed twice counts twice, that the output limit holds across the
// children, and that removal takes one entry at a time.
TEST(TriangleSelector, MetaSelectorGivesEachChildTheRoomLeft)
{
	scene::SMesh* mesh = test::meshOfTriangles({T0, T1});
	auto* a = new scene::CTriangleSelector(mesh, nullptr);
	auto* b = new scene::CTriangleSelector(mesh, nullptr);
	scene::CMetaTriangleSelector meta;
	meta.addTriangleSelector(a);
	meta.addTriangleSelector(b);
	meta.addTriangleSelector(a);
	// A null child adds nothing to the count: three entries of two triangles give the 6 expected
	// below.
	meta.addTriangleSelector(nullptr);
	EXPECT_EQ(meta.getTriangleCount(), 6);

	// Six triangles are on offer for three slots. When each child hands out both of its own, the
	// first fills two slots, the second gets the last one and the third gets none. Passing every
	// child the full limit would write past the end.
	core::triangle3df out[3];
	s32 n = 0;
	meta.getTriangles(out, 3, n, core::line3df(0, 0, 0, 1, 1, 1));
	EXPECT_EQ(n, 3);

	EXPECT_TRUE(meta.removeTriangleSelector(a));
	EXPECT_EQ(meta.getTriangleCount(), 4); // only the first entry of a went
	// Takes the second entry of a, which leaves only b, so the next call finds nothing and answers
	// false. The test's own reference keeps a valid as an argument until it is dropped below.
	EXPECT_TRUE(meta.removeTriangleSelector(a));
	EXPECT_FALSE(meta.removeTriangleSelector(a));
	a->drop();
	b->drop();
	mesh->drop();
}

// A bounding box has six faces of two triangles each, hence the 12. The test also shows that the
// box is placed anew for each query.
TEST(TriangleSelector, BoxSelectorFollowsTheNodesBox)
{
	test::NullScene scene;
	scene::ISceneNode* node = scene.smgr->addEmptySceneNode();
	scene::ITriangleSelector* bb = scene.smgr->createTriangleSelectorFromBoundingBox(node);
	ASSERT_NE(bb, nullptr);
	EXPECT_EQ(bb->getTriangleCount(), 12);
	auto tris = allOf(*bb);
	ASSERT_EQ(tris.size(), 12u);
	// All three corners have X = -1, so the first triangle lies on that face of a box from -1 to
	// 1. The exact comparison also fixes the order of the corners.
	EXPECT_EQ(tris[0], core::triangle3df(core::vector3df(-1, 1, 1), core::vector3df(-1, -1, -1),
	                                     core::vector3df(-1, -1, 1)));
	core::triangle3df five[12];
	s32 n = 0;
	// The limit passed is 5, although the array has 12 slots. The query box is far away from the
	// node, so the count again follows from the limit and not from the box.
	bb->getTriangles(five, 5, n, core::aabbox3df(50, 50, 50, 60, 60, 60));
	EXPECT_EQ(n, 5);

	// The same selector is asked again after the move. The corner at z 1 must now be at 1 + 5 = 6,
	// which a copy taken at creation would miss.
	node->setPosition(core::vector3df(0, 0, 5));
	node->updateAbsolutePosition();
	tris = allOf(*bb);
	EXPECT_EQ(tris[0].pointA, core::vector3df(-1, 1, 6));
	EXPECT_EQ(scene.smgr->createTriangleSelectorFromBoundingBox(nullptr), nullptr);
	bb->drop();
}

TEST(OctTreeTriangleSelector, SortsTrianglesIntoTheFirstChildThatHoldsThem)
{
	// Two small triangles in opposite corners of a cube.
	const core::triangle3df nearCorner(core::vector3df(0, 0, 0), core::vector3df(1, 0, 0),
	                                   core::vector3df(0, 1, 0));
	const core::triangle3df farCorner(core::vector3df(10, 10, 10), core::vector3df(9, 10, 10),
	                                  core::vector3df(10, 9, 10));
	scene::SMesh* mesh = test::meshOfTriangles({nearCorner, farCorner});
	// With a limit of 1, two triangles are enough to split the root. Each child then holds a
	// single triangle and is not split again, which gives the root plus two children, 3 nodes.
	scene::COctTreeTriangleSelector selector(mesh, nullptr, 1);
	EXPECT_EQ(selector.getNodeCount(), 3);
	const auto* root = selector.getRoot();
	ASSERT_NE(root, nullptr);
	EXPECT_TRUE(root->Triangles.empty());
	// Child 0 is the low half on all three axes and child 7 the high half. The cube runs from 0 to
	// 10, so the triangle within 0 to 1 goes to the first and the one within 9 to 10 to the last.
	ASSERT_NE(root->Child[0], nullptr);
	ASSERT_NE(root->Child[7], nullptr);
	EXPECT_EQ(root->Child[0]->Triangles[0], nearCorner);
	EXPECT_EQ(root->Child[7]->Triangles[0], farCorner);

	core::triangle3df out[2];
	s32 n = -1;
	// Unlike the plain selector, the tree does use the box: one outside the whole mesh yields
	// nothing. The count starts at -1, so the 0 must have been written by the call.
	selector.getTriangles(out, 2, n, core::aabbox3df(20, 20, 20, 30, 30, 30));
	EXPECT_EQ(n, 0);
	// The line runs along z at X and Y of 9.5, which is within the far triangle's 9 to 10 and
	// outside the near one's 0 to 1.
	selector.getTriangles(out, 2, n, core::line3df(9.5f, 9.5f, 0, 9.5f, 9.5f, 20));
	EXPECT_EQ(n, 1);
	EXPECT_EQ(out[0], farCorner);
	mesh->drop();
}

// The node shifts the mesh by 10 along X, so the query has to be taken into mesh space for the
// tree search and the result brought back to world space.
TEST(OctTreeTriangleSelector, QueriesInWorldSpaceAnswerPlacedTriangles)
{
	test::NullScene scene;
	const core::triangle3df nearCorner(core::vector3df(0, 0, 0), core::vector3df(1, 0, 0),
	                                   core::vector3df(0, 1, 0));
	const core::triangle3df farCorner(core::vector3df(10, 10, 10), core::vector3df(9, 10, 10),
	                                  core::vector3df(10, 9, 10));
	scene::SMesh* mesh = test::meshOfTriangles({nearCorner, farCorner});
	scene::ISceneNode* node = scene.smgr->addEmptySceneNode();
	node->setPosition(core::vector3df(10, 0, 0));
	node->updateAbsolutePosition();
	scene::ITriangleSelector* s = scene.smgr->createOctTreeTriangleSelector(mesh, node, 1);
	core::triangle3df out[2];
	s32 n = 0;
	// In mesh space this box spans -0.5 to 0.5 on each axis and touches the near triangle's corner
	// at the origin. Used without the shift, it would lie away from both triangles.
	s->getTriangles(out, 2, n, core::aabbox3df(9.5f, -0.5f, -0.5f, 10.5f, 0.5f, 0.5f));
	ASSERT_EQ(n, 1);
	EXPECT_EQ(out[0].pointA, core::vector3df(10, 0, 0));
	s->drop();
	mesh->drop();
}

// Feeds the tree coordinates that halving a box cannot separate. A build that only went by the
// number of triangles per node would keep splitting without end.
TEST(OctTreeTriangleSelector, NonFiniteAndHugeCoordinatesEndTheBuild)
{
	const f32 nan = std::numeric_limits<f32>::quiet_NaN();
	const f32 inf = std::numeric_limits<f32>::infinity();
	const f32 big = 3.0e38f;
	for (const core::vector3df& odd : {core::vector3df(nan, 0, 0), core::vector3df(inf, -inf, 0),
	                                   core::vector3df(big, big, big), core::vector3df(1e30f, 1e30f, 1e30f)})
	{
		std::vector<core::triangle3df> tris;
		// Adding up to 19 changes nothing at 1e30 or 3e38, where neighbouring floats lie much
		// further apart, nor does it change a NaN or an infinity in Y. Many of the 20 triangles
		// are therefore indistinguishable, far more than the limit of 1 per node.
		for (int i = 0; i < 20; ++i)
			tris.push_back(core::triangle3df(odd, odd + core::vector3df(0, static_cast<f32>(i), 0), odd));
		tris.push_back(T0);
		scene::SMesh* mesh = test::meshOfTriangles({});
		auto* buffer = static_cast<scene::SMeshBuffer*>(mesh->getMeshBuffer(0));
		for (const auto& t : tris)
			for (const auto& p : {t.pointA, t.pointB, t.pointC})
			{
				buffer->Indices.push_back(static_cast<u16>(buffer->Vertices.size()));
				buffer->Vertices.push_back(
				    video::S3DVertex(p, core::vector3df(0, 1, 0), 0xFFFFFFFF, core::vector2df(0, 0)));
			}
		scene::COctTreeTriangleSelector selector(mesh, nullptr, 1);
		// All 20 odd triangles and T0 are kept. The node count is only bounded from below, as the
		// shape of the tree is left open for such input.
		EXPECT_EQ(selector.getTriangleCount(), 21);
		EXPECT_GE(selector.getNodeCount(), 1);
		mesh->drop();
	}
}
