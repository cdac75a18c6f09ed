#pragma once

// Loader of ".md2" key-frame models into CAnimatedMeshMD2.
#include "scene/IMeshLoader.h"

namespace zov::scene
{
class CMD2MeshFileLoader : public IMeshLoader
{
public:
	CMD2MeshFileLoader() = default;

	bool isALoadableFileExtension(const c8* fileName) const override;
	IAnimatedMesh* createMesh(io::IReadFile* file) override;
};
} // namespace zov::scene
