#pragma once

// Meshes kept by name, so every file is loaded once. The cache holds one
// reference on each mesh.
#include "IReferenceCounted.h"

namespace zov::scene
{
class IAnimatedMesh;

class IMeshCache : public virtual IReferenceCounted
{
public:
	~IMeshCache() override = default;

	// Grabs the mesh and files it under the name.
	virtual void addMesh(const c8* filename, IAnimatedMesh* mesh) = 0;
	// Null when no mesh has that name.
	virtual IAnimatedMesh* getMeshByFilename(const c8* filename) = 0;
	// The name a mesh is filed under, or null.
	virtual const c8* getMeshFilename(const IAnimatedMesh* mesh) const = 0;
	virtual bool isMeshLoaded(const c8* filename) = 0;
};
} // namespace zov::scene
