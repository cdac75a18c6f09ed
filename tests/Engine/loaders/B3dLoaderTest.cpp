// B3D files: nodes as joints, meshes as buffers, brushes as materials, bones,
// keys, and chunks whose lengths, counts or ids lie.
#include "ChunkWriters.h"
#include "LoaderScene.h"
#include "RecordingLogger.h"

#include "scene/CB3DMeshFileLoader.h"
#include "scene/CSkinnedMesh.h"

#include <gtest/gtest.h>

using namespace zov;

namespace
{
class B3dLoaderTest : public ::testing::Test
{
protected:
	// The file lives only for this call, so the mesh must not need it later. The result is null
	// when the loader refuses the bytes; otherwise the caller drops it.
	scene::CSkinnedMesh* load(const std::string& bytes, const char* name = "models/thing.b3d")
	{
		test::MemoryReadFile file(name, bytes);
		return static_cast<scene::CSkinnedMesh*>(loader.createMesh(&file));
	}
	// A mesh of one triangle under a node, with the brush given.
	static std::string triangleFile(const std::string& before, s32 brush, const std::string& vertexExtra = "",
	                                s32 flags = 0)
	{
		// The extra bytes follow each position and have to match the flags: flags 2 needs four
		// colour floats per vertex.
		const std::string vertices = test::b3dVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, flags, vertexExtra);
		// Brush and texture chunks go ahead of the node because the loader resolves brushes from
		// what it has already read.
		return test::b3dFile(
		    before +
		    test::b3dNode("root", test::b3dMesh(brush, vertices + test::b3dTriangles(brush, {0, 1, 2}))));
	}
	static std::string textures(std::initializer_list<std::pair<const char*, s32>> entries, s32 blend = 2)
	{
		// Each entry is a name, flags, blend, offset 0, 0, scale 2 by 3 and rotation 0. All
		// entries share one blend value.
		Bytes b;
		for (const auto& e : entries)
			b.str(e.first).i32(e.second).i32(blend).f32s({0, 0, 2, 3, 0});
		return test::b3dChunk("TEXS", b.data);
	}
	// One brush of the given alpha, fx and texture ids.
	static std::string brushes(f32 alpha, s32 fx, std::initializer_list<s32> ids)
	{
		// The chunk starts with the number of texture ids per brush, and exactly that many follow
		// the fx value.
		Bytes b;
		b.i32(static_cast<s32>(ids.size()))
		    .str("brush")
		    .f32s({0.5f, 0.25f, 1.f, alpha, 0.75f})
		    .i32(1)
		    .i32(fx);
		for (s32 id : ids)
			b.i32(id);
		return test::b3dChunk("BRUS", b.data);
	}
	using Bytes = test::Bytes;

	// The scene must stay declared before the loader, which is built from its scene manager.
	test::LoaderScene scene;
	scene::CB3DMeshFileLoader loader{scene.smgr};
};
} // namespace

TEST_F(B3dLoaderTest, ClaimsOnlyItsExactExtension)
{
	// The extension is matched in lower case only, and it may also stand in the middle of a name.
	EXPECT_TRUE(loader.isALoadableFileExtension("model.b3d.bak"));
	EXPECT_FALSE(loader.isALoadableFileExtension("MODEL.B3D"));
}

