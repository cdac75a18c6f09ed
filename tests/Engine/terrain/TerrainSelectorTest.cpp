// The terrain triangle selector, and terrains written to and read from scene files.
#include "ScopedTempDir.h"
#include "TerrainFixtures.h"

#include "os/Randomizer.h"
#include "scene/CTerrainTriangleSelector.h"
#include "scene/ISceneCollisionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace zov;

namespace
{
// Values stay between 10 and 190, so the cast to u8 never wraps.
u8 hills(int x, int y)
{
	return static_cast<u8>(100 + 90 * std::sin(x * 0.3) * std::cos(y * 0.2));
}
} // namespace

// A 33 grid has four patches. Each holds 16 * 16 * 2 = 512 triangles at level 0 and 8 * 8 * 2 =
// 128 at level 1.
TEST(TerrainTriangleSelector, CopiesEachPatchAtTheChosenLevel)
{
	test::TerrainScene s;
	scene::CTerrainSceneNode* t = s.terrain(33);
	ASSERT_NE(t, nullptr);
	struct Case
	{
		s32 lod;
		s32 total;
	};
	for (const Case& c : {Case{0, 4 * 512}, Case{1, 4 * 128}})
	{
		scene::ITriangleSelector* sel = s.smgr->createTerrainTriangleSelector(t, c.lod);
		EXPECT_EQ(sel->getTriangleCount(), c.total) << c.lod;
		std::vector<core::triangle3df> out(static_cast<size_t>(c.total));
		s32 n = 0;
		// The limit of 600 cuts at patch borders: a second patch of 512 would not fit, while at
		// level 1 all four together make just 512.
		sel->getTriangles(out.data(), 600, n);
		EXPECT_EQ(n, 512) << c.lod; // whole patches only: one of 512, or four of 128
		sel->getTriangles(out.data(), 0, n);
		EXPECT_EQ(n, 0);
		// A box touching one patch box at a face takes that patch only.
		const core::aabbox3df patch = t->getBoundingBox(0, 0);
		// The box ends exactly at the patch's lowest corner, so the overlap test has to count
		// touching as a hit.
		sel->getTriangles(out.data(), c.total, n,
		                  core::aabbox3df(patch.MinEdge - core::vector3df(5, 0, 5), patch.MinEdge));
		EXPECT_EQ(n, c.total / 4) << c.lod;
		sel->drop();
	}
	// A null terrain still yields a selector, empty and owned by the caller like the others.
	scene::ITriangleSelector* none = s.smgr->createTerrainTriangleSelector(nullptr, 0);
	EXPECT_EQ(none->getTriangleCount(), 0);
	none->drop();
}

// Checks the ray query against brute force: each triangle that the ray really crosses must be
// among those returned. Extra triangles are allowed, since the query only narrows the choice.
TEST(TerrainTriangleSelector, NeverLeavesOutATriangleARayCrosses)
{
	test::TerrainScene s;
	scene::CTerrainSceneNode* t = s.terrain(65, 17, 4, hills);
	ASSERT_NE(t, nullptr);
	// Scaled before the selector is made, so the triangles are taken at this size. The 64 quads a
	// side then span 128 units, the range of the rays, and heights run from 5 to 95.
	t->setScale(core::vector3df(2, 0.5f, 2));
	scene::ITriangleSelector* sel = s.smgr->createTerrainTriangleSelector(t, 0);
	std::vector<core::triangle3df> all(static_cast<size_t>(sel->getTriangleCount()));
	std::vector<core::triangle3df> got(all.size());
	s32 n = 0;
	sel->getTriangles(all.data(), static_cast<s32>(all.size()), n);
	// A fixed seed gives the same 300 rays each run, so a reported ray number can be found again.
	os::Randomizer::reset(31);
	const auto coord = [](f32 range)
	{ return static_cast<f32>(os::Randomizer::rand() % 10000) / 10000.f * range; };
	for (int r = 0; r < 300; ++r)
	{
		// Rays start above the highest point and end below the lowest, so they pass through the
		// full height of the terrain.
		const core::line3df ray(core::vector3df(coord(128), 200, coord(128)),
		                        core::vector3df(coord(128), -10, coord(128)));
		s32 count = 0;
		sel->getTriangles(got.data(), static_cast<s32>(got.size()), count, ray);
		int crossed = 0;
		for (const core::triangle3df& tri : all)
		{
			core::vector3df p;
			if (!tri.getIntersectionWithLimitedLine(ray, p))
				continue;
			++crossed;
			ASSERT_NE(std::find(got.begin(), got.begin() + count, tri), got.begin() + count) << "ray " << r;
		}
		core::vector3df hit;
		core::triangle3df tri;
		// The collision manager works through the same selector and must report a hit exactly when
		// brute force found one.
		EXPECT_EQ(s.smgr->getSceneCollisionManager()->getCollisionPoint(ray, sel, hit, tri), crossed > 0);
	}
	sel->drop();
}

// The scene file stores the path of the height image, not its samples, so the temporary directory
// has to outlive both scenes.
TEST(TerrainNode, RoundTripsThroughASceneFile)
{
	test::ScopedTempDir dir;
	const std::string height = dir.write("hills.bmp", test::greyBmp(33, 33, hills)).string();
	const std::string scenePath = (dir.path() / "terrain.zscene").string();
	{
		// The first scene is gone before loading, so what is found later can come only from the
		// file.
		test::TerrainScene s;
		scene::ISceneNode* node = s.smgr->addTerrainSceneNode(height.c_str());
		ASSERT_NE(node, nullptr);
		auto* t = static_cast<scene::CTerrainSceneNode*>(node);
		t->scaleTexture(4.f, 2.f);
		t->setName("ground");
		ASSERT_TRUE(s.smgr->saveScene(scenePath.c_str()));
	}
	test::TerrainScene s;
	ASSERT_TRUE(s.smgr->loadScene(scenePath.c_str()));
	auto* t = static_cast<scene::CTerrainSceneNode*>(s.smgr->getSceneNodeFromType(scene::ESNT_TERRAIN));
	ASSERT_NE(t, nullptr);
	EXPECT_STREQ(t->getName(), "ground");
	EXPECT_EQ(t->getGridSize(), 33);
	io::IAttributes* a = s.fs->createEmptyAttributes();
	t->serializeAttributes(a);
	EXPECT_EQ(a->getAttributeAsString("Heightmap"), core::stringc(height.c_str()));
	EXPECT_EQ(a->getAttributeAsFloat("TextureScale1"), 4.f);
	EXPECT_EQ(a->getAttributeAsFloat("TextureScale2"), 2.f);
	a->drop();
	// Vertex 32 ends the first row of 33. Its value of 4 shows that the saved scale was applied to
	// the vertices, not just kept as an attribute.
	EXPECT_FLOAT_EQ(t->getRenderBuffer()->getTCoords(32).Y, 4.f); // last column at scale 4

	scene::ISceneNode* copy = t->clone();
	ASSERT_NE(copy, nullptr);
	EXPECT_EQ(static_cast<scene::CTerrainSceneNode*>(copy)->getGridSize(), 33);
	copy->drop();
}
