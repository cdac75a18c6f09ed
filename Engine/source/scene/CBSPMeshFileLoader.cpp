/*
 * Makes a CQ3LevelMesh from a Quake 3 level or a shader script. A .bsp name loads the level after
 * two common scripts; a .shader name gives a mesh on which just that script has been loaded.
 */
#include "scene/CBSPMeshFileLoader.h"

#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "scene/CQ3LevelMesh.h"

#include <cstring>

namespace zov::scene
{
CBSPMeshFileLoader::CBSPMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs)
    : FileSystem(fs), SceneManager(smgr)
{
	// Held until the destructor, which drops it under the same null test.
	if (FileSystem)
		FileSystem->grab();
}

CBSPMeshFileLoader::~CBSPMeshFileLoader()
{
	if (FileSystem)
		FileSystem->drop();
}

bool CBSPMeshFileLoader::isALoadableFileExtension(const c8* fileName) const
{
	return fileName && (std::strstr(fileName, ".bsp") || std::strstr(fileName, ".shader"));
}

IAnimatedMesh* CBSPMeshFileLoader::createMesh(io::IReadFile* file)
{
	if (!file)
		return nullptr;
	// The file's own name, not the lower-cased one the lookup matched.
	const c8* name = file->getFileName();
	if (!name)
		return nullptr;

	if (std::strstr(name, ".bsp"))
	{
		CQ3LevelMesh* level = new (EMH_DEFAULT) CQ3LevelMesh(FileSystem, SceneManager);
		level->getShader("scripts/models.shader", true);
		level->getShader("scripts/liquid.shader", true);
		if (level->loadFile(file))
			return level;
		// A level that fails to load is released; a name that also contains .shader is still tried
		// below.
		level->drop();
	}

	if (std::strstr(name, ".shader"))
	{
		CQ3LevelMesh* holder = new (EMH_DEFAULT) CQ3LevelMesh(FileSystem, SceneManager);
		holder->getShader(name, true);
		return holder;
	}
	return nullptr;
}
} // namespace zov::scene
