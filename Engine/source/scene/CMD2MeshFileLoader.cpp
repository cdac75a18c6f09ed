/*
 * Accepts file names containing ".md2" and loads such a file into a new animated mesh, dropping
 * that mesh again when loading fails.
 */
#include "scene/CMD2MeshFileLoader.h"

#include "core/zovString.h"
#include "scene/CAnimatedMeshMD2.h"

namespace zov::scene
{
bool CMD2MeshFileLoader::isALoadableFileExtension(const c8* fileName) const
{
	return fileName && core::stringc(fileName).find(".md2") >= 0;
}

IAnimatedMesh* CMD2MeshFileLoader::createMesh(io::IReadFile* file)
{
	CAnimatedMeshMD2* mesh = new CAnimatedMeshMD2();
	if (mesh->loadFile(file))
		return mesh;
	mesh->drop();
	return nullptr;
}
} // namespace zov::scene