TEST_F(B3dLoaderTest, NodesBecomeJointsThatPlaceTheirVertices)
{
	// A header with nothing behind it is a valid file and gives an empty mesh, not null.
	scene::CSkinnedMesh* empty = load(test::b3dFile(""));
	ASSERT_NE(empty, nullptr);
	EXPECT_EQ(empty->getMeshBufferCount(), 0u);
	EXPECT_EQ(empty->getJointCount(), 0u);
	empty->drop();

	// The child sits at (10, 0, 0) and carries a chunk with an unknown tag, which the loader has
	// to step over by its length.
	const std::string child = test::b3dNode(
	    "arm",
	    test::b3dMesh(-1, test::b3dVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) +
	                          test::b3dTriangles(-1, {0, 1, 2})) +
	        test::b3dChunk("ANIM", Bytes().i32s({0, 10, 30}).data) + test::b3dChunk("JUNK", "abcd"),
	    {10, 0, 0});
	scene::CSkinnedMesh* mesh =
	    load(test::b3dFile(test::b3dNode("root", child, {}, {0.7071f, 0.7071f, 0, 0})));
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getJointCount(), 2u);
	const scene::ISkinnedMesh::SJoint* root = mesh->getAllJoints()[0];
	EXPECT_EQ(root->JointName, "root");
	// The file has x = 0.7071; the joint holds it negated, while W keeps its sign. The key test
	// expects the same for y.
	EXPECT_FLOAT_EQ(root->CurrentRotation.X, -0.7071f);
	EXPECT_FLOAT_EQ(root->CurrentRotation.W, 0.7071f);
	EXPECT_EQ(root->ChildJoints.size(), 1u);

	ASSERT_EQ(mesh->getMeshBufferCount(), 1u);
	scene::SSkinMeshBuffer* buffer = mesh->getMeshBuffers()[0];
	ASSERT_EQ(buffer->getVertexCount(), 3u);
	// The child is moved 10 along x, then the root turns about x: (0, 1, 0)
	// ends near (10, 0, ±1).
	EXPECT_NEAR(buffer->getVertex(0)->Pos.X, 10.f, 1e-4);
	// Only the size is checked, so the test does not fix the direction of the turn.
	EXPECT_NEAR(std::abs(buffer->getVertex(2)->Pos.Z), 1.f, 1e-3);
	EXPECT_NEAR(buffer->getVertex(2)->Pos.Y, 0.f, 1e-3);
	// Normals were not in the file: one unit face normal for all three.
	EXPECT_NEAR(buffer->getVertex(0)->Normal.getLength(), 1.f, 1e-5);
	EXPECT_EQ(buffer->getVertex(0)->Normal, buffer->getVertex(1)->Normal);
	mesh->drop();
}

