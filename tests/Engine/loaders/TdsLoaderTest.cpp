// 3DS files: the chunk tree, axis swap and winding, materials and their maps,
// the 16-bit buffer limit, and chunks whose lengths or numbers lie.
#include "ChunkWriters.h"
#include "LoaderScene.h"
#include "RecordingLogger.h"
#include "ScopedTempDir.h"

#include "scene/C3DSMeshFileLoader.h"

#include <gtest/gtest.h>

using namespace zov;

namespace
{
// Builds 3DS files in memory as nested chunks, passes them straight to the loader and checks
// buffers, materials and logged warnings. The mesh cache is not involved, so load() can use one
// name for many files. It collects the meshes it gets, and the destructor drops them while the
// scene and the loader still exist. Textures are sought beside the name given to load(), so the
// material test passes a path in its temp folder.
class TdsLoaderTest : public ::testing::Test
{
protected:
	scene::IAnimatedMesh* load(const std::string& bytes, const std::string& name = "model.3ds")
	{
		test::MemoryReadFile file(name, bytes);
		scene::IAnimatedMesh* mesh = loader.createMesh(&file);
		if (mesh)
			meshes.push_back(mesh);
		return mesh;
	}
	~TdsLoaderTest() override
	{
		for (scene::IAnimatedMesh* m : meshes)
			m->drop();
	}
	static const video::S3DVertex* vertices(scene::IMeshBuffer* b)
	{
		return static_cast<const video::S3DVertex*>(b->getVertices());
	}
	static std::string triangle(const std::string& faceChildren = "", const std::string& meshChildren = "")
	{
		return test::tdsObject("tri", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}, faceChildren,
		                       meshChildren);
	}

	test::LoaderScene scene;
	scene::C3DSMeshFileLoader loader{scene.smgr, scene.fs};
	std::vector<scene::IAnimatedMesh*> meshes;
};
} // namespace

TEST_F(TdsLoaderTest, ClaimsTwoSpellingsOfTheExtension)
{
	EXPECT_TRUE(loader.isALoadableFileExtension("model.3DS"));
	EXPECT_TRUE(loader.isALoadableFileExtension("model.3ds.bak"));
	EXPECT_FALSE(loader.isALoadableFileExtension("model.3Ds"));
	// A file must open with chunk 0x4D4D; 0x4D4C is refused without a mesh.
	EXPECT_EQ(load(test::tdsChunk(0x4D4C, "")), nullptr);
}

TEST_F(TdsLoaderTest, SwapsYAndZAndReversesTheWinding)
{
	test::Bytes uv;
	uv.u16v(3).f32s({0.25f, 0.75f, 0, 0, 1, 1});
	// The loader has to read past this animation part: the values 1, 2, 3 given for "tri" do not
	// move the vertices checked below.
	const std::string keyframes = test::tdsChunk(
	    0xB000,
	    test::tdsChunk(0xB00A, test::Bytes().u16v(5).str("x").i32(100).data) +
	        test::tdsChunk(0xB002,
	                       test::tdsChunk(0xB010, test::Bytes().str("tri").u16v(0).u16v(0).u16v(0).data) +
	                           test::tdsChunk(0xB013, test::Bytes().f32s({1, 2, 3}).data)));
	scene::IAnimatedMesh* mesh =
	    load(test::tdsFile(triangle("", test::tdsChunk(0x4140, uv.data)), keyframes));
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getMeshType(), scene::EAMT_3DS);
	ASSERT_EQ(mesh->getMeshBufferCount(), 1u);
	scene::IMeshBuffer* b = mesh->getMeshBuffer(0u);
	ASSERT_EQ(b->getVertexCount(), 3u);
	EXPECT_EQ(vertices(b)[0].Pos, core::vector3df(0, 0, 0));
	EXPECT_EQ(vertices(b)[1].Pos, core::vector3df(1, 0, 0));
	// y and z change places, so (0, 1, 0) becomes (0, 0, 1). That swap mirrors the mesh, and the
	// index order 0, 2, 1 below makes up for it.
	EXPECT_EQ(vertices(b)[2].Pos, core::vector3df(0, 0, 1));
	for (u32 i = 0; i < 3; ++i)
		EXPECT_EQ(vertices(b)[i].Normal, core::vector3df(0, 1, 0));
	EXPECT_EQ(std::vector<u16>(b->getIndices(), b->getIndices() + 3), (std::vector<u16>{0, 2, 1}));
	// V is turned over as 1 - V: 0.75 gives 0.25.
	EXPECT_EQ(vertices(b)[0].TCoords, core::vector2df(0.25f, 0.25f));
	// Without materials: one buffer of a default material, white vertices.
	EXPECT_EQ(vertices(b)[0].Color, video::SColor(255, 255, 255, 255));
	EXPECT_EQ(b->getMaterial(), video::SMaterial());
	EXPECT_EQ(mesh->getBoundingBox(), core::aabbox3df(0, 0, 0, 1, 0, 1));
}

