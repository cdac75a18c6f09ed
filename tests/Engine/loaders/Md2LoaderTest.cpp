// MD2 models: header checks, vertex decoding, animation names, key-frame
// blending, and files whose counts or indices lie.
#include "Md2Writer.h"
#include "MemoryFiles.h"
#include "NullScene.h"
#include "RecordingLogger.h"

#include "scene/CAnimatedMeshMD2.h"
#include "scene/CAnimatedMeshSceneNode.h"
#include "scene/CMD2MeshFileLoader.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zov;

namespace
{
// Runs the loader without a scene manager. File and loader live on the stack and are gone on
// return, so the mesh must stand on its own; the caller owns the returned reference and drops it.
// A refused file gives null.
scene::CAnimatedMeshMD2* load(const std::string& bytes)
{
	test::MemoryReadFile file("model.md2", bytes);
	scene::CMD2MeshFileLoader loader;
	return static_cast<scene::CAnimatedMeshMD2*>(loader.createMesh(&file));
}

// Reads the buffer that getMesh fills, so call getMesh for the wanted frame first; the values are
// those of the last frame built.
const video::S3DVertex& vertex(scene::CAnimatedMeshMD2* mesh, u32 i)
{
	return static_cast<const video::S3DVertex*>(mesh->getMeshBuffer(0u)->getVertices())[i];
}
} // namespace

TEST(Md2Loader, ClaimsOnlyItsExactExtension)
{
	scene::CMD2MeshFileLoader loader;
	EXPECT_TRUE(loader.isALoadableFileExtension("a/model.md2"));
	// The extension need not come last in the name, but its case must match.
	EXPECT_TRUE(loader.isALoadableFileExtension("model.md2.bak"));
	EXPECT_FALSE(loader.isALoadableFileExtension("MODEL.MD2"));
}

TEST(Md2Loader, DecodesVerticesWithSwappedAxesAndCentredTexels)
{
	test::Md2Writer w;
	w.texcoords = {{0, 0}, {255, 0}, {0, 255}};
	w.triangles = {{{0, 1, 2}, {0, 1, 2}}};
	test::Md2Frame f;
	f.name = "stand01";
	// Table entry 5 is the file's +z axis, which becomes +y.
	f.vertices = {{1, 2, 3, 5}, {5, 6, 7, 5}, {9, 10, 11, 5}};
	w.frames = {f};
	scene::CAnimatedMeshMD2* mesh = load(w.build());
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getMeshType(), scene::EAMT_MD2);
	// One key frame counts as four frames, the quarter steps used for blending.
	EXPECT_EQ(mesh->getFrameCount(), 4u);
	// Before the first frame is built the box holds the origin as well.
	EXPECT_EQ(mesh->getBoundingBox(), core::aabbox3df(0, 0, 0, 9, 11, 10));

	mesh->getMesh(0);
	// The file's y and z change places: (1, 2, 3) is read as (1, 3, 2).
	EXPECT_EQ(vertex(mesh, 0).Pos, core::vector3df(1, 3, 2));
	EXPECT_EQ(vertex(mesh, 2).Pos, core::vector3df(9, 11, 10));
	EXPECT_EQ(vertex(mesh, 0).Normal, core::vector3df(0, 1, 0));
	// Texel 0 of a 256-texel skin is sampled at its centre: (0 + 0.5) / 256 = 0.001953125.
	EXPECT_FLOAT_EQ(vertex(mesh, 0).TCoords.X, 0.001953125f);
	EXPECT_FLOAT_EQ(vertex(mesh, 0).TCoords.Y, 0.001953125f);
	EXPECT_EQ(mesh->getBoundingBox(), core::aabbox3df(1, 3, 2, 9, 11, 10));
	const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(0u);
	EXPECT_EQ(buffer->getIndexCount(), 3u);
	EXPECT_EQ(buffer->getIndices()[2], 2);
	mesh->drop();
}

