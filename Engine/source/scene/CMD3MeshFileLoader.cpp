/*
 * Accepts file names containing ".md3" and loads the file into a new animated mesh, giving null
 * for a missing file or a failed load.
 */
#include "scene/CMD3MeshFileLoader.h"

#include "scene/CAnimatedMeshMD3.h"

#include <cstring>

namespace zov::scene
{
bool CMD3MeshFileLoader::isALoadableFileExtension(const c8* fileName) const
{
	return fileName && std::strstr(fileName, ".md3") != nullptr;
}

IAnimatedMesh* CMD3MeshFileLoader::createMesh(io::IReadFile* file)
{
	if (!file)
		return nullptr;
	CAnimatedMeshMD3* mesh = new (EMH_DEFAULT) CAnimatedMeshMD3();
	if (mesh->loadModelFile(0, file))
		return mesh;
	mesh->drop();
	return nullptr;
}
} // namespace zov::scene
