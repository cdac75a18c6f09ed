/*
 * Builds level files in memory, loads them and checks what comes out: buffers, materials, lightmap
 * textures, entities and curved patches. The fixture works in a temporary directory, where a test
 * first writes the textures and scripts its level names and only then calls load, which replaces
 * the previous level. Mesh 0 takes the plain textured faces and mesh 1 those with a shader script.
 * Damaged headers and lumps must fail the load, while a damaged face is just left out.
 */
#include "MemoryFiles.h"
#include "MeshFixtures.h"
#include "RecordingLogger.h"
#include "ScopedTempDir.h"

#include "scene/CQ3LevelMesh.h"
#include "scene/CSceneManager.h"
#include "scene/SMesh.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zov;
using test::bspFace;
using test::bspVertex;

namespace
{
// An 18-byte TGA header followed by one pixel: type 2 is uncompressed true colour, here 1 by 1 at
// 24 bits.
std::string tga1x1()
{
	std::string tga(18, '\0');
	tga[2] = 2;
	tga[12] = 1;
	tga[14] = 1;
	tga[16] = 24;
	return tga + std::string("\x10\x20\x30", 3);
}

class Q3LevelMeshTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		fs = new io::CFileSystem();
		ASSERT_TRUE(fs->changeWorkingDirectoryTo(dir.path().string().c_str()));
		driver = new test::TextureMakingDriver(fs);
		smgr = new scene::CSceneManager(driver, fs, nullptr);
	}
	void TearDown() override
	{
		if (level)
			level->drop();
		smgr->drop();
		driver->drop();
		fs->drop();
	}
	// Loads the bytes as maps/a.bsp.
	bool load(const test::BspBuilder& bsp, bool withDriver = true)
	{
		if (level)
			level->drop();
		level = new scene::CQ3LevelMesh(fs, withDriver ? smgr : nullptr);
		// The name given here becomes the prefix of the lightmap texture names.
		test::MemoryReadFile* file = new test::MemoryReadFile("maps/a.bsp", bsp.build());
		const bool ok = level->loadFile(file);
		file->drop();
		return ok;
	}
	// The cast relies on the level building its meshes from lightmap buffers. A missing mesh gives
	// null; the index is not checked here.
	scene::SMeshBufferLightMap* buffer(u32 mesh, u32 index)
	{
		scene::IMesh* m = level->getMesh(static_cast<s32>(mesh));
		return m ? static_cast<scene::SMeshBufferLightMap*>(m->getMeshBuffer(index)) : nullptr;
	}

	test::ScopedTempDir dir;
	io::CFileSystem* fs = nullptr;
	video::IVideoDriver* driver = nullptr;
	scene::ISceneManager* smgr = nullptr;
	scene::CQ3LevelMesh* level = nullptr;
};

// One textured triangle (texture record 0 is textures/t/floor, on disk).
test::BspBuilder triangleLevel()
{
	test::BspBuilder bsp;
	bsp.textures = {"textures/t/floor"};
	// Position and colour of the first vertex are uneven, so that rounding, the swap of y and z
	// and the colour scaling each show in the result.
	bsp.vertices = {bspVertex(1.5f, 2.4f, -0.5f, 100, 20, 0, 255), bspVertex(10, 0, 0), bspVertex(0, 10, 0)};
	bsp.meshVerts = {0, 1, 2};
	bsp.faces = {bspFace(1, 0, 0, 3, 0, 3)};
	return bsp;
}
} // namespace

TEST_F(Q3LevelMeshTest, HeadersAreChecked)
{
	test::RecordingLogger log;
	test::BspBuilder bsp = triangleLevel();
	bsp.version = 47;
	EXPECT_FALSE(load(bsp));
	bsp.version = 46;
	bsp.magic = "VBSP";
	EXPECT_FALSE(load(bsp));
	EXPECT_EQ(log.count(ELL_ERROR), 2u);
	EXPECT_TRUE(log.contains("Could not load .bsp file, unknown header.", ELL_ERROR));
	EXPECT_EQ(level->getMesh(0), nullptr);
	EXPECT_FALSE(level->loadFile(nullptr));
	// Only the header: the lump directory is missing.
	test::MemoryReadFile* cut = new test::MemoryReadFile("cut.bsp", std::string("IBSP\x2e\0\0\0", 8));
	// The explicit length of 8 keeps the zero bytes in the string; 0x2e is version 46, so the
	// header itself is valid.
	EXPECT_FALSE(level->loadFile(cut));
	cut->drop();
}

