// Loading OpenArena's largest map: the engine's Quake 3 level mesh on the null
// driver beside assimp's Q3BSP importer, both reading one .pk3 that holds only
// that map (so neither decodes textures). Needs openarena-data.
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/CQ3LevelMesh.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <string>

namespace
{
const char* const SourcePak = "/usr/share/games/openarena/baseoa/pak6-patch085.pk3";
const char* const MapName = "maps/ctf_compromise.bsp";

// A .pk3 in the temporary folder holding only the map; empty when the data
// is not installed.
const std::string& mapPak()
{
	static const std::string path = []() -> std::string
	{
		if (!std::filesystem::exists(SourcePak))
			return {};
		int error = 0;
		zip_t* source = zip_open(SourcePak, ZIP_RDONLY, &error);
		if (!source)
			return {};
		const std::string target = (std::filesystem::temp_directory_path() / "zov-bsp-bench.pk3").string();
		zip_t* out = zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
		zip_source_t* entry =
		    out ? zip_source_zip(out, source, zip_name_locate(source, MapName, 0), 0, 0, -1) : nullptr;
		const bool ok =
		    entry && zip_file_add(out, MapName, entry, ZIP_FL_OVERWRITE) >= 0 && zip_close(out) == 0;
		zip_close(source);
		return ok ? target : std::string();
	}();
	return path;
}

void BM_ZovBspLoad(benchmark::State& state)
{
	if (mapPak().empty())
	{
		state.SkipWithError("openarena-data is not installed");
		return;
	}
	zov::io::CFileSystem* fs = new zov::io::CFileSystem();
	fs->addZipFileArchive(mapPak().c_str(), true, false);
	zov::video::IVideoDriver* driver =
	    zov::video::createNullDriver(fs, zov::core::dimension2d<zov::s32>(64, 64));
	zov::scene::ISceneManager* smgr = new zov::scene::CSceneManager(driver, fs, nullptr);
	zov::u32 buffers = 0;
	for (auto _ : state)
	{
		zov::scene::CQ3LevelMesh* level = new zov::scene::CQ3LevelMesh(fs, smgr);
		zov::io::IReadFile* file = fs->createAndOpenFile(MapName);
		if (!file || !level->loadFile(file))
			state.SkipWithError("the map did not load");
		buffers = level->getMesh(1) ? level->getMesh(1)->getMeshBufferCount() : 0;
		if (file)
			file->drop();
		level->drop();
	}
	state.counters["shader_buffers"] = buffers;
	smgr->drop();
	driver->drop();
	fs->drop();
}

void BM_AssimpBspLoad(benchmark::State& state)
{
	if (mapPak().empty())
	{
		state.SkipWithError("openarena-data is not installed");
		return;
	}
	zov::u32 meshes = 0;
	for (auto _ : state)
	{
		Assimp::Importer importer;
		const aiScene* scene = importer.ReadFile(mapPak(), 0);
		if (!scene)
			state.SkipWithError(importer.GetErrorString());
		else
			meshes = scene->mNumMeshes;
	}
	state.counters["meshes"] = meshes;
}
} // namespace

// One run each: a load takes long enough to time on its own.
BENCHMARK(BM_ZovBspLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssimpBspLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
