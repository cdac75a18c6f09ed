// The terrain node: grids and patches from images and raw samples, levels of
// detail by distance, patch indices and the bad input it refuses.
#include "TerrainFixtures.h"

#include "scene/CDynamicMeshBuffer.h"
#include "scene/ICameraSceneNode.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zov;

// Patches per side are (size - 1) / (patchSize - 1) rounded down, so 257 gives 256 / 16 = 16 while
// 256 gives 255 / 16 = 15 and leaves a strip uncovered. Detail levels stop at what the patch can
// halve: 8 quads a side give 3 levels even when 5 are asked for.
TEST(TerrainNode, ImageSizeGivesGridPatchesAndIndexWidth)
{
	struct Case
	{
		int size;
		s32 patchSize;
		s32 maxLOD;
		s32 patches;
		video::E_INDEX_TYPE indexType;
		s32 levels;
	};
	// Sizes 255 and 256 straddle the index width: 255 * 255 = 65025 vertices still fit 16-bit
	// indices, 256 * 256 = 65536 already take 32-bit ones.
	const Case cases[] = {
	    {257, 17, 4, 16, video::EIT_32BIT, 4},
	    {256, 17, 4, 15, video::EIT_32BIT, 4},
	    {255, 17, 4, 15, video::EIT_16BIT, 4},
	    {65, 9, 5, 8, video::EIT_16BIT, 3},
	};
	for (const Case& c : cases)
	{
		test::TerrainScene s;
		scene::CTerrainSceneNode* t = s.terrain(c.size, c.patchSize, c.maxLOD);
		ASSERT_NE(t, nullptr) << c.size;
		EXPECT_EQ(t->getGridSize(), c.size);
		EXPECT_EQ(t->getPatchCount(), c.patches) << c.size;
		EXPECT_EQ(t->getRenderBuffer()->getIndexType(), c.indexType) << c.size;
		EXPECT_EQ(t->getLODCount(), c.levels) << c.size;
		// Before any drawing the buffer holds every patch at full detail, two triangles or six
		// indices a quad: 16 * 16 patches of 16 * 16 quads make 393216.
		const u32 quads = static_cast<u32>(c.patchSize - 1);
		EXPECT_EQ(t->getRenderBuffer()->getIndexCount(),
		          static_cast<u32>(c.patches * c.patches) * quads * quads * 6);
	}
}

TEST(TerrainNode, HeightsComeFromTheImageTurnedAndInterpolated)
{
	test::TerrainScene s;
	// Grey = image column x: grid row r reads column size - 1 - r.
	scene::CTerrainSceneNode* t = s.terrain(33, 17, 4, [](int x, int) { return static_cast<u8>(x * 4); });
	ASSERT_NE(t, nullptr);
	// The grey weights are summed in float as they stand, so the expected heights carry the same
	// rounding instead of assuming exactly 1.
	const f32 grey = 0.3f + 0.59f + 0.11f;
	EXPECT_NEAR(t->getHeight(0, 5), 128.f * grey, 1e-3f);
	EXPECT_NEAR(t->getHeight(31, 5), 4.f * grey, 1e-3f);
	// Halfway between row 2 (column 30, grey 120) and row 3 (column 29, grey 116) the height is
	// 118, which is 128 - 10.
	EXPECT_NEAR(t->getHeight(2.5f, 3), (128.f - 10.f) * grey, 1e-3f);
	// A point off the grid on either side gives the marker -999999.9, not the height of the
	// nearest edge.
	EXPECT_EQ(t->getHeight(-0.5f, 3), -999999.9f);
	EXPECT_EQ(t->getHeight(3, 40), -999999.9f);
}

TEST(TerrainNode, LevelsOfDetailFollowTheCameraDistance)
{
	test::TerrainScene s;
	scene::CTerrainSceneNode* t = s.terrain(257);
	ASSERT_NE(t, nullptr);
	ASSERT_EQ(t->getLODDistanceThresholds().size(), 4u);
	// Thresholds are squared distances: 1156 is 34 squared and 7225 is 85 squared. A camera 40
	// away has 1600, past the first and so level 1; 100 away has 10000, past the last and so level
	// 3.
	EXPECT_EQ(t->getLODDistanceThresholds()[1], 1156.0);
	EXPECT_EQ(t->getLODDistanceThresholds()[3], 7225.0);

	const core::vector3df centre = t->getBoundingBox(0, 0).getCenter();
	scene::ICameraSceneNode* camera = s.smgr->addCameraSceneNode();
	// The far plane is pushed out so that clipping by distance cannot hide patches and turn their
	// level into -1.
	camera->setFarValue(100000.f);
	struct Case
	{
		f32 distance;
		s32 lod;
	};
	for (const Case& c : {Case{10, 0}, Case{40, 1}, Case{100, 3}})
	{
		camera->setPosition(centre + core::vector3df(0, c.distance, 0));
		// The target is slightly off the vertical, because a view straight down would be parallel
		// to an upright up vector and give no usable view matrix.
		camera->setTarget(centre + core::vector3df(0.01f, 0, 0.01f));
		camera->updateAbsolutePosition();
		// Levels are worked out while the scene is drawn, so they are read only after this call.
		s.smgr->drawAll();
		core::array<s32> lods;
		t->getCurrentLODOfPatches(lods);
		EXPECT_EQ(lods[0], c.lod) << c.distance;
	}
	// The index list holds what the visible patches at their levels need.
	core::array<s32> lods;
	// Hidden patches have level -1 and add nothing. A visible one at level n has 16 >> n quads a
	// side: 1536 indices at level 0, 24 at level 3.
	const s32 count = t->getCurrentLODOfPatches(lods);
	u32 expected = 0;
	for (s32 i = 0; i < count; ++i)
		if (lods[static_cast<u32>(i)] >= 0)
			expected += (16u >> lods[static_cast<u32>(i)]) * (16u >> lods[static_cast<u32>(i)]) * 6;
	EXPECT_EQ(t->getIndexCount(), expected);
}

