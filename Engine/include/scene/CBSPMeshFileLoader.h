#pragma once

// Loads Quake 3 ".bsp" levels and ".shader" scripts into level meshes.
#include "scene/IMeshLoader.h"

namespace zov::io
{
class IFileSystem;
} // namespace zov::io

namespace zov::scene
{
class ISceneManager;

class CBSPMeshFileLoader : public IMeshLoader
{
public:
	// Grabs the file system; the scene manager owns this loader, so it is not grabbed.
	CBSPMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs);
	~CBSPMeshFileLoader() override;

	// Claims names that contain ".bsp" or ".shader".
	bool isALoadableFileExtension(const c8* fileName) const override;
	// A level mesh; for a ".shader" name a mesh without geometry that holds the
	// script's shaders, even when the script is missing.
	IAnimatedMesh* createMesh(io::IReadFile* file) override;

private:
	io::IFileSystem* FileSystem;
	ISceneManager* SceneManager;
};
} // namespace zov::scene
