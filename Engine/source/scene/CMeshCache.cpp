#include "scene/CMeshCache.h"

#include "scene/IAnimatedMesh.h"

namespace zov::scene
{
CMeshCache::~CMeshCache()
{
	for (u32 i = 0; i < Meshes.size(); ++i)
		Meshes[i].Mesh->drop();
}

void CMeshCache::addMesh(const c8* filename, IAnimatedMesh* mesh)
{
	if (!filename || !mesh)
		return;
	mesh->grab();
	MeshEntry entry;
	entry.Name = filename;
	entry.Mesh = mesh;
	Meshes.push_back(entry);
}

IAnimatedMesh* CMeshCache::getMeshByFilename(const c8* filename)
{
	if (!filename)
		return nullptr;
	for (u32 i = 0; i < Meshes.size(); ++i)
		if (Meshes[i].Name == filename)
			return Meshes[i].Mesh;
	return nullptr;
}

const c8* CMeshCache::getMeshFilename(const IAnimatedMesh* mesh) const
{
	for (u32 i = 0; i < Meshes.size(); ++i)
		if (Meshes[i].Mesh == mesh)
			return Meshes[i].Name.c_str();
	return nullptr;
}
} // namespace zov::scene
