// DirectX ".x" files: header checks, numbers, meshes split per material,
// frames, weights and keys, text and binary alike, and hostile files.
#include "KeptMeshLoaderTest.h"
#include "RecordingLogger.h"
#include "XFileWriter.h"

#include "scene/CSkinnedMesh.h"
#include "scene/CXMeshFileLoader.h"
#include "scene/IMeshCache.h"
#include "scene/SSkinMeshBuffer.h"

#include <gtest/gtest.h>

using namespace zov;
using test::XItem;
using test::XObject;

namespace
{
// Feeds X files in text and binary form to the loader and checks the finished skinned mesh:
// buffers per material, joints, weights, keys and warnings. Cubes are built as object trees and
// rendered in both forms, so one set of checks covers the two; odd numbers and broken structure
// are written by hand as text. load() hands its mesh to keep(), and the logger lives as long as
// the fixture, so warnings can be asked for after the load. The last test goes through the scene
// manager instead.
class XMeshLoaderTest : public test::KeptMeshLoaderTest<scene::CXMeshFileLoader>
{
protected:
	// The loaded mesh, kept until the test ends, or null.
	scene::CSkinnedMesh* load(const std::string& bytes, const char* name = "models/m.x")
	{
		return static_cast<scene::CSkinnedMesh*>(keep(read(bytes, name)));
	}

	zov::test::RecordingLogger logger;
};

const video::S3DVertex& meshVertex(scene::CSkinnedMesh* mesh, u32 buffer, u32 i)
{
	return mesh->getMeshBuffers()[buffer]->StandardVertices[i];
}

std::vector<u16> indices(scene::CSkinnedMesh* mesh, u32 buffer)
{
	const core::array<u16>& list = mesh->getMeshBuffers()[buffer]->IndexList;
	return std::vector<u16>(list.const_pointer(), list.const_pointer() + list.size());
}

XObject white()
{
	return test::xMaterial(1, 1, 1, 1);
}
} // namespace

TEST_F(XMeshLoaderTest, HeadersThatAreRefused)
{
	// A header has 16 characters: "xof ", the version, the format and the float size, four each.
	// The first two rows have 11 and 15 and fail on length; the others are long enough and fail on
	// one field each.
	const struct
	{
		std::string bytes;
		const char* message;
	} cases[] = {
	    {"xof 0303txt", "X File is too small."},
	    {"xof 0303txt 003", "X File is too small."},
	    {"xyz 0303txt 0032\n", "Not an x file, wrong header."},
	    {"xof 0303tzip0032\n", "Only uncompressed x files currently supported."},
	    {"xof 0303txt 0016\n", "Float size not supported."},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(load(c.bytes), nullptr) << c.bytes;
		EXPECT_TRUE(logger.contains(c.message, ELL_WARNING)) << c.message;
	}
	// Only a header: an empty, finished mesh.
	scene::CSkinnedMesh* empty = load("xof 0303bin 0064");
	ASSERT_NE(empty, nullptr);
	EXPECT_EQ(empty->getMeshBufferCount(), 0u);
	EXPECT_EQ(empty->getAllJoints().size(), 0u);
}