TEST(Md2Loader, NamesAnimationsByConsecutiveFramePrefixes)
{
	std::vector<std::string> names;
	for (const char* base : {"run", "jump"})
		for (int i = 1; i <= 6; ++i)
			names.push_back(base + std::to_string(i));
	scene::CAnimatedMeshMD2* mesh = load(test::md2Moving(12, names).build());
	ASSERT_NE(mesh, nullptr);
	// Trailing digits are dropped from the frame names, so run1 to run6 form one animation and
	// jump1 to jump6 the next.
	ASSERT_EQ(mesh->getAnimationCount(), 2);
	EXPECT_STREQ(mesh->getAnimationName(1), "jump");
	EXPECT_EQ(mesh->getAnimationName(2), nullptr);
	s32 begin = -1, end = -1, fps = -1;
	EXPECT_TRUE(mesh->getFrameLoop("run", begin, end, fps));
	EXPECT_EQ(begin, 0);
	// Six key frames of four steps make 24 frames: "run" takes 0 to 23 and "jump" 24 to 47.
	EXPECT_EQ(end, 23);
	EXPECT_EQ(fps, 28);
	EXPECT_TRUE(mesh->getFrameLoop("jump", begin, end, fps));
	EXPECT_EQ(begin, 24);
	EXPECT_EQ(end, 47);
	EXPECT_FALSE(mesh->getFrameLoop("Run", begin, end, fps));
	EXPECT_FALSE(mesh->getFrameLoop(static_cast<const c8*>(nullptr), begin, end, fps));

	// Standard animations come from the fixed table; past it nothing is written.
	mesh->getFrameLoop(scene::EMAT_STAND, begin, end, fps);
	EXPECT_EQ(begin, 0);
	EXPECT_EQ(end, 159);
	EXPECT_EQ(fps, 36);
	// A marker value that no valid range holds, to show that the call leaves its outputs alone.
	begin = end = fps = -7;
	mesh->getFrameLoop(scene::EMAT_COUNT, begin, end, fps);
	EXPECT_EQ(begin, -7);
	mesh->drop();

	// Only neighbouring frames are joined, so the second "stand" is an animation of its own.
	// Looking the name up finds the first, which is one key frame long and ends at 3.
	mesh = load(test::md2Moving(3, {"stand01", "run1", "stand02"}).build());
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getAnimationCount(), 3);
	EXPECT_TRUE(mesh->getFrameLoop("stand", begin, end, fps));
	EXPECT_EQ(end, 3);
	mesh->drop();

	mesh = load(test::md2Moving(198).build());
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getFrameCount(), 792u);
	mesh->drop();
}

TEST(Md2Loader, BlendsKeyFramesInQuarterSteps)
{
	scene::CAnimatedMeshMD2* mesh = load(test::md2Moving(40).build());
	ASSERT_NE(mesh, nullptr);
	// The frame number divided by 4 gives the key frame and the remainder the quarters toward the
	// next: frame 6 is key frame 1 plus 2/4, so x = 1.5. At the end of the loop the next key frame
	// is the loop's first: frame 159 gives 39 * 0.25 + 0 * 0.75 = 9.75.
	struct Case
	{
		s32 frame, start, end;
		f32 x;
	};
	// Key frame k sits at x = k.
	const Case cases[] = {
	    {6, 0, 159, 1.5f},     // key frames 1 and 2 at one half
	    {159, 0, 159, 9.75f},  // key frame 39 three quarters back toward 0
	    {9, 8, 8, 2.f},        // start = end: key frame 2, unblended
	    {160, 160, 160, 39.f}, // one past the last key frame stays on the last
	    // -1 wraps (as unsigned) to frame 95: key frame 23 three quarters on,
	    // toward the loop start, which is held at key frame 0.
	    {-1, -5, 3, 5.75f},
	    {-1, -1, -1, 23.75f}, // the whole range
	};
	for (const Case& c : cases)
	{
		mesh->getMesh(c.frame, 0, c.start, c.end);
		EXPECT_FLOAT_EQ(vertex(mesh, 0).Pos.X, c.x) << c.frame << " " << c.start << " " << c.end;
	}
	// The box follows the blended vertices. All three share the same x, so its lower edge is
	// exactly 1.5 and the origin is no longer inside.
	mesh->getMesh(6, 0, 0, 159);
	EXPECT_FLOAT_EQ(mesh->getBoundingBox().MinEdge.X, 1.5f);
	mesh->drop();
}