// A 33 grid has 2 x 2 patches with levels 0 to 3. Each level halves the quads a side, so the
// counts go 16 * 16 * 6 = 1536, 8 * 8 * 6 = 384, 4 * 4 * 6 = 96. A patch or level out of range
// returns -1.
TEST(TerrainNode, PatchIndicesPerLevelAndTheirBadArguments)
{
	test::TerrainScene s;
	scene::CTerrainSceneNode* t = s.terrain(33);
	ASSERT_NE(t, nullptr);
	core::array<u32> indices;
	EXPECT_EQ(t->getIndicesForPatch(indices, 0, 0, 0), 1536);
	EXPECT_EQ(t->getIndicesForPatch(indices, 1, 1, 1), 384);
	EXPECT_EQ(t->getIndicesForPatch(indices, 1, 0, 2), 96);
	EXPECT_EQ(t->getIndicesForPatch(indices, -1, 0, 0), -1);
	EXPECT_EQ(t->getIndicesForPatch(indices, 0, 2, 0), -1);
	EXPECT_EQ(t->getIndicesForPatch(indices, 0, 0, 4), -1);
	t->setLODOfPatch(1, 1, -1);
	// Level -1 as an argument means the patch's current level; when the patch itself is hidden
	// there is none, and the result is -2 rather than -1.
	EXPECT_EQ(t->getIndicesForPatch(indices, 1, 1, -1), -2);

	// A coarser neighbour above snaps the first row onto its spacing.
	t->setLODOfPatch(0, 0, -1);
	t->setLODOfPatch(1, 0, 0);
	t->setLODOfPatch(0, 0, 2);
	t->setLODOfPatch(99, 0, 1); // ignored
	t->setLODOfPatch(0, 0, 9);  // ignored
	ASSERT_EQ(t->getIndicesForPatch(indices, 1, 0, -1), 1536);
	// Quad (1, 0) of patch (1, 0): corner i11 = column 1 of its first row, lowered to column 0.
	EXPECT_EQ(indices[6 + 1], 16u * 33u);
	// A patch out of range gets the box of the whole terrain.
	EXPECT_EQ(t->getBoundingBox(5, 5), t->getBoundingBox());
	EXPECT_FALSE(t->overrideLODDistance(7, 50.0));
}

// The side is the square root of the sample count, rounded down. 66049 bytes are 257 * 257 samples
// of 8 bits, 33024 of 16 bits (181 a side) or 16512 of 32 bits (128 a side).
TEST(TerrainNode, RawSamplesGiveTheSquareGridTheyFill)
{
	struct Case
	{
		s32 bits;
		s32 size;
	};
	for (const Case& c : {Case{8, 257}, Case{16, 181}, Case{32, 128}})
	{
		test::TerrainScene s;
		// With no file and the last argument true the manager still adds a node, empty until raw
		// data is loaded into it.
		auto* t = static_cast<scene::CTerrainSceneNode*>(s.smgr->addTerrainSceneNode(
		    static_cast<io::IReadFile*>(nullptr), nullptr, -1, core::vector3df(0, 0, 0),
		    core::vector3df(0, 0, 0), core::vector3df(1, 1, 1), video::SColor(0xFFFFFFFF), 4, 17, 0, true));
		std::string bytes(66049, '\0');
		bytes[0] = '\x01';
		bytes[1] = '\x02';
		auto* file = new test::MemoryReadFile("h.raw", bytes);
		EXPECT_TRUE(t->loadHeightMapRAW(file, c.bits)) << c.bits;
		file->drop();
		EXPECT_EQ(t->getGridSize(), c.size) << c.bits;
		// Unsigned little-endian: the first sample's height.
		const f32 first = c.bits == 8 ? 1.f : 513.f;
		// Bytes 01 02 read as 1 + 2 * 256 = 513 in both wider formats, since the next two bytes
		// are zero.
		EXPECT_EQ(t->getMesh()->getMeshBuffer(0)->getPosition(0).Y, first) << c.bits;
	}
}

