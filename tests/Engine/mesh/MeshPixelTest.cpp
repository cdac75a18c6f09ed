// What procedural and Quake 3 level meshes put on screen through the OpenGL ES
// driver on a headless context.
#include "HeadlessDevice.h"
#include "MeshFixtures.h"

#include "scene/CAnimatedMeshMD3.h"
#include "scene/CGeometryCreator.h"
#include "scene/CQ3LevelMesh.h"
#include "scene/SMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

using namespace zov;

namespace
{
constexpr s32 Width = 320;
constexpr s32 Height = 480;

class MeshPixelTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// A failed assertion here keeps the test body from running, which would otherwise use the
		// null pointers below.
		ASSERT_TRUE(gl.valid()) << gl.error();
		device = gl.device();
		driver = gl.driver();
		smgr = gl.smgr();
	}
	void drawFrame() { gl.drawScene(); }
	// Pixels that are not the black clear colour.
	u32 coveredPixels() const { return static_cast<u32>(gl.coverage().count); }

	test::HeadlessDevice gl{Width, Height};
	ZovDevice* device = nullptr;
	video::IVideoDriver* driver = nullptr;
	scene::ISceneManager* smgr = nullptr;
};
} // namespace

TEST_F(MeshPixelTest, OrthographicSphereCoversItsDisc)
{
	const f32 radius = 100.f;
	scene::SMesh* sphere = scene::CGeometryCreator::createSphereMesh(radius, 64, 64);
	scene::IMeshSceneNode* node = smgr->addMeshSceneNode(sphere);
	sphere->drop();
	// Lit without a light, the sphere could come out black, and black pixels are not counted.
	node->setMaterialFlag(video::EMF_LIGHTING, false);
	// One world unit per pixel.
	gl.orthoCamera(core::vector3df(0, 0, -300), core::vector3df(0, 0, 0), static_cast<f32>(Width),
	               static_cast<f32>(Height));
	drawFrame();
	// The projected sphere is a disc of pi * 100 * 100, about 31416 pixels. The tolerance of 3
	// percent, about 942 pixels, leaves room for the edge and the flat segments.
	const f64 disc = core::PI64 * radius * radius;
	EXPECT_NEAR(coveredPixels(), disc, disc * 0.03);
}

namespace
{
// Lump directory entries of a BSP file held in memory.
struct Lump
{
	s32 offset, length;
};
// Entries start after the 8 bytes of magic and version, so lump 14 is at byte 120. Nothing is
// checked, so the string must hold the whole directory.
Lump lumpOf(const std::string& bsp, int index)
{
	Lump l;
	std::memcpy(&l, bsp.data() + 8 + index * 8, sizeof(l));
	return l;
}

// A missing file gives an empty string, the same as an empty file, so callers assert on the size.
std::string readAll(io::IFileSystem* fs, const char* name)
{
	io::IReadFile* file = fs->createAndOpenFile(name);
	if (!file)
		return {};
	std::string bytes(static_cast<size_t>(file->getSize()), '\0');
	file->read(bytes.data(), static_cast<u32>(bytes.size()));
	file->drop();
	return bytes;
}

// Fails as soon as one of the archives cannot be mounted; those mounted before it stay mounted.
bool mountOpenArena(io::IFileSystem* fs)
{
	const std::filesystem::path folder = test::openArenaFolder();
	if (folder.empty())
		return false;
	for (const char* pak : {"pak0.pk3", "pak1-maps.pk3", "pak4-textures.pk3"})
		if (!fs->addZipFileArchive((folder / pak).string().c_str(), true, false))
			return false;
	return true;
}

const char* const SmallMap = "maps/q3dm6ish.bsp";
} // namespace

