// Wavefront OBJ files and their MTL libraries: coordinates, face fans,
// corner sharing, groups, materials, textures, and lines that lie.
#include "LoaderScene.h"
#include "ScopedTempDir.h"

#include "scene/COBJMeshFileLoader.h"
#include "scene/SAnimatedMesh.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zov;

namespace
{
// Writes OBJ text and MTL libraries into a temp folder, loads them by path through the scene
// manager and checks the buffers, materials and textures that come out. load() puts each text in a
// new numbered file, so a mesh already held under an earlier name can't answer for it. Tests that
// need a library write it before they call load(), because the loader reads it during that call.
// vertices() and indices() then open one buffer for comparison.
class ObjLoaderTest : public ::testing::Test
{
protected:
	// Loads the text as an OBJ file in the temp folder (so MTL libraries and
	// textures are looked for beside it).
	scene::IAnimatedMesh* load(const std::string& obj)
	{
		const std::string path = dir.write("model" + std::to_string(++count) + ".obj", obj).string();
		return scene.smgr->getMesh(path.c_str());
	}
	static const video::S3DVertex* vertices(scene::IMeshBuffer* b)
	{
		return static_cast<const video::S3DVertex*>(b->getVertices());
	}
	static std::vector<u16> indices(scene::IMeshBuffer* b)
	{
		return std::vector<u16>(b->getIndices(), b->getIndices() + b->getIndexCount());
	}

	test::ScopedTempDir dir;
	test::LoaderScene scene;
	int count = 0;
};
} // namespace

TEST_F(ObjLoaderTest, ClaimsLowerCaseObjNamesOnly)
{
	// Null arguments do, since just the name is tested. "model.obj.txt" passes, so ".obj" need not
	// end the name, but its case must match.
	scene::COBJMeshFileLoader loader(nullptr, nullptr);
	EXPECT_TRUE(loader.isALoadableFileExtension("model.obj"));
	EXPECT_TRUE(loader.isALoadableFileExtension("model.obj.txt"));
	EXPECT_FALSE(loader.isALoadableFileExtension("model.OBJ"));
}

TEST_F(ObjLoaderTest, MirrorsXAndFlipsVAndFansPolygons)
{
	scene::IAnimatedMesh* mesh = load("v 1 2 3\nv 0 0 0\nv 1 0 0\nv 1 1 0\n"
	                                  "vt 0.25 0.75\n"
	                                  "vn 0 0 1\n"
	                                  "f 1/1/1 2/1/1 3/1/1 4/1/1\n");
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getMeshType(), scene::EAMT_OBJ);
	ASSERT_EQ(mesh->getMeshBufferCount(), 1u);
	scene::IMeshBuffer* b = mesh->getMeshBuffer(0u);
	ASSERT_EQ(b->getVertexCount(), 4u);
	// X changes sign, 1 to -1, and V is negated, 0.75 to -0.75, not turned into 1 - V.
	EXPECT_EQ(vertices(b)[0].Pos, core::vector3df(-1, 2, 3));
	EXPECT_EQ(vertices(b)[0].TCoords, core::vector2df(0.25f, -0.75f));
	EXPECT_EQ(vertices(b)[0].Normal, core::vector3df(0, 0, 1)); // given normals are kept
	// The fan over corners 0 to 3 is (0, 1, 2) and (0, 2, 3). Mirroring x turns the winding round,
	// so each triangle is stored backwards as 2, 1, 0 and 3, 2, 0.
	EXPECT_EQ(indices(b), (std::vector<u16>{2, 1, 0, 3, 2, 0}));
	EXPECT_EQ(mesh->getBoundingBox(), core::aabbox3df(-1, 0, 0, 0, 2, 3));
}