TEST_F(XMeshLoaderTest, CubeGivesOneBufferInFileOrderAndTextEqualsBinary)
{
	const std::vector<XObject> file = {test::xCube(2, {0, 0, 0, 0, 0, 0}, {white()})};
	// The third form stores its floats with 64 bits, and the same values must come out. One
	// material covers the six faces, so nothing has to be split.
	for (const std::string& bytes : {test::xText(file), test::xBinary(file), test::xBinary(file, true)})
	{
		scene::CSkinnedMesh* mesh = load(bytes);
		ASSERT_NE(mesh, nullptr);
		ASSERT_EQ(mesh->getMeshBufferCount(), 1u);
		const scene::SSkinMeshBuffer* buffer = mesh->getMeshBuffers()[0];
		ASSERT_EQ(buffer->getVertexCount(), 8u);
		ASSERT_EQ(buffer->getIndexCount(), 36u);
		// The bits of i pick the signs, and no axis is swapped or mirrored: corner 5 (binary 101)
		// is (1, -1, 1).
		for (u32 i = 0; i < 8; ++i)
			EXPECT_EQ(meshVertex(mesh, 0, i).Pos,
			          core::vector3df((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f));
		// Each quad (a, b, c, d) as (a, b, c) and (a, c, d).
		EXPECT_EQ(indices(mesh, 0), (std::vector<u16>{0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
		                                              0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3, 2, 3, 7, 2, 7, 6}));
	}
	EXPECT_FALSE(logger.contains("Duplicated vertex", ELL_WARNING));
}

TEST_F(XMeshLoaderTest, SharedVerticesOfASecondMaterialAreCopied)
{
	// Just the top face takes the second material. The five others still touch the eight corners,
	// so the first buffer keeps them, with 5 * 6 = 30 indices.
	const std::vector<XObject> file = {
	    test::xCube(2, {0, 0, 0, 0, 0, 1}, {test::xMaterial(1, 0, 0, 1), test::xMaterial(0, 0, 1, 1)})};
	for (const std::string& bytes : {test::xText(file), test::xBinary(file)})
	{
		scene::CSkinnedMesh* mesh = load(bytes);
		ASSERT_NE(mesh, nullptr);
		ASSERT_EQ(mesh->getMeshBufferCount(), 2u);
		EXPECT_EQ(mesh->getMeshBuffers()[0]->getVertexCount(), 8u);
		EXPECT_EQ(mesh->getMeshBuffers()[0]->getIndexCount(), 30u);
		// Each corner of the two triangles gets a copy, so the shared corners 2 and 7 appear
		// twice: six vertices, not four, with indices that simply count up.
		EXPECT_EQ(mesh->getMeshBuffers()[1]->getVertexCount(), 6u);
		EXPECT_EQ(indices(mesh, 1), (std::vector<u16>{0, 1, 2, 3, 4, 5}));
		// Top corners 2, 3, 7 then 2, 7, 6, blue from their material.
		EXPECT_EQ(meshVertex(mesh, 1, 5).Pos, core::vector3df(-1, 1, 1));
		EXPECT_EQ(meshVertex(mesh, 1, 0).Color, video::SColor(255, 0, 0, 255));
		EXPECT_EQ(meshVertex(mesh, 0, 0).Color, video::SColor(255, 255, 0, 0));
		EXPECT_EQ(mesh->getMeshBuffers()[1]->getMaterial().getDiffuseColor(), video::SColor(255, 0, 0, 255));
	}
	EXPECT_TRUE(logger.contains("Duplicated vertex, animation might be corrupted.", ELL_WARNING));
}

TEST_F(XMeshLoaderTest, TextNumbersColoursAndFiveSidedFaces)
{
	// Coordinates read as floats: "3e2" is 3 then 2, "2.0e+3" 2 then 3; 1.2
	// becomes the channel 50 (306 wraps).
	XObject coords{"MeshTextureCoords", "", {XItem::raw("5;\n1.5;2;,3e2;,2.0e+3;,1.0e-2;-0.25;,0;0;;\n")}};
	XObject normals{"MeshNormals", "", {XItem::raw("2;\n0;0;1;,\n0;1;0;;\n1;\n5;0,1,1,1,0;;\n")}};
	XObject mesh = test::xMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5, 2, 0}, {0, 1, 0}}, {{0, 1, 2, 3, 4}},
	                           {XItem::obj(normals), XItem::obj(coords),
	                            test::xMaterialList({0}, {test::xMaterial(1.2, 0.5, -1, 1)})});
	scene::CSkinnedMesh* loaded = load(test::xText({mesh}));
	ASSERT_NE(loaded, nullptr);
	ASSERT_EQ(loaded->getMeshBufferCount(), 1u);
	EXPECT_EQ(indices(loaded, 0), (std::vector<u16>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
	// The eight numbers as written fill ten places, because "3e2" and "2.0e+3" give two each,
	// while "1.0e-2" stays one number, 0.01.
	const core::vector2df expected[] = {{1.5f, 2.f}, {3.f, 2.f}, {2.f, 3.f}, {0.01f, -0.25f}, {0.f, 0.f}};
	for (u32 i = 0; i < 5; ++i)
	{
		EXPECT_NEAR(meshVertex(loaded, 0, i).TCoords.X, expected[i].X, 1e-6) << i;
		EXPECT_NEAR(meshVertex(loaded, 0, i).TCoords.Y, expected[i].Y, 1e-6) << i;
	}
	// Normals j0, j(t+1), j(t+2) per fan triangle; the last write wins.
	EXPECT_EQ(meshVertex(loaded, 0, 0).Normal, core::vector3df(0, 0, 1));
	EXPECT_EQ(meshVertex(loaded, 0, 2).Normal, core::vector3df(0, 1, 0));
	EXPECT_EQ(meshVertex(loaded, 0, 4).Normal, core::vector3df(0, 0, 1));
	// Green is 0.5 * 255 = 127.5, cut to 127, and the negative blue ends as 0, so values wrap at
	// the upper side but not at the lower.
	EXPECT_EQ(meshVertex(loaded, 0, 0).Color, video::SColor(255, 50, 127, 0));
}

TEST_F(XMeshLoaderTest, FramesWeightsAndKeys)
{
	// Order matters in this text: the frame's mesh becomes buffer 0 and the free one buffer 1, and
	// the weights name "Hand" before a frame of that name is opened. The joints are thus Root,
	// Arm, Hand.
	const std::string text = "xof 0303txt 0032\n"
	                         "Frame Root {\n"
	                         "  FrameTransformMatrix { 1;0;0;0;0;1;0;0;0;0;1;0;5;6;7;1;; }\n"
	                         "  Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;\n"
	                         "    MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } }\n"
	                         "  }\n"
	                         "  Frame Arm { }\n"
	                         "}\n"
	                         "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;\n"
	                         "  MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } }\n"
	                         "  SkinWeights { \"Hand\"; 2; 1, 100; 0.5; 1.0;\n"
	                         "    1;0;0;0;0;1;0;0;0;0;1;0;0;0;0;1;; }\n"
	                         "}\n"
	                         "Frame Hand { }\n"
	                         "AnimationSet Walk {\n"
	                         "  Animation { AnimationKey { 0; 1; 10; 4; 0.7071; 0.7071; 0; 0;;; }\n"
	                         "    AnimationKey { 4; 1; 20; 16; 1;0;0;0;0;1;0;0;0;0;1;0;1;2;3;1;;; }\n"
	                         "    { Arm } }\n"
	                         "  Animation { AnimationKey { 2; 1; 0; 3; 1; 1; 1;;; } }\n"
	                         "}\n";
	scene::CSkinnedMesh* mesh = load(text);
	ASSERT_NE(mesh, nullptr);
	core::array<scene::ISkinnedMesh::SJoint*>& joints = mesh->getAllJoints();
	ASSERT_EQ(joints.size(), 3u);
	EXPECT_STREQ(joints[0]->JointName.c_str(), "Root");
	EXPECT_EQ(joints[0]->LocalTransform.getTranslation(), core::vector3df(5, 6, 7));
	ASSERT_EQ(joints[0]->ChildJoints.size(), 1u);
	EXPECT_EQ(joints[0]->ChildJoints[0], joints[1]);
	// The mesh in the frame, without weights, hangs on the frame's joint.
	ASSERT_EQ(joints[0]->AttachedBuffers.size(), 1u);
	EXPECT_EQ(joints[0]->AttachedBuffers[0], 0u);

	// "Hand" was named by the weights first; the later frame reuses the joint.
	EXPECT_STREQ(joints[2]->JointName.c_str(), "Hand");
	EXPECT_TRUE(joints[2]->AttachedBuffers.empty());
	// The weight on meshVertex 100 of 3 got strength 0, which the finished mesh drops.
	ASSERT_EQ(joints[2]->VertexWeights.size(), 1u);
	EXPECT_EQ(joints[2]->VertexWeights[0].BufferIndex, 1u);
	EXPECT_EQ(joints[2]->VertexWeights[0].VertexIndex, 1u);
	// The file says 0.5; as the one weight left on its vertex it is scaled to 1 when the mesh is
	// finished.
	EXPECT_EQ(joints[2]->VertexWeights[0].Strength, 1.f);
	EXPECT_TRUE(logger.contains("X loader: Weight id out of range", ELL_WARNING));

	// Keys: the quaternion and the matrix's rotation conjugated, the matrix's
	// translation as a position key (the finished mesh pins copies at 0 and the end).
	const scene::ISkinnedMesh::SJoint* arm = joints[1];
	// Looks a key up by frame, because finishing adds keys and so shifts places in the list. A
	// missing key is reported with ADD_FAILURE, since the ASSERT macros can't be used in a
	// function that returns a value.
	auto rotationAt = [&](f32 frame)
	{
		for (u32 i = 0; i < arm->RotationFrames.size(); ++i)
			if (arm->RotationFrames[i].Frame == frame)
				return arm->RotationFrames[i].Rotation;
		ADD_FAILURE() << "no rotation key at " << frame;
		return core::quaternion();
	};
	// The file puts w first: 0.7071 is w, the next 0.7071 is x, and conjugation turns x negative.
	EXPECT_NEAR(rotationAt(10).X, -0.7071f, 1e-4);
	EXPECT_EQ(rotationAt(10).Y, 0.f);
	EXPECT_NEAR(rotationAt(10).W, 0.7071f, 1e-4);
	EXPECT_EQ(rotationAt(20).X, 0.f);
	EXPECT_EQ(rotationAt(20).W, 1.f);
	ASSERT_FALSE(arm->PositionFrames.empty());
	EXPECT_EQ(arm->PositionFrames[arm->PositionFrames.size() - 1].Frame, 20.f);
	EXPECT_EQ(arm->PositionFrames[arm->PositionFrames.size() - 1].Position, core::vector3df(1, 2, 3));
	// The second Animation holds a key but no { name }, so there is no joint to give it to, and
	// the loader warns.
	EXPECT_TRUE(logger.contains("joint name was never given", ELL_WARNING));
}

TEST_F(XMeshLoaderTest, CutFilesKeepWhatCameBeforeTheCut)
{
	// The first mesh has two materials that are both white. Buffers go by material number and not
	// by value, so it still gives two.
	const std::vector<XObject> file = {test::xCube(2, {0, 0, 0, 0, 0, 1}, {white(), white()}),
	                                   test::xCube(4, {0, 0, 0, 0, 0, 0}, {white()})};
	// Every prefix of both forms loads without reading past its end.
	for (const std::string& whole : {test::xText(file), test::xBinary(file)})
		for (size_t cut = 0; cut <= whole.size(); ++cut)
			load(whole.substr(0, cut));
	const std::string text = test::xText(file);
	// rfind() takes the start of the second mesh, as "MeshMaterialList {" does not contain "Mesh
	// {". The cut leaves the first cube whole, so its two buffers must be there.
	scene::CSkinnedMesh* cut = load(text.substr(0, text.rfind("Mesh {")));
	ASSERT_NE(cut, nullptr);
	EXPECT_EQ(cut->getMeshBufferCount(), 2u);
}

TEST_F(XMeshLoaderTest, HostileNumbersStayInsideTheRecords)
{
	const char* const head = "xof 0303txt 0032\n";
	const std::string quad = "Mesh { 4; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;; ";
	const struct
	{
		std::string body;
		// The index count is a total over the buffers: 6 for a quad in two triangles, 3 where one
		// of two triangles is dropped. Rows without a MeshMaterialList expect 0, even where their
		// faces are whole.
		u32 buffers, indices;
	} cases[] = {
	    // Face corners past the vertices: that triangle is dropped.
	    {quad + "2; 3;0,1,2;, 3;0,2,9;; MeshMaterialList { 1; 2; 0,0;; Material { 1;1;1;1;; 0; 0;0;0;; "
	            "0;0;0;; } } }",
	     1, 3},
	    // A material number past the list: the first buffer takes it.
	    {quad + "1; 4;0,1,2,3;; MeshMaterialList { 1; 1; 7;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }",
	     1, 6},
	    // More texture coordinates than vertices; a face normal count past the faces.
	    {quad + "1; 4;0,1,2,3;; MeshTextureCoords { 9; 0;0;,0;0;,0;0;,0;0;,0;0;,0;0;,0;0;,0;0;,0;0;; } "
	            "MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }",
	     1, 6},
	    {quad + "1; 4;0,1,2,3;; MeshNormals { 1; 0;0;1;; 5; 4;0,0,0,0;; } }", 1, 0},
	    {quad + "1; 4;0,1,2,3;; MeshNormals { 1; 0;0;1;; 1; 4;0,0,7,0;; } }", 1, 0},
	    // Counts far past the data, and a "-" where a count belongs.
	    {"Mesh { 60000; 0;0;0;; }", 1, 0},
	    {quad + "4000000000; 3;0,1,2;; }", 1, 0},
	    {quad + "2; 3000000000;0,1,2;; }", 1, 0},
	    {quad + "1; 4;0,1,2,3;; MeshVertexColors { 4000000000; 0; 1;1;1;1;; } }", 1, 0},
	    {"Mesh { -3; 0;0;0;; }", 1, 0},
	    // Weights on a mesh without a material list weigh nothing.
	    {quad + "1; 4;0,1,2,3;; SkinWeights { \"B\"; 1; 2; 1.0; 1;0;0;0;0;1;0;0;0;0;1;0;0;0;0;1;; } }", 1, 0},
	};
	for (const auto& c : cases)
	{
		scene::CSkinnedMesh* mesh = load(head + c.body);
		ASSERT_NE(mesh, nullptr) << c.body;
		ASSERT_EQ(mesh->getMeshBufferCount(), c.buffers) << c.body;
		u32 count = 0;
		for (u32 b = 0; b < c.buffers; ++b)
		{
			const scene::SSkinMeshBuffer* buffer = mesh->getMeshBuffers()[b];
			count += buffer->getIndexCount();
			for (u32 i = 0; i < buffer->getIndexCount(); ++i)
				EXPECT_LT(buffer->IndexList[i], buffer->getVertexCount()) << c.body;
		}
		EXPECT_EQ(count, c.indices) << c.body;
		for (u32 j = 0; j < mesh->getAllJoints().size(); ++j)
		{
			const auto& weights = mesh->getAllJoints()[j]->VertexWeights;
			for (u32 w = 0; w < weights.size(); ++w)
				EXPECT_EQ(weights[w].Strength, 0.f) << c.body;
		}
	}

	// More vertices than 16-bit indices reach: refused.
	EXPECT_EQ(load(std::string(head) + "Mesh { 65536; 0;0;0;; }"), nullptr);
	// The row with 60000 above is accepted although its data is missing as well, so here the count
	// alone leads to the refusal.
	EXPECT_TRUE(logger.contains("more vertices than 16-bit indices reach", ELL_WARNING));
}

TEST_F(XMeshLoaderTest, FrameLoopsAndDeepNestingAreCut)
{
	// A frame named like its ancestor gets a joint of its own: no loop.
	scene::CSkinnedMesh* mesh = load("xof 0303txt 0032\nFrame A { Frame B { Frame A { } } }\n");
	ASSERT_NE(mesh, nullptr);
	ASSERT_EQ(mesh->getAllJoints().size(), 3u);
	// Had the inner A been found by name, the outer A would be its own descendant, and a walk down
	// the joints would not end. "Hand" in the earlier test was no ancestor and is reused.
	EXPECT_EQ(mesh->getAllJoints()[2]->ChildJoints.size(), 0u);

	// These frames are never closed. Reading them one call inside another would use up the stack
	// at some depth, so the loader stops early and still returns a mesh.
	std::string deep = "xof 0303txt 0032\n";
	for (int i = 0; i < 100000; ++i)
		deep += "Frame {";
	EXPECT_NE(load(deep), nullptr);
	EXPECT_TRUE(logger.contains("Frames nested too deep", ELL_WARNING));
}

TEST_F(XMeshLoaderTest, NamesAndPaths)
{
	// The ending counts, dot and lower case included: "a.x.bak" and a plain "x" fail, while ".x"
	// with nothing before it passes.
	const struct
	{
		const char* name;
		bool claimed;
	} names[] = {{"robot.x", true}, {"ROBOT.X", false}, {"x", false}, {"a.x.bak", false}, {".x", true}};
	for (const auto& n : names)
		EXPECT_EQ(loader->isALoadableFileExtension(n.name), n.claimed) << n.name;
	using L = scene::CXMeshFileLoader;
	// true gives the part up to and including the last separator, false what follows it; an
	// earlier backslash is kept as it stands. Where there is nothing on the wanted side, the
	// result is an empty string.
	EXPECT_STREQ(L::stripPathFromString("a\\b/c.png", true).c_str(), "a\\b/");
	EXPECT_STREQ(L::stripPathFromString("a\\b/c.png", false).c_str(), "c.png");
	EXPECT_STREQ(L::stripPathFromString("c.png", true).c_str(), "");
	EXPECT_STREQ(L::stripPathFromString("dir/", false).c_str(), "");
}

TEST(XMeshLookup, RobotXIsLoadedByLowerCaseNameAndCachedAsGiven)
{
	test::NullScene scene;
	const std::string bytes = test::xText({test::xCube(2, {0, 0, 0, 0, 0, 0}, {white()})});
	// The loader itself refuses "ROBOT.X", so the manager must lower the name before it asks.
	// "model.obj.x" also holds ".obj", which the OBJ loader claims, yet it must end up as a
	// skinned mesh.
	for (const char* name : {"Robot.X", "model.obj.x"})
	{
		test::MemoryReadFile* file = new test::MemoryReadFile(name, bytes);
		// The file arrives partly read, so it has to be set back to its start or the header check
		// would fail.
		file->seek(7);
		scene::IAnimatedMesh* mesh = scene.smgr->getMesh(file);
		// Dropped before the mesh is looked at, so the mesh must not depend on the file any more.
		file->drop();
		ASSERT_NE(mesh, nullptr) << name;
		EXPECT_EQ(mesh->getMeshType(), scene::EAMT_SKINNED);
		EXPECT_EQ(scene.smgr->getMeshCache()->getMeshByFilename(name), mesh);
	}
}