TEST_F(MeshPixelTest, RealMapMatchesItsLumpsAndFillsTheViewFromASpawn)
{
	io::IFileSystem* fs = device->getFileSystem();
	if (!mountOpenArena(fs))
		GTEST_SKIP() << "openarena-data is not installed (install it with scripts/test.sh)";
	// The raw bytes are read apart from the loader, so the expected numbers come straight from the
	// lumps.
	const std::string bytes = readAll(fs, SmallMap);
	ASSERT_FALSE(bytes.empty());

	scene::CQ3LevelMesh* level = new scene::CQ3LevelMesh(fs, smgr);
	io::IReadFile* file = fs->createAndOpenFile(SmallMap);
	ASSERT_TRUE(level->loadFile(file));
	file->drop();

	// Entities: one per top-level block of the entity text.
	const Lump entities = lumpOf(bytes, 0);
	u32 blocks = 0;
	int depth = 0;
	bool quoted = false;
	for (s32 i = 0; i < entities.length; ++i)
	{
		const char c = bytes[entities.offset + i];
		// Each quote toggles the state, so braces inside a quoted value do not count.
		quoted ^= c == '"';
		// The increment runs just for an unquoted opening brace, and only one met at depth 0
		// starts a block.
		if (!quoted && c == '{' && depth++ == 0)
			++blocks;
		if (!quoted && c == '}')
			--depth;
	}
	EXPECT_EQ(level->getEntityList().size(), blocks);
	// Each lightmap takes 49152 bytes; the division drops an incomplete one.
	const u32 lightmaps = lumpOf(bytes, 14).length / 49152;
	ASSERT_GT(lightmaps, 0u);
	// Runs one past the last lightmap on purpose: that name must not exist.
	for (u32 i = 0; i <= lightmaps; ++i)
	{
		const std::string name = std::string(SmallMap) + ".lightmap." + std::to_string(i);
		EXPECT_EQ(driver->findTexture(name.c_str()) != nullptr, i < lightmaps) << name;
	}

	// Mesh 0 lies within the world model's box (lump 7, model 0), y and z swapped.
	f32 world[6];
	std::memcpy(world, bytes.data() + lumpOf(bytes, 7).offset, sizeof(world));
	scene::IMesh* geometry = level->getMesh(0);
	ASSERT_GT(geometry->getMeshBufferCount(), 0u);
	const core::aabbox3df box = geometry->getBoundingBox();
	// One unit of slack on each side allows for positions the loader rounds to whole units. The
	// world array holds the minimum x, y, z and then the maximum, so index 2 bounds Y and index 1
	// bounds Z.
	EXPECT_GE(box.MinEdge.X, world[0] - 1);
	EXPECT_GE(box.MinEdge.Y, world[2] - 1);
	EXPECT_GE(box.MinEdge.Z, world[1] - 1);
	EXPECT_LE(box.MaxEdge.X, world[3] + 1);
	EXPECT_LE(box.MaxEdge.Y, world[5] + 1);
	EXPECT_LE(box.MaxEdge.Z, world[4] + 1);
	for (u32 b = 0; b < geometry->getMeshBufferCount(); ++b)
	{
		const scene::IMeshBuffer* buffer = geometry->getMeshBuffer(b);
		for (u32 i = 0; i < buffer->getIndexCount(); ++i)
			ASSERT_LT(buffer->getIndices()[i], buffer->getVertexCount());
	}

	// The first spawn point, looking along its angle.
	core::vector3df eye, target;
	bool spawn = false;
	core::array<scene::quake3::SShader>& list = level->getEntityList();
	for (u32 i = 0; i < list.size() && !spawn; ++i)
	{
		// Any result but 0 means the name does not start with info_player.
		if (list[i].name.find("info_player") != 0)
			continue;
		const scene::quake3::SVarGroup* g = list[i].getGroup(1);
		std::istringstream origin(g->get("origin").c_str());
		f32 x = 0, y = 0, z = 0;
		origin >> x >> y >> z;
		const f32 angle = static_cast<f32>(std::atof(g->get("angle").c_str())) * core::DEGTORAD;
		// The origin's z becomes the height, raised by 40 units, and its y becomes Z.
		eye.set(x, z + 40.f, y);
		// The angle turns about the vertical axis: 0 looks along +X and 90 along +Z.
		target = eye + core::vector3df(std::cos(angle), 0, std::sin(angle)) * 100.f;
		spawn = true;
	}
	ASSERT_TRUE(spawn);
	scene::IMeshSceneNode* node = smgr->addMeshSceneNode(geometry);
	node->setMaterialFlag(video::EMF_LIGHTING, false);
	smgr->addCameraSceneNode(nullptr, eye, target);
	drawFrame();
	EXPECT_GE(coveredPixels(), static_cast<u32>(Width * Height / 2));
	level->drop();
}

TEST_F(MeshPixelTest, RealPlayerModelMatchesItsHeader)
{
	io::IFileSystem* fs = device->getFileSystem();
	if (!mountOpenArena(fs))
		GTEST_SKIP() << "openarena-data is not installed (install it with scripts/test.sh)";
	const char* name = "models/players/sarge/lower.md3";
	const std::string bytes = readAll(fs, name);
	// A missing file gives no bytes, and copying a header out of it would read past the end.
	ASSERT_GT(bytes.size(), 108u);
	scene::SMD3Header header;
	std::memcpy(&header, bytes.data(), sizeof(header));

	scene::CAnimatedMeshMD3* mesh = new scene::CAnimatedMeshMD3();
	io::IReadFile* file = fs->createAndOpenFile(name);
	ASSERT_TRUE(mesh->loadModelFile(0, file));
	file->drop();
	EXPECT_EQ(mesh->getFrameCount(), static_cast<u32>(header.numFrames));
	EXPECT_EQ(mesh->getOriginalMesh()->Buffer.size(), static_cast<u32>(header.numMeshes));
	// The tag list holds the tags of all frames in a row, so its size is frames times tags per
	// frame.
	EXPECT_EQ(mesh->getOriginalMesh()->TagList.size(), static_cast<u32>(header.numFrames * header.numTags));
	scene::IMesh* frame = mesh->getMesh(header.numFrames / 2, 255, 0, -1);
	ASSERT_EQ(frame->getMeshBufferCount(), static_cast<u32>(header.numMeshes));
	for (u32 i = 0; i < frame->getMeshBufferCount(); ++i)
		EXPECT_EQ(frame->getMeshBuffer(i)->getVertexCount(),
		          static_cast<u32>(mesh->getOriginalMesh()->Buffer[i]->MeshHeader.numVertices));
	// A player model stands about as tall as the game's 56-unit player box.
	EXPECT_GT(frame->getBoundingBox().getExtent().Y, 10.f);
	EXPECT_LT(frame->getBoundingBox().getExtent().Y, 100.f);
	EXPECT_NE(mesh->getTagList(0, 255, 0, -1)->get("tag_torso"), nullptr);
	mesh->drop();
}
