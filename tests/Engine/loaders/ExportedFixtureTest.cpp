// OBJ files written by our fixture script and the 3DS and OBJ files assimp
// exported from them: the exports keep the triangle count and the box
// extents of their source (up to the order and sign of the axes).
#include "LoaderScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace zov;

namespace
{
// What is compared between a source file and its exports, reduced to values that do not depend on
// vertex order or axis choice.
struct Shape
{
	u32 triangles = 0;
	u32 buffers = 0;
	std::array<f32, 3> extents{};
};

Shape shapeOf(scene::IAnimatedMesh* mesh)
{
	Shape s;
	scene::IMesh* frame = mesh->getMesh(0);
	s.buffers = frame->getMeshBufferCount();
	// Buffers hold triangle lists, three indices per triangle, so the sum is the same however the
	// triangles are spread over buffers.
	for (u32 i = 0; i < s.buffers; ++i)
		s.triangles += frame->getMeshBuffer(i)->getIndexCount() / 3;
	const core::aabbox3df& box = mesh->getBoundingBox();
	s.extents = {box.MaxEdge.X - box.MinEdge.X, box.MaxEdge.Y - box.MinEdge.Y, box.MaxEdge.Z - box.MinEdge.Z};
	// Sorting removes the axis order, and differences of edges carry no sign: boxes of 1 x 3 x 2
	// and 3 x 2 x 1 both give {1, 2, 3}.
	std::sort(s.extents.begin(), s.extents.end());
	return s;
}

class ExportedFixtureTest : public ::testing::TestWithParam<const char*>
{
protected:
	// Returns the scene manager's mesh without a reference for the caller, so tests must not drop
	// it; it is used while the fixture's scene is alive.
	scene::IAnimatedMesh* load(const std::string& file)
	{
		return scene.smgr->getMesh((std::string(LOADER_FIXTURES) + "/" + file).c_str());
	}
	test::LoaderScene scene;
};
} // namespace

TEST_P(ExportedFixtureTest, ExportsKeepTrianglesAndExtents)
{
	const std::string name = GetParam();
	scene::IAnimatedMesh* source = load(name + ".obj");
	ASSERT_NE(source, nullptr);
	const Shape expected = shapeOf(source);
	// For "cube2mat" this reads cube2mat.3ds and cube2mat_export.obj and compares both with
	// cube2mat.obj.
	for (const std::string& exported : {name + ".3ds", name + "_export.obj"})
	{
		scene::IAnimatedMesh* mesh = load(exported);
		ASSERT_NE(mesh, nullptr) << exported;
		const Shape got = shapeOf(mesh);
		EXPECT_EQ(got.triangles, expected.triangles) << exported;
		// The index runs over the sorted extents, smallest to largest, not over x, y and z.
		for (int axis = 0; axis < 3; ++axis)
			EXPECT_NEAR(got.extents[axis], expected.extents[axis], 1e-3) << exported << " axis " << axis;
	}
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExportedFixtureTest, ::testing::Values("cube2mat", "sphere"));

TEST(ExportedFixture, TwoMaterialCubeKeepsItsMaterials)
{
	test::LoaderScene scene;
	// The path is joined from adjacent literals, so LOADER_FIXTURES has to be a string literal.
	scene::IAnimatedMesh* mesh = scene.smgr->getMesh(LOADER_FIXTURES "/cube2mat.obj");
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getMeshBufferCount(), 2u);
	// Thirty indices are ten triangles, five sides of the cube; the sixth has the other material
	// and so its own buffer.
	EXPECT_EQ(mesh->getMeshBuffer(0u)->getIndexCount(), 30u);
	const video::SMaterial& top = mesh->getMeshBuffer(1u)->getMaterial();
	EXPECT_EQ(top.getMaterialType(), video::EMT_TRANSPARENT_VERTEX_ALPHA);
	// Colours run from 0 to 255 with alpha first: 51 and 204 are 0.2 and 0.8, and 127 is 0.5
	// rounded down from 127.5.
	EXPECT_EQ(top.getDiffuseColor(), video::SColor(127, 51, 51, 204));

	scene::IAnimatedMesh* tds = scene.smgr->getMesh(LOADER_FIXTURES "/cube2mat.3ds");
	ASSERT_NE(tds, nullptr);
	// Counts over all buffers instead of naming one, so the order of materials in the 3DS file
	// does not matter. Each comparison adds 0 or 1.
	u32 transparent = 0;
	for (u32 i = 0; i < tds->getMeshBufferCount(); ++i)
		transparent +=
		    tds->getMeshBuffer(i)->getMaterial().getMaterialType() == video::EMT_TRANSPARENT_VERTEX_ALPHA;
	EXPECT_EQ(transparent, 1u);
}