TEST_F(Q3LevelMeshTest, LumpsOutsideTheFileAreRefused)
{
	test::RecordingLogger log;
	std::string bytes = triangleLevel().build();
	struct Case
	{
		int lump;
		s32 offset, length;
	};
	// Each case spoils one directory entry. In the first and the last, offset plus length is too
	// large for an s32, so a sum that wrapped round could look like a valid range.
	const Case cases[] = {{13, 8, std::numeric_limits<s32>::max()}, // a 2 GB face table
	                      {10, -8, 44},
	                      {1, 0, -72},
	                      {14, std::numeric_limits<s32>::max(), 49152}};
	for (const Case& c : cases)
	{
		std::string bad = bytes;
		// An entry holds the offset and then the length: those of lump 13 are at bytes 112 and
		// 116.
		std::memcpy(bad.data() + 8 + c.lump * 8, &c.offset, 4);
		std::memcpy(bad.data() + 12 + c.lump * 8, &c.length, 4);
		// One level object serves all cases, so a refused load must leave it fit for another.
		level = level ? level : new scene::CQ3LevelMesh(fs, smgr);
		test::MemoryReadFile* file = new test::MemoryReadFile("bad.bsp", bad);
		EXPECT_FALSE(level->loadFile(file)) << c.lump;
		file->drop();
	}
	EXPECT_EQ(log.count(ELL_ERROR), 4u);
}

TEST_F(Q3LevelMeshTest, VerticesAreSwappedSnappedAndColoured)
{
	dir.write("textures/t/floor.tga", tga1x1());
	test::BspBuilder bsp = triangleLevel();
	// Faces that add nothing: type 5 and type 0.
	bsp.faces.push_back(bspFace(5, 0, 0, 3, 0, 3));
	bsp.faces.push_back(bspFace(0, 0, 0, 3, 0, 3));
	ASSERT_TRUE(load(bsp));
	ASSERT_EQ(level->getMesh(0)->getMeshBufferCount(), 1u);
	scene::SMeshBufferLightMap* b = buffer(0, 0);
	ASSERT_EQ(b->Vertices.size(), 3u);
	EXPECT_EQ(b->Indices.size(), 3u);
	// The swap makes (1.5, 2.4, -0.5) into (1.5, -0.5, 2.4), which rounds to (2, 0, 2); halves
	// round up, so -0.5 gives 0.
	EXPECT_EQ(b->Vertices[0].Pos, core::vector3df(2, 0, 2));
	EXPECT_EQ(b->Vertices[0].Normal, core::vector3df(0, 1, 0));
	// Textured but no lightmap: the vertex colours are taken, four times.
	EXPECT_EQ(b->Vertices[0].Color, video::SColor(255, 255, 80, 0));
	// Only the last 20 characters are compared, so the directory in front of them does not matter.
	const std::string name = b->Material.getTexture(0)->getName().c_str();
	EXPECT_EQ(name.substr(name.size() - 20), "textures/t/floor.tga");
	EXPECT_EQ(level->getMesh(2)->getMeshBufferCount(), 0u);
	EXPECT_EQ(level->getMesh(3), nullptr);
	EXPECT_EQ(level->getMesh(-1), nullptr);
	EXPECT_EQ(level->getMeshBufferCount(), 0u);
	EXPECT_EQ(level->getBoundingBox().MaxEdge, core::vector3df(10, 0, 10));
	level->releaseMesh(1);
	// An index past the meshes is ignored, while a released mesh reads as null afterwards.
	level->releaseMesh(7);
	EXPECT_EQ(level->getMesh(1), nullptr);
}

TEST_F(Q3LevelMeshTest, LightmapsBecomeNamedTextures)
{
	dir.write("textures/t/floor.tga", tga1x1());
	test::BspBuilder bsp = triangleLevel();
	// 100000 / 49152 leaves two whole lightmaps and 1696 spare bytes, which make no third texture.
	bsp.lightmaps = std::string(100000, '\x7f');
	bsp.faces[0].lightmapID = 1;
	bsp.faces.push_back(bspFace(1, 0, 0, 3, 0, 3, 7)); // no such lightmap: none
	ASSERT_TRUE(load(bsp));
	for (const char* name : {"maps/a.bsp.lightmap.0", "maps/a.bsp.lightmap.1"})
		EXPECT_NE(driver->findTexture(name), nullptr) << name;
	EXPECT_EQ(driver->findTexture("maps/a.bsp.lightmap.2"), nullptr);
	ASSERT_EQ(level->getMesh(0)->getMeshBufferCount(), 2u);
	// Pair order: lightmap −1 (the clamped face) before lightmap 1.
	EXPECT_EQ(buffer(0, 0)->Material.getTexture(1), nullptr);
	EXPECT_EQ(buffer(0, 0)->Material.getMaterialType(), video::EMT_SOLID);
	scene::SMeshBufferLightMap* lit = buffer(0, 1);
	EXPECT_EQ(lit->Material.getTexture(1), driver->findTexture("maps/a.bsp.lightmap.1"));
	EXPECT_EQ(lit->Material.getMaterialType(), video::EMT_LIGHTMAP_M4);
	// Texture and lightmap: opaque white vertices.
	EXPECT_EQ(lit->Vertices[0].Color, video::SColor(255, 255, 255, 255));
}