TEST_F(TdsLoaderTest, MaterialsGiveColoursTransparencyAndMaps)
{
	test::ScopedTempDir dir;
	const std::string folder = dir.path().string();
	dir.write("wood.png", "x");
	scene.driver->available = {folder + "/wood.png"};
	test::RecordingLogger log;

	// Chunk 0x0030 carries a whole percentage, 0x0031 a fraction: 50 in one means 0.5 in the
	// other.
	auto percent = [](s16 p) { return test::tdsChunk(0x0030, test::Bytes().put(p).data); };
	// 0xA020 holds the diffuse colour, here as three bytes. The 50 percent under 0xA050 become
	// parameter 0.5 and vertex alpha 127, and the empty 0xA081 switches back-face culling off by
	// its mere presence.
	const std::string glass = test::tdsMaterial(
	    "glass", test::tdsChunk(0xA020, test::tdsChunk(0x0011, std::string("\x10\x20\x30", 3))) +
	                 test::tdsChunk(0xA050, percent(50)) + test::tdsChunk(0xA081, "") +
	                 test::tdsChunk(0xA040, test::tdsChunk(0x0031, test::Bytes().f32s({0.25f}).data)));
	// The colour comes as floats, 0.5 giving 127. Of the texture path just the last part counts,
	// looked for beside the model. The second map fails with a warning and leaves the material
	// solid.
	const std::string wood = test::tdsMaterial(
	    "wood",
	    test::tdsChunk(0xA020, test::tdsChunk(0x0010, test::Bytes().f32s({1.f, 0.5f, 0.f}).data)) +
	        test::tdsChunk(0xA200, percent(100) +
	                                   test::tdsChunk(0xA300, test::Bytes().str("c:\\maps\\wood.png").data)) +
	        test::tdsChunk(0xA210, test::tdsChunk(0xA300, test::Bytes().str("missing.png").data)));
	// Two faces, one for each material. The group "nowhere" matches no material and is logged
	// without making a buffer, and face 7 lies past the end of the face list.
	const std::string objects =
	    test::tdsObject("a", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 1}},
	                    test::tdsGroup("glass", {0}) + test::tdsGroup("wood", {1}) +
	                        test::tdsGroup("nowhere", {0}) + test::tdsGroup("wood", {7}));
	scene::IAnimatedMesh* mesh = load(test::tdsFile(glass + wood + objects), folder + "/model.3ds");
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getMeshBufferCount(), 2u);

	scene::IMeshBuffer* glassBuffer = mesh->getMeshBuffer(0u);
	const video::SMaterial& g = glassBuffer->getMaterial();
	EXPECT_EQ(g.getMaterialType(), video::EMT_TRANSPARENT_VERTEX_ALPHA);
	EXPECT_FLOAT_EQ(g.getParam1(), 0.5f);
	EXPECT_FLOAT_EQ(g.getShininess(), 0.25f);
	EXPECT_FALSE(g.getFlag(video::EMF_BACK_FACE_CULLING));
	EXPECT_EQ(vertices(glassBuffer)[0].Color, video::SColor(127, 0x10, 0x20, 0x30));
	EXPECT_EQ(glassBuffer->getVertexCount(), 3u); // face 7 of the group names nothing

	const video::SMaterial& w = mesh->getMeshBuffer(1u)->getMaterial();
	EXPECT_EQ(w.getDiffuseColor(), video::SColor(255, 255, 127, 0));
	ASSERT_NE(w.getTexture(0), nullptr);
	EXPECT_EQ(w.getTexture(0)->getName(), (folder + "/wood.png").c_str());
	EXPECT_EQ(w.getMaterialType(), video::EMT_SOLID);
	EXPECT_TRUE(log.contains("Could not load a texture for entry in 3ds file", ELL_WARNING));
	EXPECT_TRUE(log.contains("Found no matching material for Group in 3ds file.", ELL_WARNING));
}