TEST_F(B3dLoaderTest, BrushesChooseMaterialTypesAndVertexAlpha)
{
	const std::string texs = textures({{"a.png", 0}, {"b.png", 0}});
	// Written by hand because textures() gives every entry the same blend, and here only the
	// second may have 5.
	const std::string lightmapBlend5 = []
	{
		Bytes b;
		b.str("a.png").i32(0).i32(2).f32s({0, 0, 1, 1, 0});
		b.str("b.png").i32(0).i32(5).f32s({0, 0, 1, 1, 0});
		return test::b3dChunk("TEXS", b.data);
	}();
	struct Case
	{
		const char* what;
		std::string before;
		video::E_MATERIAL_TYPE type;
		bool lighting, zwrite;
		// A brush alpha of 0.5 gives 0.5 * 255 = 127.5, cut to 127.
		u32 vertexAlpha;
	};
	// Half alpha decides the type even with two textures, where a lightmap would otherwise be
	// chosen. Lightmaps and fx 1 turn lighting off. Blended transparency turns depth writes off,
	// but the masked type keeps them. An id of -1 leaves a slot empty; the texture behind it moves
	// to slot 0, so the material counts as having one texture and stays solid.
	const Case cases[] = {
	    {"no texture, half alpha", brushes(0.5f, 0, {}), video::EMT_TRANSPARENT_VERTEX_ALPHA, true, false,
	     127},
	    {"two textures", texs + brushes(1.f, 0, {0, 1}), video::EMT_LIGHTMAP, false, true, 255},
	    {"second texture blends 5", lightmapBlend5 + brushes(1.f, 0, {0, 1}), video::EMT_LIGHTMAP_M2, false,
	     true, 255},
	    {"two textures, half alpha", texs + brushes(0.5f, 0, {0, 1}), video::EMT_TRANSPARENT_VERTEX_ALPHA,
	     true, false, 127},
	    {"slot 0 empty moves slot 1 down", texs + brushes(1.f, 0, {-1, 1}), video::EMT_SOLID, true, true,
	     255},
	    {"alpha-channel texture", textures({{"a.png", 0x2}}) + brushes(1.f, 0, {0}),
	     video::EMT_TRANSPARENT_ALPHA_CHANNEL, true, false, 255},
	    {"masked texture", textures({{"a.png", 0x4}}) + brushes(1.f, 0, {0}),
	     video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF, true, true, 255},
	    {"environment map", textures({{"a.png", 0x40}}) + brushes(1.f, 0, {0}), video::EMT_SPHERE_MAP, true,
	     true, 255},
	    {"full bright", brushes(1.f, 1, {}), video::EMT_SOLID, false, true, 255},
	    {"brushes before their textures get none", brushes(1.f, 0, {0, 1}) + texs, video::EMT_SOLID, true,
	     true, 255},
	};
	for (const Case& c : cases)
	{
		scene::CSkinnedMesh* mesh = load(triangleFile(c.before, 0));
		ASSERT_NE(mesh, nullptr) << c.what;
		const video::SMaterial& m = mesh->getMeshBuffers()[0]->getMaterial();
		EXPECT_EQ(m.getMaterialType(), c.type) << c.what;
		EXPECT_EQ(m.getFlag(video::EMF_LIGHTING), c.lighting) << c.what;
		EXPECT_EQ(m.getFlag(video::EMF_ZWRITE_ENABLE), c.zwrite) << c.what;
		EXPECT_EQ(mesh->getMeshBuffers()[0]->getVertex(0)->Color.getAlpha(), c.vertexAlpha) << c.what;
		mesh->drop();
	}

	// Texture names are looked for beside the model; slot 0 with flag
	// 0x10000 moves to slot 1; texture scale applies to coordinates.
	scene.driver->available = {"models/a.png", "models/b.png"};
	// The folder in "c:\\art\\a.png" is dropped and the model's own folder "models/" put in front.
	// The brush lists a.png first, but its flag sends it to slot 1 and b.png takes slot 0.
	scene::CSkinnedMesh* mesh = load(triangleFile(
	    textures({{"c:\\art\\a.png", 0x10000}, {"b.png", 0x10}}) + brushes(1.f, 0x10, {0, 1}), 0));
	ASSERT_NE(mesh, nullptr);
	const video::SMaterial& m = mesh->getMeshBuffers()[0]->getMaterial();
	ASSERT_NE(m.getTexture(0), nullptr);
	EXPECT_EQ(m.getTexture(0)->getName(), "models/b.png");
	// This comes from flag 0x10 of b.png.
	EXPECT_EQ(m.getTexture(0)->getWrapS(), video::ETC_CLAMP);
	ASSERT_NE(m.getTexture(1), nullptr);
	EXPECT_EQ(m.getTexture(1)->getName(), "models/a.png");
	// This comes from fx 0x10 of the brush, a separate field from the texture flags.
	EXPECT_FALSE(m.getFlag(video::EMF_BACK_FACE_CULLING));
	mesh->drop();

	// A vertex alpha of its own stays under a half-transparent brush.
	Bytes colour;
	colour.f32s({1, 1, 1, 0.5f});
	// Vertex flags 2 announce the four colour floats that follow each position.
	mesh = load(triangleFile(brushes(0.5f, 0, {}), 0, colour.data, 2));
	ASSERT_NE(mesh, nullptr);
	// The vertex alpha 0.5 gives 127. Multiplied by the brush alpha it would be 0.25, or 63.
	EXPECT_EQ(mesh->getMeshBuffers()[0]->getVertex(0)->Color.getAlpha(), 127u);
	mesh->drop();
}

