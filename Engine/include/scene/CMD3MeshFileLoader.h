#pragma once

// Loads ".md3" models by handing the file to a new MD3 mesh.
#include "scene/IMeshLoader.h"

namespace zov::scene
{
class CMD3MeshFileLoader : public IMeshLoader
{
public:
	// Claims any name that contains ".md3".
	bool isALoadableFileExtension(const c8* fileName) const override;
	// The mesh with one reference, or null when the model is refused.
	IAnimatedMesh* createMesh(io::IReadFile* file) override;
};
} // namespace zov::scene