TEST_F(TdsLoaderTest, ContinuesInANewBufferPastTheVertexLimit)
{
	// 22 000 faces over three vertices: every corner is a vertex of its own.
	test::Bytes faces;
	// Four words per face follow the count: three corners and a flags word, 0 here. 22 000 fits
	// the 16-bit count, but the 66 000 corners do not fit one buffer.
	faces.u16v(22000);
	for (int i = 0; i < 22000; ++i)
		faces.u16v(0).u16v(1).u16v(2).u16v(0);
	test::Bytes verts;
	verts.u16v(3).f32s({0, 0, 0, 1, 0, 0, 0, 1, 0});
	const std::string object =
	    test::tdsChunk(0x4000, test::Bytes()
	                               .str("big")
	                               .raw(test::tdsChunk(0x4100, test::tdsChunk(0x4110, verts.data) +
	                                                               test::tdsChunk(0x4120, faces.data)))
	                               .data);
	scene::IAnimatedMesh* mesh = load(test::tdsFile(object));
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getMeshBufferCount(), 2u);
	// The new buffer took the material's place; the full one moved to the end.
	EXPECT_EQ(mesh->getMeshBuffer(1u)->getVertexCount(), 65535u);
	// 65 535 is 3 * 21 845, so the full buffer ends on a whole triangle, and the other 155
	// triangles give the 465 vertices here.
	EXPECT_EQ(mesh->getMeshBuffer(0u)->getVertexCount(), 66000u - 65535u);
}

TEST_F(TdsLoaderTest, SurvivesChunksThatLie)
{
	test::RecordingLogger log;
	struct Case
	{
		const char* what;
		std::string bytes;
	};
	// Five hundred mesh chunks around a good object: a reader that recurses per level must put up
	// with this depth.
	std::string deep = triangle();
	for (int i = 0; i < 500; ++i)
		deep = test::tdsChunk(0x4100, deep);
	// An object whose triangle mesh holds just the given chunks.
	auto object = [](const std::string& meshChildren)
	{ return test::tdsChunk(0x4000, test::Bytes().str("o").raw(test::tdsChunk(0x4100, meshChildren)).data); };
	// -3, 50 and 1 << 30 make the stated length of a chunk differ from its content: too short for
	// its header, past its parent and past the file.
	const Case cases[] = {
	    {"child shorter than its header", test::tdsFile(test::tdsChunk(0x4000, "x", -3))},
	    {"child past its parent", test::tdsFile(test::tdsChunk(0xAFFF, test::tdsChunk(0xA000, "name", 50)))},
	    {"main chunk past the file", test::tdsChunk(0x4D4D, test::tdsChunk(0x3D3D, triangle()), 1 << 30)},
	    {"unterminated object name", test::tdsFile(test::tdsChunk(0x4000, "abc"))},
	    {"group before any faces", test::tdsFile(object(test::tdsGroup("", {0, 5})))},
	    {"vertex count larger than the chunk",
	     test::tdsFile(object(test::tdsChunk(0x4110, test::Bytes().u16v(900).data)))},
	    {"deep nesting", test::tdsFile(test::tdsChunk(0x4000, test::Bytes().str("o").raw(deep).data))},
	};
	for (const Case& c : cases)
		load(c.bytes); // must return, with or without a mesh
	// Comes from the row that claims 900 vertices and brings none.
	EXPECT_TRUE(log.contains("Invalid size of vertices found in 3ds file.", ELL_WARNING));

	// Cut at each length from 0 to one byte short of the whole, so that the end falls inside every
	// header, count and array in turn.
	const std::string good = test::tdsFile(triangle(test::tdsGroup("", {0})));
	for (size_t cut = 0; cut < good.size(); ++cut)
		load(good.substr(0, cut));
}