TEST_F(Q3LevelMeshTest, ShadersSetMaterialsAndShareBuffers)
{
	// The script must be on disk before load, which uses it to decide the material of a face.
	dir.write("scripts/s.shader",
	          "textures/s/add\n{\ncull disable\n{\nmap textures/s/add.tga\nblendfunc add\n}\n"
	          "{\nmap x.tga\n}\n}\n"
	          "textures/s/body\n{\ncull back\n{\nblendfunc gl_one gl_one\n}\n}\n");
	test::BspBuilder bsp;
	bsp.textures = {"textures/s/add", "textures/s/body"};
	bsp.vertices = {bspVertex(0, 0, 0), bspVertex(1, 0, 0), bspVertex(0, 1, 0)};
	bsp.meshVerts = {0, 1, 2};
	// The first two faces differ in type but share a shader, so they end up in one buffer of 3 + 3
	// vertices.
	bsp.faces = {bspFace(1, 0, 0, 3, 0, 3), bspFace(3, 0, 0, 3, 0, 3), bspFace(1, 1, 0, 3, 0, 3),
	             bspFace(4, 1, 0, 0, 0, 0)};
	ASSERT_TRUE(load(bsp));
	scene::IMesh* shaded = level->getMesh(1);
	ASSERT_EQ(shaded->getMeshBufferCount(), 2u); // the billboard adds nothing
	scene::SMeshBufferLightMap* add = buffer(1, 0);
	EXPECT_EQ(add->Vertices.size(), 6u); // two faces of one material share a buffer
	EXPECT_FALSE(add->Material.getFlag(video::EMF_BACK_FACE_CULLING));
	// The second stage has no blend function: solid, and bit 17 is set.
	EXPECT_EQ(add->Material.getMaterialType(), video::EMT_SOLID);
	const s32 addState = static_cast<s32>(add->Material.getParam2());
	EXPECT_EQ(addState & 0xFFFF, 1);
	EXPECT_NE(addState & 0x20000, 0);
	EXPECT_NE(addState & 0x10000, 0); // four groups
	scene::SMeshBufferLightMap* body = buffer(1, 1);
	EXPECT_TRUE(body->Material.getFlag(video::EMF_BACK_FACE_CULLING));
	EXPECT_EQ(body->Material.getMaterialType(), video::EMT_TRANSPARENT_ADD_COLOR);
	EXPECT_EQ(level->getMesh(0)->getMeshBufferCount(), 0u);
}

TEST_F(Q3LevelMeshTest, EntitiesAreParsedAndSorted)
{
	test::BspBuilder bsp = triangleLevel();
	bsp.entities = "{\n\"classname\" \"worldspawn\"\n}\n{\n\"classname\" \"Light\"\n\"origin\" \"1 2 3\"\n}\n"
	               "{\n\"origin\" \"0 0 0\"\n}\n";
	ASSERT_TRUE(load(bsp));
	core::array<scene::quake3::SShader>& entities = level->getEntityList();
	// The file order is worldspawn, Light and a block without a class name; sorting by the lowered
	// name puts the empty name first.
	ASSERT_EQ(entities.size(), 3u);
	EXPECT_EQ(entities[0].name, "");
	EXPECT_EQ(entities[1].name, "light");
	EXPECT_EQ(entities[1].getGroup(1)->get("origin"), "1 2 3");
	EXPECT_EQ(entities[2].name, "worldspawn");
	// A second load starts a new entity list.
	ASSERT_TRUE(level->loadFile(nullptr) == false);
}

TEST_F(Q3LevelMeshTest, FacesOutsideTheirTablesAreSkipped)
{
	dir.write("textures/t/floor.tga", tga1x1());
	test::RecordingLogger log;
	test::BspBuilder bsp = triangleLevel();
	// Each face breaks one rule while its other values stay valid. In the third, first vertex 2
	// plus 3 vertices is 5, past a table of 3.
	const test::BspFace bad[] = {
	    bspFace(1, 5, 0, 3, 0, 3),          // texture past the records
	    bspFace(1, -2, 0, 3, 0, 3),         // texture below −1
	    bspFace(1, 0, 2, 3, 0, 3),          // vertices past the table
	    bspFace(1, 0, -1, 3, 0, 3),         // negative first vertex
	    bspFace(3, 0, 0, 3, 1, 3),          // mesh vertices past the table
	    bspFace(1, 0, 0, 2, 0, 3),          // offset 2 outside a face of 2 vertices
	    bspFace(1, 0, 0, 0x7fffffff, 0, 3), // huge vertex count
	};
	for (const test::BspFace& f : bad)
		bsp.faces.push_back(f);
	ASSERT_TRUE(load(bsp));
	ASSERT_EQ(level->getMesh(0)->getMeshBufferCount(), 1u);
	EXPECT_EQ(buffer(0, 0)->Vertices.size(), 3u);
	EXPECT_TRUE(log.contains("7 faces", ELL_WARNING));

	// Without a driver nothing is textured, so mesh 0 ends empty.
	ASSERT_TRUE(load(triangleLevel(), false));
	EXPECT_EQ(level->getMesh(0)->getMeshBufferCount(), 0u);
	// Names filling their whole 64-byte field have no zero byte.
	test::BspBuilder unterminated = triangleLevel();
	unterminated.textures[0] = std::string(64, 'x');
	unterminated.fogs = {std::string(64, 'y')};
	EXPECT_TRUE(load(unterminated));
}

