// One frame of every shaded face of OpenArena's largest map: each face buffer
// is a Quake 3 shader node, animated and drawn through the OpenGL ES driver on
// llvmpipe from above the level's centre. The reported time is ms per frame
// (goal: 16.7). With culling off every face is drawn; with it on, those in view.
// Needs openarena-data.
#include "HeadlessGLContext.h"
#include "zov.h"

#include "scene/CQ3LevelMesh.h"
#include "scene/CQuake3ShaderSceneNode.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{
const char* const DataFolder = "/usr/share/games/openarena/baseoa";
const char* const MapName = "maps/ctf_compromise.bsp";

void BM_ShadedFacesFrame(benchmark::State& state)
{
	const std::filesystem::path folder = DataFolder;
	if (!std::filesystem::exists(folder / "pak6-patch085.pk3"))
	{
		state.SkipWithError("openarena-data is not installed");
		return;
	}
	zov::test::HeadlessGLContext context(640, 480);
	if (!context.valid())
	{
		state.SkipWithError("no headless GL ES context");
		return;
	}
	zov::SZovCreationParameters p;
	p.DriverKind = zov::video::EDK_OGLES1;
	p.WindowSize = zov::core::dimension2d<zov::s32>(640, 480);
	zov::ZovDevice* device = zov::createDeviceEx(p);
	zov::io::IFileSystem* fs = device->getFileSystem();
	for (const auto& entry : std::filesystem::directory_iterator(folder))
		if (entry.path().extension() == ".pk3")
			fs->addZipFileArchive(entry.path().string().c_str(), true, false);
	zov::scene::ISceneManager* smgr = device->getSceneManager();
	zov::video::IVideoDriver* driver = device->getVideoDriver();

	auto* level = new zov::scene::CQ3LevelMesh(fs, smgr);
	zov::io::IReadFile* file = fs->createAndOpenFile(MapName);
	if (!file || !level->loadFile(file))
	{
		if (file)
			file->drop();
		level->drop();
		device->drop();
		state.SkipWithError("map did not load");
		return;
	}
	file->drop();

	zov::scene::IMesh* shaded = level->getMesh(1);
	zov::u32 nodes = 0;
	for (zov::u32 i = 0; i < shaded->getMeshBufferCount(); ++i)
	{
		zov::scene::IMeshBuffer* buffer = shaded->getMeshBuffer(i);
		const zov::s32 id = static_cast<zov::s32>(buffer->getMaterial().getParam2());
		if (id >= 0 && smgr->addQuake3SceneNode(buffer, level->getShader(static_cast<zov::u32>(id))))
			++nodes;
	}

	// Above the level's centre, looking across it.
	const zov::core::aabbox3df box = level->getMesh(0)->getBoundingBox();
	smgr->addCameraSceneNode(nullptr, box.getCenter() + zov::core::vector3df(0, box.getExtent().Y * 0.25f, 0),
	                         box.MaxEdge);

	if (state.range(0) == 0)
		smgr->disableCulling();

	zov::u32 timeMs = 0;
	for (auto _ : state)
	{
		timeMs += 16;
		smgr->getRootSceneNode()->OnAnimate(timeMs);
		driver->beginScene();
		driver->clearBuffers(zov::video::ECBF_ALL);
		smgr->drawAll();
		driver->endScene();
		benchmark::DoNotOptimize(context.pixel(320, 240));
	}
	state.counters["nodes"] = nodes;
	state.counters["registered"] = smgr->getParameters()->getAttributeAsInt("calls");
	state.counters["culled"] = smgr->getParameters()->getAttributeAsInt("culled");

	smgr->getRootSceneNode()->removeAll();
	level->drop();
	device->drop();
}
BENCHMARK(BM_ShadedFacesFrame)
    ->ArgName("culling")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