TEST_F(ObjLoaderTest, SharesCornersThatMatchAndResolvesRelativeIndices)
{
	// Positions that grow in every coordinate (after x is mirrored), so the
	// vertex map's partial order sorts them like a total one.
	scene::IAnimatedMesh* mesh = load("v 0 0 0\nv -1 1 1\nv -2 2 2\nv -0.0000001 0 0\n"
	                                  "vt 0 0\nvt 1 1\n"
	                                  "f -4 -3 -2\n"  // relative: the first three positions
	                                  "f 1/1 2/1 3\n" // same corners again, two with coordinates (0, 0)
	                                  "f 4 2 3\n"     // within the tolerance of position 1
	                                  "f 1/2 2 3\n"); // position 1 with other coordinates
	ASSERT_NE(mesh, nullptr);
	scene::IMeshBuffer* b = mesh->getMeshBuffer(0u);
	// Three positions give three vertices, and the last face adds a fourth because its first
	// corner takes the second coordinate pair. A corner without coordinates counts as (0, 0) and
	// so matches "1/1".
	EXPECT_EQ(b->getVertexCount(), 4u);
	EXPECT_EQ(indices(b), (std::vector<u16>{2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 3}));

	// Without normals in the file, face normals are computed.
	mesh = load("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
	ASSERT_NE(mesh, nullptr);
	EXPECT_FLOAT_EQ(std::abs(vertices(mesh->getMeshBuffer(0u))[0].Normal.Z), 1.f);
}

TEST_F(ObjLoaderTest, DropsFacesWithUnusableCornersButKeepsTheRest)
{
	struct Case
	{
		// Appended as the last line after three positions and one coordinate pair, so -3 would be
		// the first position and -4 falls just before it.
		const char* face;
		u32 indexCount;
	};
	const Case cases[] = {
	    {"f 1 2 9", 0},                     // position past the list
	    {"f 1 2 0", 0},                     // index 0 names nothing
	    {"f 1 2 -4", 0},                    // relative index before the first position
	    {"f 1 2 //3", 0},                   // no position at all
	    {"f 1 2 123456789012345678901", 0}, // a number too long to name anything
	    {"f 1/7 2/1/9 3", 3},               // unusable coordinates and normals count as absent
	    {"f 1 2", 0},                       // two corners make no triangle
	    {"f 1 2 3", 3},                     // the last line ends without a line feed
	};
	for (const Case& c : cases)
	{
		scene::IAnimatedMesh* mesh = load(std::string("v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\n") + c.face);
		// No mesh and an empty buffer both count as 0 indices, so a row states just whether its
		// triangle survived: 3 or 0.
		const u32 got = mesh ? mesh->getMeshBuffer(0u)->getIndexCount() : 0;
		EXPECT_EQ(got, c.indexCount) << c.face;
	}
	EXPECT_EQ(load(""), nullptr);
	EXPECT_EQ(load("# only comments\nv 1 2 3\nv 4 5 6\n"), nullptr);
}

TEST_F(ObjLoaderTest, GroupsSplitMaterialsUnlessIgnored)
{
	dir.write("two.mtl", "newmtl red\nKd 1 0 0\nnewmtl blue\nKd 0 0 1\n");
	// Buffers are told apart by group and material together. Red in the unnamed group, red in
	// "other" and blue in "other" make three, and the faces after "usemtl blue" and "usemtl
	// missing" share the third with 6 indices.
	const std::string obj = "mtllib two.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
	                        "g\nusemtl red\nf 1 2 3\n"
	                        "g other\nusemtl red\nf 1 2 3\n"
	                        "usemtl blue\nf 3 2 1\n"
	                        "usemtl missing\nf 1 3 2\n"; // keeps blue
	scene::IAnimatedMesh* mesh = load(obj);
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getMeshBufferCount(), 3u);
	EXPECT_EQ(mesh->getMeshBuffer(0u)->getMaterial(), mesh->getMeshBuffer(1u)->getMaterial());
	EXPECT_EQ(mesh->getMeshBuffer(0u)->getMaterial().getDiffuseColor(), video::SColor(255, 255, 0, 0));
	EXPECT_EQ(mesh->getMeshBuffer(2u)->getIndexCount(), 6u);
	EXPECT_EQ(vertices(mesh->getMeshBuffer(2u))[0].Color, video::SColor(255, 0, 0, 255));

	scene.smgr->getParameters()->setAttribute("OBJ_IgnoreGroups", true);
	mesh = load(obj);
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getMeshBufferCount(), 2u);
}