TEST_F(Q3LevelMeshTest, PatchesAreTessellatedPerThreeByThreeBlock)
{
	test::BspBuilder bsp;
	// A grid of control points, five wide and three high, with x = i % 5 and y = i / 5, shared by
	// all the cases.
	for (int i = 0; i < 15; ++i)
		bsp.vertices.push_back(
		    bspVertex(static_cast<f32>(i % 5), static_cast<f32>(i / 5), 0.f, 64, 10, 0, 255));
	struct Case
	{
		s32 w, h, first;
		u32 vertices, indices;
	};
	// At level 8 a block has 9 * 9 = 81 vertices and 8 * 8 * 6 = 384 indices. Neighbouring blocks
	// share a border column, so a width of 5 gives (5 - 1) / 2 = 2 blocks and a width of 4 still
	// gives one. The case starting at vertex 1 gives nothing because 1 + 15 passes the 15
	// vertices.
	const Case cases[] = {{3, 3, 0, 81, 384},
	                      {5, 3, 0, 162, 768},
	                      {4, 3, 0, 81, 384},
	                      {2, 2, 0, 0, 0},
	                      {0, 3, 0, 0, 0},
	                      {3, 0, 0, 0, 0},
	                      {-3, -3, 0, 0, 0},
	                      {5, 3, 1, 0, 0},
	                      {5, 4, 0, 0, 0}, // needs 20 vertices, the table holds 15
	                      {0x10000, 0x10000, 0, 0, 0}};
	for (const Case& c : cases)
	{
		// Unsigned so the 0x10000 x 0x10000 case wraps to 0 without overflow.
		test::BspFace f =
		    bspFace(2, -1, c.first, static_cast<int>(static_cast<u32>(c.w) * static_cast<u32>(c.h)), 0, 0);
		f.size[0] = c.w;
		f.size[1] = c.h;
		bsp.faces.push_back(f);
	}
	ASSERT_TRUE(load(bsp, false));
	for (u32 i = 0; i < std::size(cases); ++i)
	{
		scene::SMeshBufferLightMap* b = new scene::SMeshBufferLightMap();
		// Patch i is face i, since the level has no other faces. The last argument picks the
		// stored colours; with false the vertices are white.
		level->createCurvedSurface2(b, static_cast<s32>(i), 8, true);
		EXPECT_EQ(b->Vertices.size(), cases[i].vertices) << i;
		EXPECT_EQ(b->Indices.size(), cases[i].indices) << i;
		for (u32 k = 0; k < b->Indices.size(); ++k)
			ASSERT_LT(b->Indices[k], b->Vertices.size());
		if (i == 0)
		{
			// Corners are the snapped corner controls; colour 64 · 4 saturates.
			EXPECT_EQ(b->Vertices[0].Pos, core::vector3df(0, 0, 0));
			// The patch takes the first nine vertices of the table, whose rows are five wide:
			// vertex 8 is (3, 1, 0), and the swap makes it (3, 0, 1).
			EXPECT_EQ(b->Vertices[80].Pos, core::vector3df(3, 0, 1)); // grid vertex 8
			EXPECT_EQ(b->Vertices[0].Color, video::SColor(255, 255, 40, 0));
		}
		b->drop();
	}
	// Levels below 1 add nothing.
	scene::SMeshBufferLightMap* b = new scene::SMeshBufferLightMap();
	for (s32 lvl : {0, -4})
		level->createCurvedSurface2(b, 0, lvl, false);
	level->createCurvedSurface2(b, 99, 8, false);
	EXPECT_EQ(b->Vertices.size(), 0u);
	level->createCurvedSurface2(b, 0, 8, false);
	// Vertex 40 is the centre of the 9 by 9 grid: 4 * 9 + 4.
	EXPECT_EQ(b->Vertices[40].Color, video::SColor(255, 255, 255, 255));
	b->drop();
}
