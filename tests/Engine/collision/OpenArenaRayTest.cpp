// Seeded rays through a real Quake 3 level (OpenArena's data, when installed):
// the octree selector answers what brute force over every triangle answers.
#include "CollisionFixtures.h"
#include "HeadlessGLContext.h"

#include "os/Randomizer.h"
#include "scene/CQ3LevelMesh.h"
#include "scene/IMetaTriangleSelector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace zov;

namespace
{
// Returns false when the map archive is absent or one of the three fails to open. The caller skips
// the test in both cases, so a missing level is not a failure.
bool mountOpenArena(io::IFileSystem* fs)
{
	const std::filesystem::path folder = "/usr/share/games/openarena/baseoa";
	if (!std::filesystem::exists(folder / "pak1-maps.pk3"))
		return false;
	for (const char* pak : {"pak0.pk3", "pak1-maps.pk3", "pak4-textures.pk3"})
		if (!fs->addZipFileArchive((folder / pak).string().c_str(), true, false))
			return false;
	return true;
}

// Yields steps of 0.00001 below 1. The generator is reset to a fixed seed before the rays are
// drawn, so a failing ray number can be found again.
f32 unit()
{
	return static_cast<f32>(os::Randomizer::rand() % 100000) / 100000.f;
}

core::vector3df pointIn(const core::aabbox3df& b)
{
	const core::vector3df e = b.getExtent();
	return b.MinEdge + core::vector3df(unit() * e.X, unit() * e.Y, unit() * e.Z);
}

// Tests the segment between the two ends, not the endless line through them. The point itself is
// not needed.
bool segmentHits(const core::triangle3df& t, const core::line3df& ray)
{
	core::vector3df p;
	return t.getIntersectionWithLimitedLine(ray, p);
}

bool contains(const std::vector<core::triangle3df>& set, const core::triangle3df& t)
{
	return std::find(set.begin(), set.end(), t) != set.end();
}
} // namespace

TEST(OpenArenaRays, OctTreeSelectorMatchesBruteForceOnAThousandRays)
{
	// The level keeps only textured surfaces, so it needs a driver that makes textures.
	test::HeadlessGLContext context(64, 64);
	// The device below uses an OpenGL ES driver, so a working context has to exist before it is
	// created.
	ASSERT_TRUE(context.valid()) << context.error();
	SZovCreationParameters params;
	params.DriverKind = video::EDK_OGLES1;
	params.WindowSize = core::dimension2d<s32>(64, 64);
	ZovDevice* device = createDeviceEx(params);
	ASSERT_NE(device, nullptr);
	struct
	{
		io::IFileSystem* fs;
		scene::ISceneManager* smgr;
	} s{device->getFileSystem(), device->getSceneManager()};
	if (!mountOpenArena(s.fs))
	{
		// The skip macro returns from the test, so the device must be released first.
		device->drop();
		GTEST_SKIP() << "openarena-data is not installed (install it with scripts/test.sh)";
	}
	scene::CQ3LevelMesh* level = new scene::CQ3LevelMesh(s.fs, s.smgr);
	io::IReadFile* file = s.fs->createAndOpenFile("maps/q3dm6ish.bsp");
	ASSERT_NE(file, nullptr);
	ASSERT_TRUE(level->loadFile(file));
	file->drop();
	// The level's plain geometry and its shader-driven surfaces together.
	scene::SMesh world;
	for (s32 part : {0, 1})
		if (scene::IMesh* m = level->getMesh(part))
			for (u32 b = 0; b < m->getMeshBufferCount(); ++b)
				world.addMeshBuffer(m->getMeshBuffer(b));
	// The box must cover the buffers just added, because the ray ends are drawn from it.
	world.recalculateBoundingBox();
	scene::IMesh* mesh = &world;
	scene::ISceneNode* node = s.smgr->addEmptySceneNode();
	// Both selectors are built from the same mesh and node, so a difference in their answers comes
	// from the tree.
	scene::ITriangleSelector* brute = s.smgr->createTriangleSelector(mesh, node);
	scene::ITriangleSelector* octree = s.smgr->createOctTreeTriangleSelector(mesh, node, 64);
	scene::IMetaTriangleSelector* meta = s.smgr->createMetaTriangleSelector();
	meta->addTriangleSelector(octree);
	ASSERT_GT(mesh->getMeshBufferCount(), 0u);
	ASSERT_GT(brute->getTriangleCount(), 1000);

	// Sized by the full triangle count, so neither this list nor the results of later queries are
	// cut short.
	std::vector<core::triangle3df> all(static_cast<size_t>(brute->getTriangleCount()));
	s32 n = 0;
	brute->getTriangles(all.data(), static_cast<s32>(all.size()), n);
	std::vector<core::triangle3df> found(all.size());
	scene::ISceneCollisionManager* cm = s.smgr->getSceneCollisionManager();
	os::Randomizer::reset(1234);
	const core::aabbox3df box = mesh->getBoundingBox();
	int hits = 0;
	for (int r = 0; r < 1000; ++r)
	{
		const core::line3df ray(pointIn(box), pointIn(box));
		core::vector3df pBrute, pTree;
		core::triangle3df tBrute, tTree;
		const bool hitBrute = cm->getCollisionPoint(ray, brute, pBrute, tBrute);
		const bool hitTree = cm->getCollisionPoint(ray, octree, pTree, tTree);
		ASSERT_EQ(hitBrute, hitTree) << "ray " << r;
		if (hitBrute)
		{
			++hits;
			// Compares distances, not triangles: where two triangles share an edge or overlap,
			// either may be reported for the same hit.
			EXPECT_NEAR(pBrute.getDistanceFrom(ray.start), pTree.getDistanceFrom(ray.start), 1e-4f)
			    << "ray " << r;
		}

		// Every triangle the segment crosses comes back from the line, box and meta queries.
		std::vector<core::triangle3df> crossed;
		for (const core::triangle3df& t : all)
			if (segmentHits(t, ray))
				crossed.push_back(t);
		// Starts as a single point and grows to take in the other end, giving the smallest upright
		// box round the segment.
		core::aabbox3df rayBox(ray.start);
		rayBox.addInternalPoint(ray.end);
		for (int form = 0; form < 3; ++form)
		{
			s32 count = 0;
			if (form == 0)
				octree->getTriangles(found.data(), static_cast<s32>(found.size()), count, ray);
			else if (form == 1)
				octree->getTriangles(found.data(), static_cast<s32>(found.size()), count, rayBox);
			else
				meta->getTriangles(found.data(), static_cast<s32>(found.size()), count, ray);
			// The buffer is reused, so only the first count entries belong to this query. Later
			// ones may be left from an earlier one.
			const std::vector<core::triangle3df> got(found.begin(), found.begin() + count);
			// One direction only: a query may return extra triangles near the ray, but it must not
			// lose one that the segment crosses.
			for (const core::triangle3df& t : crossed)
				ASSERT_TRUE(contains(got, t)) << "ray " << r << " query form " << form;
		}
	}
	// Guards against a pass in which both selectors agree merely because nearly every ray missed.
	EXPECT_GT(hits, 100);
	meta->drop();
	octree->drop();
	brute->drop();
	// The buffers' textures must go while their driver is still there.
	for (u32 b = 0; b < world.MeshBuffers.size(); ++b)
		world.MeshBuffers[b]->drop();
	// The references were given back by hand above. Emptying the list keeps world's destructor,
	// which runs after the device is gone, from dropping them again.
	world.MeshBuffers.clear();
	level->drop();
	device->drop();
}
