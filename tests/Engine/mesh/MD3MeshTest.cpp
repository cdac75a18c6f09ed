#include "MemoryFiles.h"
#include "MeshFixtures.h"
#include "RecordingLogger.h"

#include "scene/CAnimatedMeshMD3.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zov;

namespace
{
// One triangle whose first vertex sits at x = 64 · frame (in file units),
// with a tag that moves along with it.
test::Md3Builder frames(s32 count)
{
	test::Md3Builder md3;
	md3.frames = count;
	test::Md3Surface s;
	s.shaders = {"models/x/skin"};
	s.tcoords = {{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}};
	s.indices = {0, 1, 2};
	for (s32 f = 0; f < count; ++f)
	{
		s.vertices.push_back({static_cast<s16>(64 * f), 0, 0, 0, 0});
		s.vertices.push_back({64, 128, -64, 0, 0});
		s.vertices.push_back({0, 0, 64, 64, 0});
		md3.tags.push_back({"tag_head", {static_cast<f32>(f), 0.f, 0.f}, {1, 0, 0, 0, 1, 0, 0, 0, 1}});
	}
	md3.surfaces.push_back(s);
	return md3;
}

scene::CAnimatedMeshMD3* load(const test::Md3Builder& md3, bool expectOk = true)
{
	scene::CAnimatedMeshMD3* mesh = new scene::CAnimatedMeshMD3();
	test::MemoryReadFile* file = new test::MemoryReadFile("models/x.md3", md3.build());
	EXPECT_EQ(mesh->loadModelFile(0, file), expectOk);
	file->drop();
	return mesh;
}

f32 firstX(scene::IMesh* mesh)
{
	return static_cast<scene::SMeshBuffer*>(mesh->getMeshBuffer(0))->Vertices[0].Pos.X;
}
} // namespace

TEST(MD3Mesh, VerticesTagsAndNormalsAreRead)
{
	scene::CAnimatedMeshMD3* mesh = load(frames(10));
	EXPECT_EQ(mesh->getFrameCount(), 10u);
	EXPECT_EQ(mesh->getMeshType(), scene::EAMT_MD3);
	scene::SMD3Mesh* original = mesh->getOriginalMesh();
	ASSERT_EQ(original->Buffer.size(), 1u);
	EXPECT_EQ(original->Buffer[0]->Shader[0], "models/x/skin");
	EXPECT_EQ(original->TagList.size(), 10u);

	scene::IMesh* frame = mesh->getMesh(3, 255, 0, -1);
	auto* b = static_cast<scene::SMeshBuffer*>(frame->getMeshBuffer(0));
	EXPECT_EQ(b->Vertices[1].Pos, core::vector3df(1, -1, 2));
	EXPECT_FLOAT_EQ(b->Vertices[0].Pos.X, 3.f);
	EXPECT_TRUE(b->Vertices[0].Normal.equals(core::vector3df(0, 1, 0)));
	EXPECT_EQ(b->Vertices[0].Color, video::SColor(255, 255, 255, 255));
	EXPECT_EQ(b->Vertices[2].TCoords, core::vector2df(0, 1));
	ASSERT_EQ(b->Indices.size(), 3u);
	scene::SMD3QuaterionTagList* tags = mesh->getTagList(3, 255, 0, -1);
	ASSERT_EQ(tags->size(), 1u);
	EXPECT_EQ((*tags)[0].Name, "tag_head");
	EXPECT_FLOAT_EQ((*tags)[0].position.X, 3.f);
	// A third axis (0, 0, 1) gives (0, 0, 0, 2), scaled to identity.
	EXPECT_TRUE((*tags)[0].rotation.equals(core::quaternion(0, 0, 0, 1)));
	EXPECT_EQ(mesh->getBoundingBox().MaxEdge.X, 3.f);
	mesh->drop();
}

TEST(MD3Mesh, FramesInterpolateClampAndLoop)
{
	scene::CAnimatedMeshMD3* mesh = load(frames(10));
	struct Case
	{
		u32 shift, loop;
		s32 frame, start, end;
		f32 x; // first vertex x: frame A + t (frame B − frame A)
	};
	const Case cases[] = {
	    {0, 0, 3, 0, -1, 3.f},    {0, 0, 12, 0, -1, 9.f}, {2, 0, 6, 0, -1, 1.f},   {2, 0, 7, 0, -1, 1.25f},
	    {0, 1, 1, 2, 5, 5.f},     {0, 1, 5, 2, 5, 5.f},   {0, 0, -50, 0, -1, 0.f}, {0, 0, 3, 0, 400, 3.f},
	    {0, 1, 300, 0, 400, 9.f}, // past the stored frames: the last one
	};
	for (const Case& c : cases)
	{
		mesh->setInterpolationShift(c.shift, c.loop);
		mesh->getMesh(-7, 255, -7, -7); // a different key forces the next rebuild
		EXPECT_FLOAT_EQ(firstX(mesh->getMesh(c.frame, 255, c.start, c.end)), c.x)
		    << c.shift << " " << c.loop << " " << c.frame;
	}
	// Loop 2..5, frame 1: frames 5 and 2 at t = 0.5 with shift 1 (frame 3 = 1.5).
	mesh->setInterpolationShift(1, 1);
	EXPECT_EQ(mesh->getFrameCount(), 20u);
	EXPECT_FLOAT_EQ(firstX(mesh->getMesh(3 + 1, 255, 4, 10)), 3.5f);

	// The cache key holds frame and loop only: a new shift answers the old mesh.
	mesh->setInterpolationShift(0, 0);
	mesh->getMesh(4, 255, 0, -1);
	mesh->setInterpolationShift(2, 0);
	EXPECT_FLOAT_EQ(firstX(mesh->getMesh(4, 0, 0, -1)), 4.f);
	// Shifts of 32 and more are cut, not undefined.
	mesh->setInterpolationShift(40, 0);
	EXPECT_EQ(mesh->getFrameCount(), 0xFFFFFFFFu);
	EXPECT_FLOAT_EQ(firstX(mesh->getMesh(0x7fffffff, 255, 0, -1)), 1.5f);
	mesh->drop();
}