TEST_F(B3dLoaderTest, WarnsOnceAboutBrushesWithMoreThanFourTextures)
{
	test::RecordingLogger log;
	// Six ids per brush, two more than a material takes. The first four are empty, so the warning
	// depends on the count of ids and not on textures in use.
	const std::string many = brushes(1.f, 0, {-1, -1, -1, -1, 3, 4});
	// Two such brushes in one file must still give a single warning.
	scene::CSkinnedMesh* mesh = load(triangleFile(many + many, 0));
	ASSERT_NE(mesh, nullptr);
	mesh->drop();
	size_t warnings = 0;
	for (const auto& e : log.entries)
		warnings += e.text.find("Too many textures used in one material") != std::string::npos;
	EXPECT_EQ(warnings, 1u);
}

TEST_F(B3dLoaderTest, BonesAndKeysReachTheJoint)
{
	// Flags 5 = 1 + 4 announce a position and a rotation but no scale. Frame 3 follows, then x, y,
	// z and the rotation as w, x, y, z.
	const std::string keys =
	    test::b3dChunk("KEYS", Bytes().i32(5).i32(3).f32s({1, 2, 3}).f32s({0.7071f, 0, 0.7071f, 0}).data);
	// Pairs of vertex id and weight: vertex 2 with 0.5, and id 99, which a mesh of three vertices
	// does not have.
	const std::string bone = test::b3dChunk("BONE", Bytes().i32(2).f32s({0.5f}).i32(99).f32s({1.f}).data);
	const std::string mesh = test::b3dMesh(-1, test::b3dVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) +
	                                               test::b3dTriangles(-1, {0, 1, 2}));
	// The bone chunk stands after the mesh because its ids count the vertices read before it.
	scene::CSkinnedMesh* m = load(test::b3dFile(test::b3dNode("root", mesh + bone + keys)));
	ASSERT_NE(m, nullptr);
	const scene::ISkinnedMesh::SJoint* joint = m->getAllJoints()[0];
	// The pair with the unknown id is kept as a weight, so there are two.
	ASSERT_EQ(joint->VertexWeights.size(), 2u);
	EXPECT_EQ(joint->VertexWeights[0].VertexIndex, 2u);
	// An id past the vertices read so far names nothing: buffer 0, vertex 0.
	EXPECT_EQ(joint->VertexWeights[1].VertexIndex, 0u);
	// The keys of frame 3 (finalize may pin further keys at the ends).
	EXPECT_TRUE(joint->ScaleFrames.empty());
	// The wanted keys are searched for, since their index depends on the keys added at the ends.
	bool position = false, rotation = false;
	for (u32 i = 0; i < joint->PositionFrames.size(); ++i)
		position |= joint->PositionFrames[i].Frame == 3.f &&
		            joint->PositionFrames[i].Position == core::vector3df(1, 2, 3);
	for (u32 i = 0; i < joint->RotationFrames.size(); ++i)
		rotation |= joint->RotationFrames[i].Frame == 3.f &&
		            joint->RotationFrames[i].Rotation.Y == -0.7071f &&
		            joint->RotationFrames[i].Rotation.W == 0.7071f;
	EXPECT_TRUE(position);
	EXPECT_TRUE(rotation);
	m->drop();
}

