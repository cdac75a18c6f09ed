// Ray queries against OpenArena's largest map: the octree triangle selector
// beside the mesh selector that hands every triangle to every ray. The level
// keeps only textured surfaces, so it loads on the headless GL ES context.
// Needs openarena-data.
#include "HeadlessGLContext.h"
#include "zov.h"

#include "os/Randomizer.h"
#include "scene/CQ3LevelMesh.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace
{
using namespace zov;

const char* const Folder = "/usr/share/games/openarena/baseoa";
const char* const MapName = "maps/ctf_compromise.bsp";

// The loaded level, its geometry as one mesh and 1,000 seeded sight lines in it.
struct Level
{
	test::HeadlessGLContext context{64, 64};
	ZovDevice* device = nullptr;
	scene::CQ3LevelMesh* level = nullptr;
	scene::SMesh world;
	scene::ISceneNode* node = nullptr;
	std::vector<core::line3df> rays;

	Level()
	{
		if (!context.valid() || !std::filesystem::exists(std::filesystem::path(Folder) / "pak6-patch085.pk3"))
			return;
		SZovCreationParameters p;
		p.DriverKind = video::EDK_OGLES1;
		p.WindowSize = core::dimension2d<s32>(64, 64);
		device = createDeviceEx(p);
		io::IFileSystem* fs = device->getFileSystem();
		for (const char* pak : {"pak0.pk3", "pak4-textures.pk3", "pak6-patch085.pk3"})
			fs->addZipFileArchive((std::filesystem::path(Folder) / pak).string().c_str(), true, false);
		level = new scene::CQ3LevelMesh(fs, device->getSceneManager());
		io::IReadFile* file = fs->createAndOpenFile(MapName);
		if (!file || !level->loadFile(file))
		{
			if (file)
				file->drop();
			return;
		}
		file->drop();
		for (s32 part : {0, 1})
			if (scene::IMesh* m = level->getMesh(part))
				for (u32 b = 0; b < m->getMeshBufferCount(); ++b)
					world.addMeshBuffer(m->getMeshBuffer(b));
		world.recalculateBoundingBox();
		node = device->getSceneManager()->addEmptySceneNode();
		os::Randomizer::reset(2024);
		const core::aabbox3df box = world.getBoundingBox();
		const auto unit = [] { return static_cast<f32>(os::Randomizer::rand() % 100000) / 100000.f; };
		const auto point = [&]
		{
			const core::vector3df e = box.getExtent();
			return box.MinEdge + core::vector3df(unit() * e.X, unit() * e.Y, unit() * e.Z);
		};
		// Sight lines: from a point in the level, a tenth of its diagonal in a random direction.
		const f32 length = box.getExtent().getLength() * 0.1f;
		for (int i = 0; i < 1000; ++i)
		{
			const core::vector3df start = point();
			core::vector3df direction(unit() - 0.5f, unit() - 0.5f, unit() - 0.5f);
			direction.normalize();
			rays.push_back(core::line3df(start, start + direction * length));
		}
	}
	~Level()
	{
		// The buffers' textures must go while their driver is still there.
		for (u32 b = 0; b < world.MeshBuffers.size(); ++b)
			world.MeshBuffers[b]->drop();
		world.MeshBuffers.clear();
		if (level)
			level->drop();
		if (device)
			device->drop();
	}
	bool ready() const { return !rays.empty(); }
};

Level& levelData()
{
	static Level data;
	return data;
}

void runRays(benchmark::State& state, bool octree)
{
	Level& l = levelData();
	if (!l.ready())
	{
		state.SkipWithError("openarena-data is not installed");
		return;
	}
	scene::ISceneManager* smgr = l.device->getSceneManager();
	scene::ITriangleSelector* selector =
	    octree ? smgr->createOctTreeTriangleSelector(&l.world, l.node, static_cast<s32>(state.range(0)))
	           : smgr->createTriangleSelector(&l.world, l.node);
	scene::ISceneCollisionManager* cm = smgr->getSceneCollisionManager();
	s64 hits = 0;
	for (auto _ : state)
	{
		for (const core::line3df& ray : l.rays)
		{
			core::vector3df point;
			core::triangle3df triangle;
			hits += cm->getCollisionPoint(ray, selector, point, triangle);
		}
	}
	benchmark::DoNotOptimize(hits);
	// Seconds per ray (shown with its SI prefix, "m" for milliseconds).
	state.counters["s/ray"] =
	    benchmark::Counter(static_cast<double>(l.rays.size()),
	                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	state.counters["triangles"] = selector->getTriangleCount();
	selector->drop();
}

void BM_RayOctreeSelector(benchmark::State& state)
{
	runRays(state, true);
}

void BM_RayMeshSelector(benchmark::State& state)
{
	runRays(state, false);
}
} // namespace

BENCHMARK(BM_RayOctreeSelector)->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RayMeshSelector)->Unit(benchmark::kMillisecond);