TEST(MD3Mesh, TagRotationsInterpolateSpherically)
{
	test::Md3Builder md3 = frames(2);
	// Frame 1 turns a quarter around x: third axis (0, 1, 0) gives (1, 0, 0, 1).
	md3.tags[1].axis[6] = 0;
	md3.tags[1].axis[7] = 1;
	md3.tags[1].axis[8] = 0;
	scene::CAnimatedMeshMD3* mesh = load(md3);
	mesh->setInterpolationShift(1, 0);
	scene::SMD3QuaterionTagList* tags = mesh->getTagList(2, 255, 0, -1); // halfway
	const f32 h = std::sin(core::PI / 8);
	EXPECT_TRUE((*tags)[0].rotation.equals(core::quaternion(h, 0, 0, std::cos(core::PI / 8)), 1e-5f));
	EXPECT_FLOAT_EQ((*tags)[0].position.X, 0.5f);
	mesh->drop();
}

TEST(MD3Mesh, BrokenFilesAreRefused)
{
	test::RecordingLogger log;
	test::Md3Builder wrongMagic = frames(2);
	wrongMagic.magic = "IDP2";
	scene::CAnimatedMeshMD3* m = load(wrongMagic, false);
	EXPECT_TRUE(log.contains("MD3 Loader: invalid header", ELL_INFORMATION));
	EXPECT_FALSE(m->loadModelFile(0, nullptr));
	// A fresh mesh's first request with the initial key returns at once.
	EXPECT_EQ(m->getMesh(-1, 0, -1, -1)->getMeshBufferCount(), 0u);
	// No frames at all: nothing to interpolate, no frame −1 is read.
	EXPECT_EQ(m->getMesh(5, 255, 0, -1)->getMeshBufferCount(), 0u);
	m->drop();

	const std::string good = frames(3).build();
	struct Patch
	{
		const char* what;
		size_t offset;
		s32 value;
	};
	const size_t surface = 108 + 3 * 112;
	const Patch patches[] = {
	    {"frames", 76, 1 << 30},
	    {"negative frames", 76, -1},
	    {"tags", 80, 1 << 28},
	    {"surfaces", 84, 1000},
	    {"tag offset", 96, 1 << 30},
	    {"surface offset", 100, -5},
	    {"vertices", surface + 80, 1 << 20},
	    {"triangles", surface + 84, 1 << 28},
	    {"triangle offset", surface + 88, -1000},
	    {"skins", surface + 76, 1 << 26},
	    {"vertex offset", surface + 100, 1 << 30},
	};
	for (const Patch& p : patches)
	{
		std::string bad = good;
		std::memcpy(bad.data() + p.offset, &p.value, 4);
		scene::CAnimatedMeshMD3* mesh = new scene::CAnimatedMeshMD3();
		test::MemoryReadFile* file = new test::MemoryReadFile("bad.md3", bad);
		EXPECT_FALSE(mesh->loadModelFile(0, file)) << p.what;
		file->drop();
		mesh->getMesh(1, 255, 0, -1);
		mesh->drop();
	}

	// Tags but no frames: there are no tag records to copy.
	test::Md3Builder noFrames = frames(0);
	noFrames.tags.push_back({"tag_head", {0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}});
	scene::CAnimatedMeshMD3* empty = load(noFrames);
	EXPECT_EQ(empty->getTagList(0, 255, 0, -1)->size(), 0u);
	empty->drop();

	// Triangle indices must name the surface's vertices.
	test::Md3Builder badIndex = frames(1);
	badIndex.surfaces[0].indices = {0, 1, 3};
	load(badIndex, false)->drop();
	// Two surfaces whose first does not advance to the second.
	test::Md3Builder stuck = frames(1);
	stuck.surfaces.push_back(stuck.surfaces[0]);
	stuck.endOffsetOverride = -108;
	load(stuck, false)->drop();
	// A file cut short inside the surface.
	scene::CAnimatedMeshMD3* cut = new scene::CAnimatedMeshMD3();
	test::MemoryReadFile* file = new test::MemoryReadFile("cut.md3", good.substr(0, good.size() - 10));
	EXPECT_FALSE(cut->loadModelFile(0, file));
	file->drop();
	cut->drop();
}

TEST(MD3Mesh, NodesPlaceTheTagsOfTheirFrame)
{
	video::IVideoDriver* driver = video::createNullDriver(nullptr, core::dimension2d<s32>(64, 64));
	scene::ISceneManager* smgr = new scene::CSceneManager(driver, nullptr, nullptr);
	scene::CAnimatedMeshMD3* mesh = load(frames(4));
	scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh, nullptr, -1, {0, 0, 5});
	mesh->drop();
	node->setCurrentFrame(2);
	node->updateAbsolutePosition();
	const scene::SMD3QuaternionTag* head = node->getMD3TagTransformation("tag_head");
	ASSERT_NE(head, nullptr);
	EXPECT_TRUE(head->position.equals(core::vector3df(2, 0, 5)));
	// An unknown tag answers the node's own placement.
	const scene::SMD3QuaternionTag* other = node->getMD3TagTransformation("tag_weapon");
	ASSERT_NE(other, nullptr);
	EXPECT_EQ(other->Name, "tag_weapon");
	EXPECT_TRUE(other->position.equals(core::vector3df(0, 0, 5)));
	smgr->drop();
	driver->drop();
}