TEST(Md2Loader, RefusesFilesWhoseCountsOrIndicesLie)
{
	test::RecordingLogger log;
	// Every case but the empty one starts from a regular small model and spoils one thing, so a
	// refusal can be traced to that change.
	struct Case
	{
		const char* what;
		test::Md2Writer writer;
	};
	std::vector<Case> cases;
	{
		test::Md2Writer w = test::md2Moving(2);
		w.version = 7;
		cases.push_back({"version 7", w});
	}
	{
		test::Md2Writer w = test::md2Moving(2);
		// build pads each record to this size, so the file is as long as its header says and the
		// frame size itself is the only reason to refuse it.
		w.frameSize = 8324;
		cases.push_back({"frame larger than the frame buffer", w});
	}
	{
		test::Md2Writer w = test::md2Moving(2);
		// The model has vertices 0 to 2, so 3 is the first index out of range.
		w.triangles[0].vertex[1] = 3;
		cases.push_back({"vertex index = vertex count", w});
	}
	{
		test::Md2Writer w = test::md2Moving(2);
		w.triangles[0].texture[2] = 9;
		cases.push_back({"texture index past its table", w});
	}
	cases.push_back({"no frames", test::md2Moving(0)});
	{
		test::Md2Writer w = test::md2Moving(1);
		// 21846 * 3 is 65538 corners, just more than the 65536 that 16 bits can number; 21845
		// triangles would still fit.
		w.triangles.assign(21846, w.triangles[0]);
		cases.push_back({"more corners than 16-bit indices reach", w});
	}
	for (const Case& c : cases)
		EXPECT_EQ(load(c.writer.build()), nullptr) << c.what;
	EXPECT_TRUE(log.contains("MD2 Loader: Wrong file header", ELL_WARNING));

	// Tables reaching past the end of the file.
	const std::string whole = test::md2Moving(4).build();
	// The whole file is 300 bytes. 40 ends inside the 68-byte header, 80 ends right after the
	// texture coordinates with the triangles missing, and the last cut takes one byte off the
	// final frame.
	for (size_t cut : {size_t(40), size_t(80), whole.size() - 1})
		EXPECT_EQ(load(whole.substr(0, cut)), nullptr) << cut;
}

TEST(Md2Loader, ToleratesOddButHarmlessValues)
{
	test::Md2Writer w = test::md2Moving(1);
	// The skin size is the divisor for texture coordinates; with zero they must still come out
	// finite.
	w.skinWidth = 0;
	w.skinHeight = 0;
	w.frames[0].name = "abcdefghijklmnopqrstuvwxyz"; // no zero byte in the field
	w.frames[0].vertices[0][3] = 200;                // past the normal table
	scene::CAnimatedMeshMD2* mesh = load(w.build());
	ASSERT_NE(mesh, nullptr);
	mesh->getMesh(0);
	EXPECT_TRUE(std::isfinite(vertex(mesh, 1).TCoords.X));
	// A normal index outside the table gives a zero normal instead of reading past its end.
	EXPECT_EQ(vertex(mesh, 0).Normal, core::vector3df(0, 0, 0));
	// The name field is 16 bytes, so the name stops at "p" even without a terminating zero.
	EXPECT_STREQ(mesh->getAnimationName(0), "abcdefghijklmnop");
	mesh->drop();
}

TEST(Md2Loader, NodePlaysAnimationsByNameAndType)
{
	test::NullScene scene;
	std::vector<std::string> names = {"stand1", "stand2", "run1", "run2", "run3"};
	// The MD2 loader refuses this upper-case extension when asked directly, so loading it relies
	// on the scene manager lowering the name.
	test::MemoryReadFile* file = new test::MemoryReadFile("Hero.MD2", test::md2Moving(5, names).build());
	scene::IAnimatedMesh* mesh = scene.smgr->getMesh(file);
	file->drop();
	ASSERT_NE(mesh, nullptr);
	EXPECT_EQ(mesh->getMeshType(), scene::EAMT_MD2);
	scene::IAnimatedMeshSceneNode* node = scene.smgr->addAnimatedMeshSceneNode(mesh);
	ASSERT_NE(node, nullptr);

	EXPECT_TRUE(node->setMD2Animation("run"));
	// The two "stand" key frames fill frames 0 to 7, so the three of "run" cover 8 to 19.
	EXPECT_EQ(node->getStartFrame(), 8);
	EXPECT_EQ(node->getEndFrame(), 19);
	// 28 frames per second is 0.028 per millisecond.
	EXPECT_FLOAT_EQ(static_cast<scene::CAnimatedMeshSceneNode*>(node)->getAnimationSpeedPerMs(), 0.028f);
	EXPECT_FALSE(node->setMD2Animation("walk"));
	// The unknown name must leave the running animation as it was.
	EXPECT_EQ(node->getStartFrame(), 8);

	EXPECT_TRUE(node->setMD2Animation(scene::EMAT_STAND));
	EXPECT_EQ(node->getStartFrame(), 0);
	EXPECT_EQ(node->getEndFrame(), 19); // the table's range, held to this mesh's frames
	EXPECT_FALSE(node->setMD2Animation(scene::EMAT_COUNT));
}