TEST(TerrainNode, BadHeightDataFailsCleanly)
{
	test::TerrainScene s;
	EXPECT_EQ(s.terrain(1), nullptr);      // a grid needs two vertices a side
	EXPECT_EQ(s.terrain(33, 10), nullptr); // no such patch size
	EXPECT_EQ(s.terrain(33, 0), nullptr);
	// One empty node takes all the bad loads below in turn, so each failure must leave it fit for
	// the next.
	auto* t = static_cast<scene::CTerrainSceneNode*>(s.smgr->addTerrainSceneNode(
	    static_cast<io::IReadFile*>(nullptr), nullptr, -1, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
	    core::vector3df(1, 1, 1), video::SColor(0xFFFFFFFF), 4, 17, 0, true));
	ASSERT_NE(t, nullptr);
	struct Case
	{
		const char* what;
		std::string bytes;
		s32 bits;
	};
	const Case cases[] = {
	    {"samples under 8 bits", std::string(100, '\x05'), 4},
	    {"negative sample size", std::string(100, '\x05'), -16},
	    {"one sample", std::string(1, '\x05'), 8},
	    {"empty", std::string(), 16},
	    {"not an image", "BMnonsense", 0},
	};
	for (const Case& c : cases)
	{
		auto* file = new test::MemoryReadFile("bad", c.bytes);
		// Zero bits is this table's mark for the image loader; other values go to the raw loader.
		EXPECT_FALSE(c.bits ? t->loadHeightMapRAW(file, c.bits) : t->loadHeightMap(file)) << c.what;
		file->drop();
		EXPECT_EQ(t->getMesh()->getMeshBufferCount(), 0u) << c.what;
		// With no grid at all the height is 0, unlike the -999999.9 for a point outside a loaded
		// one.
		EXPECT_EQ(t->getHeight(0, 0), 0.f);
	}
	// A short file reports the error and keeps no grid.
	auto* shortFile = new test::MemoryReadFile("short", std::string(100, '\x05'), 2000);
	// The file claims 2000 bytes, enough for a 44 x 44 grid, but holds 100, so the failure shows
	// up only during reading.
	EXPECT_FALSE(t->loadHeightMapRAW(shortFile, 8));
	shortFile->drop();
	EXPECT_EQ(t->getMesh()->getMeshBufferCount(), 0u);
	// Drawing a terrain without a mesh buffer must do no harm.
	s.smgr->drawAll();
}

// Vertex and index change counters start at 1 and move separately, so marking one kind dirty
// leaves the other alone.
TEST(DynamicMeshBuffer, ConvertsIndexWidthAndVertexKindKeepingWhatFits)
{
	scene::CDynamicMeshBuffer b(video::EVT_TANGENTS, video::EIT_32BIT);
	EXPECT_EQ(b.getChangedID_Vertex(), 1u);
	b.setDirty(scene::EBT_VERTEX);
	EXPECT_EQ(b.getChangedID_Vertex(), 2u);
	EXPECT_EQ(b.getChangedID_Index(), 1u);
	b.getIndexBuffer().push_back(70000);
	b.getIndexBuffer().push_back(5);
	b.getIndexBuffer().setType(video::EIT_16BIT);
	// Narrowing keeps the low 16 bits: 70000 - 65536 = 4464.
	EXPECT_EQ(b.getIndexBuffer()[0], 4464u);
	EXPECT_EQ(b.getIndexBuffer()[1], 5u);
	EXPECT_EQ(b.getIndexType(), video::EIT_16BIT);

	video::S3DVertexTangents v;
	v.Pos.set(1, 2, 3);
	v.TCoords.set(0.25f, 0.5f);
	b.getVertexBuffer().push_back(v);
	b.getVertexBuffer().setType(video::EVT_STANDARD);
	b.getVertexBuffer().setType(video::EVT_COMPONENT_ARRAYS); // no list of that kind: ignored
	// The standard vertex is position 12, normal 12, colour 4 and texture coordinates 8 bytes. A
	// stride of 36 shows that the refused conversion left the list as it was.
	EXPECT_EQ(b.getVertexBuffer().stride(), 36u);
	EXPECT_EQ(b.getPosition(0), core::vector3df(1, 2, 3));
	EXPECT_EQ(b.getTCoords(0, 1), core::vector2df(0.25f, 0.5f));
	scene::CDynamicMeshBuffer empty(video::EVT_STANDARD, video::EIT_16BIT);
	// With no vertices the box collapses to the origin instead of keeping stale or inverted
	// corners.
	empty.recalculateBoundingBox();
	EXPECT_EQ(empty.getBoundingBox(), core::aabbox3df(0, 0, 0, 0, 0, 0));
}