TEST_F(ObjLoaderTest, ReadsMaterialValuesAndTextures)
{
	const std::string folder = dir.path().string() + "/";
	// The library writes the first texture with a backslash, which must become a slash for this
	// name to match. The bare "clamped.png" is found through the working directory, which is why
	// the test changes it.
	scene.driver->available = {folder + "tex/wood.png", "clamped.png", folder + "bumps.png"};
	dir.write("clamped.png", "x");
	dir.write("m.mtl", "newmtl half\nd 0.5\nNs 100\nKa 0.2 0.2 0.2\nmap_Kd tex\\wood.png\n"
	                   "newmtl whole\nd 1\nKd 0.5 0.25 2\nmap_Kd -clamp on -o 0.5 0.5 1 clamped.png\n"
	                   "newmtl filtered\nTf 0.5 0.5 0.5\n"
	                   "newmtl bumpy\nbump -bm 2 bumps.png\n");
	std::string obj = "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n";
	for (const char* name : {"half", "whole", "filtered", "bumpy"})
		obj += std::string("usemtl ") + name + "\nf 1 2 3\n";
	const std::string cwd = scene.fs->getWorkingDirectory();
	scene.fs->changeWorkingDirectoryTo(dir.path().string().c_str());
	scene::IAnimatedMesh* mesh = load(obj);
	// Put back before the first ASSERT, which leaves the test on failure and would skip a later
	// reset.
	scene.fs->changeWorkingDirectoryTo(cwd.c_str());
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getMeshBufferCount(), 4u);

	const video::SMaterial& half = mesh->getMeshBuffer(0u)->getMaterial();
	// d 0.5 gives 0.5 * 255 = 127.5, cut to 127, and makes the material transparent. In the same
	// way Ka 0.2 gives 51, while Ns 100 is scaled by 0.128 to 12.8.
	EXPECT_EQ(half.getDiffuseColor(), video::SColor(127, 255, 255, 255)); // a texture whitens it
	EXPECT_EQ(half.getMaterialType(), video::EMT_TRANSPARENT_VERTEX_ALPHA);
	EXPECT_FLOAT_EQ(half.getShininess(), 12.8f);
	EXPECT_EQ(half.getAmbientColor(), video::SColor(255, 51, 51, 51));
	ASSERT_NE(half.getTexture(0), nullptr);
	EXPECT_EQ(std::string(half.getTexture(0)->getName().c_str()), folder + "tex/wood.png");

	const video::SMaterial& whole = mesh->getMeshBuffer(1u)->getMaterial();
	EXPECT_EQ(whole.getMaterialType(), video::EMT_SOLID);
	// The file name is found behind two options, one of which, -o, takes three numbers; "-clamp
	// on" shows up as the wrap mode.
	ASSERT_NE(whole.getTexture(0), nullptr);
	EXPECT_EQ(whole.getTexture(0)->getWrapS(), video::ETC_CLAMP);

	EXPECT_EQ(mesh->getMeshBuffer(2u)->getMaterial().getDiffuseColor().getAlpha(), 127u);

	scene::IMeshBuffer* bumpy = mesh->getMeshBuffer(3u);
	EXPECT_EQ(bumpy->getMaterial().getMaterialType(), video::EMT_PARALLAXMAP_SOLID);
	EXPECT_FLOAT_EQ(bumpy->getMaterial().getParam1(), 0.035f);
	EXPECT_EQ(bumpy->getVertexType(), video::EVT_TANGENTS);
	ASSERT_EQ(scene.driver->normalMapped.size(), 1u);
	EXPECT_FLOAT_EQ(scene.driver->normalMapped[0].second, 6.f);
}

TEST_F(ObjLoaderTest, ColourValuesOutsideTheByteRangeStayDefined)
{
	// Converting a float beyond the target's range to an integer is undefined in C++, so the
	// values must be limited before the cast: 1.0e9 ends as 255, -1.0e30 and nan as 0. 1.0e40 is
	// past the range of a float as well.
	dir.write("c.mtl", "newmtl c\nKd 1.0e9 nan -1.0e30\nd 1.0e40\n");
	scene::IAnimatedMesh* mesh = load("mtllib c.mtl\nusemtl c\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
	ASSERT_NE(mesh, nullptr);
	const video::SColor c = mesh->getMeshBuffer(0u)->getMaterial().getDiffuseColor();
	EXPECT_EQ(c.getRed(), 255u);
	EXPECT_EQ(c.getGreen(), 0u);
	EXPECT_EQ(c.getBlue(), 0u);
}

TEST_F(ObjLoaderTest, StartsANewBufferPastTheSixteenBitLimit)
{
	// 22 000 separate triangles: 66 000 corners of their own.
	std::string obj;
	const int triangles = 22000;
	for (int t = 0; t < triangles; ++t)
	{
		const std::string x = std::to_string(t);
		obj += "v " + x + " 0 0\nv " + x + " 1 0\nv " + x + " 0 1\n";
	}
	for (int t = 0; t < triangles; ++t)
		obj += "f " + std::to_string(3 * t + 1) + " " + std::to_string(3 * t + 2) + " " +
		       std::to_string(3 * t + 3) + "\n";
	scene::IAnimatedMesh* mesh = load(obj);
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getMeshBufferCount(), 2u);
	u32 total = 0;
	for (u32 i = 0; i < 2; ++i)
	{
		scene::IMeshBuffer* b = mesh->getMeshBuffer(i);
		EXPECT_LE(b->getVertexCount(), scene::COBJMeshFileLoader::MaxBufferVertices);
		// Indices restart with the buffer; one counted on from the first buffer would fall outside
		// the few vertices of the second.
		for (u16 index : indices(b))
			ASSERT_LT(index, b->getVertexCount());
		total += b->getIndexCount();
	}
	EXPECT_EQ(total, 3u * triangles);
	EXPECT_FLOAT_EQ(mesh->getBoundingBox().MinEdge.X, -(triangles - 1.f));
}
