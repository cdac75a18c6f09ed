// Reading a grid of about a million triangles from a Wavefront OBJ file:
// the engine's loader on the null driver beside assimp's importer
// (triangulating and joining identical vertices), one run each.
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/COBJMeshFileLoader.h"
#include "scene/CSceneManager.h"
#include "video/CNullDriver.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
constexpr int GridSide = 708; // 708 x 708 quads: 1 002 528 triangles

// Writes the grid once (a gently waved height field with normals and
// texture coordinates) and, when the assimp tool is installed, lets it
// re-export the file so both readers see an exporter's OBJ.
const std::string& gridFile()
{
	static const std::string path = []
	{
		const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zov_obj_bench";
		std::filesystem::create_directories(folder);
		const std::string source = (folder / "grid.obj").string();
		std::ofstream out(source);
		for (int z = 0; z <= GridSide; ++z)
			for (int x = 0; x <= GridSide; ++x)
			{
				char line[160];
				std::snprintf(line, sizeof line, "v %d %.4f %d\nvt %.5f %.5f\n", x,
				              0.25 * ((x * 7 + z * 3) % 11), z, static_cast<double>(x) / GridSide,
				              static_cast<double>(z) / GridSide);
				out << line;
			}
		out << "vn 0 1 0\n";
		for (int z = 0; z < GridSide; ++z)
			for (int x = 0; x < GridSide; ++x)
			{
				const int a = z * (GridSide + 1) + x + 1;
				const int b = a + 1;
				const int c = a + GridSide + 1;
				const int d = c + 1;
				out << "f " << a << '/' << a << "/1 " << b << '/' << b << "/1 " << d << '/' << d << "/1 " << c
				    << '/' << c << "/1\n";
			}
		out.close();
		const std::string exported = (folder / "grid_export.obj").string();
		const std::string command = "assimp export '" + source + "' '" + exported + "' -fobj >/dev/null 2>&1";
		return std::system(command.c_str()) == 0 && std::filesystem::exists(exported) ? exported : source;
	}();
	return path;
}

void BM_ZovObjLoad(benchmark::State& state)
{
	zov::io::CFileSystem* fs = new zov::io::CFileSystem();
	zov::video::IVideoDriver* driver =
	    zov::video::createNullDriver(fs, zov::core::dimension2d<zov::s32>(64, 64));
	zov::scene::CSceneManager* smgr = new zov::scene::CSceneManager(driver, fs, nullptr);
	zov::scene::COBJMeshFileLoader loader(smgr, fs);
	const std::string& path = gridFile();
	zov::u32 triangles = 0;
	for (auto _ : state)
	{
		zov::io::IReadFile* file = fs->createAndOpenFile(path.c_str());
		zov::scene::IAnimatedMesh* mesh = loader.createMesh(file);
		file->drop();
		triangles = 0;
		if (mesh)
		{
			for (zov::u32 i = 0; i < mesh->getMeshBufferCount(); ++i)
				triangles += mesh->getMeshBuffer(i)->getIndexCount() / 3;
			mesh->drop();
		}
	}
	state.counters["triangles"] = triangles;
	smgr->drop();
	driver->drop();
	fs->drop();
}
BENCHMARK(BM_ZovObjLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AssimpObjLoad(benchmark::State& state)
{
	const std::string& path = gridFile();
	unsigned triangles = 0;
	for (auto _ : state)
	{
		Assimp::Importer importer;
		const aiScene* scene =
		    importer.ReadFile(path, aiProcess_Triangulate | aiProcess_JoinIdenticalVertices);
		triangles = 0;
		if (scene)
			for (unsigned i = 0; i < scene->mNumMeshes; ++i)
				triangles += scene->mMeshes[i]->mNumFaces;
	}
	state.counters["triangles"] = triangles;
}
BENCHMARK(BM_AssimpObjLoad)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