TEST_F(B3dLoaderTest, RefusesFilesWhoseLengthsCountsOrIdsLie)
{
	test::RecordingLogger log;
	const std::string verts = test::b3dVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
	// Wraps the chunk in a mesh, a node and a file, so only the innermost content differs between
	// cases.
	auto inMesh = [](const std::string& content)
	{ return test::b3dFile(test::b3dNode("n", test::b3dMesh(-1, content))); };
	struct Case
	{
		const char* what;
		std::string bytes;
	};
	// With three vertices the valid indices are 0 to 2, so 3 is the first one outside. The
	// negative coordinate case uses -1 sets of size -2, whose product is a harmless-looking 2, so
	// testing the product alone would let it pass. The last case claims 44 bytes for a MESH chunk
	// holding 4, which runs past the end of its node.
	const Case cases[] = {
	    {"no header", "BB3X" + std::string(8, '\0')},
	    {"triangle index = vertex count", inMesh(verts + test::b3dTriangles(-1, {0, 1, 3}))},
	    {"negative triangle index", inMesh(verts + test::b3dTriangles(-1, {0, 1, -1}))},
	    {"three coordinate sets", inMesh(test::b3dChunk("VRTS", Bytes().i32s({0, 3, 2}).data))},
	    {"negative coordinate sets",
	     inMesh(test::b3dChunk("VRTS", Bytes().i32s({0, -1, -2}).f32s({0, 0, 0}).data))},
	    {"negative chunk length", test::b3dFile(test::b3dChunk("TEXS", "", -100))},
	    {"chunk longer than its parent",
	     test::b3dFile(test::b3dNode("n", test::b3dChunk("MESH", Bytes().i32(-1).data, 40)))},
	};
	for (const Case& c : cases)
		EXPECT_EQ(load(c.bytes), nullptr) << c.what;
	// The log collects over the whole loop, so these check that each message came up at least
	// once.
	EXPECT_TRUE(log.contains("Illegal vertex index found", ELL_ERROR));
	EXPECT_TRUE(log.contains("tex_coord_sets or tex_coord_set_size too big", ELL_ERROR));
	EXPECT_TRUE(log.contains("File is not a b3d file. Loading failed (No header found)", ELL_ERROR));

	// Odd but survivable: brush ids past the list, a negative texture count,
	// nodes nested past the limit, and every cut of a good file.
	if (scene::CSkinnedMesh* odd = load(triangleFile(
	        test::b3dChunk("BRUS", Bytes().i32(-1).str("b").f32s({1, 1, 1, 1, 0}).i32s({1, 0, 5}).data), 0)))
		odd->drop();
	// The file has one brush, number 0, and the mesh asks for 7, so it must end up with the
	// default material.
	scene::CSkinnedMesh* mesh = load(triangleFile(brushes(1.f, 0, {}), 7));
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getMeshBuffers()[0]->getMaterial(), video::SMaterial());
	mesh->drop();
	// One leaf inside 200 nodes makes 201 levels. The load succeeds, but nodes below the limit add
	// no joints.
	std::string nested = test::b3dNode("leaf", "");
	for (int i = 0; i < 200; ++i)
		nested = test::b3dNode("n", nested);
	mesh = load(test::b3dFile(nested));
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getJointCount(), scene::CB3DMeshFileLoader::MaxNesting);
	mesh->drop();
	const std::string good = triangleFile(textures({{"a.png", 0}}) + brushes(0.5f, 0, {0}), 0);
	// Tries each shorter length from 0 up. A cut file may give null or a partial mesh; either is
	// accepted as long as the loader returns.
	for (size_t cut = 0; cut < good.size(); ++cut)
		if (scene::CSkinnedMesh* m = load(good.substr(0, cut)))
			m->drop();
}

TEST_F(B3dLoaderTest, AFailedLoadLeavesNothingForTheNextFile)
{
	// The half-transparent brush is read first; the triangles then fail because the mesh has no
	// vertices for them to name.
	const std::string bad = test::b3dFile(
	    brushes(0.5f, 0, {}) + test::b3dNode("n", test::b3dMesh(0, test::b3dTriangles(-1, {0, 1, 2}))));
	EXPECT_EQ(load(bad), nullptr);
	// The same loader now reads an opaque brush, also number 0. If the earlier brush were still in
	// the list, it would answer for 0 and the material would be transparent instead of solid.
	scene::CSkinnedMesh* mesh = load(triangleFile(brushes(1.f, 0, {}), 0));
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getMeshBuffers()[0]->getMaterial().getMaterialType(), video::EMT_SOLID);
	mesh->drop();
}
