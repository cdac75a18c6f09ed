#pragma once

// Meshes kept under the name of the file they came from, so every file is
// loaded once. The cache holds one reference on each mesh it lists.
#include "IReferenceCounted.h"

namespace zov::scene
{
class IAnimatedMesh;
class IMesh;

class IMeshCache : public virtual IReferenceCounted
{
public:
	~IMeshCache() override = default;

	// Grabs the mesh and lists it under the name in small letters; a null
	// mesh is ignored.
	virtual void addMesh(const c8* filename, IAnimatedMesh* mesh) = 0;
	// Removes the first entry of that mesh (or whose frame 0 is that mesh).
	virtual void removeMesh(const IAnimatedMesh* mesh) = 0;
	virtual void removeMesh(const IMesh* mesh) = 0;
	virtual u32 getMeshCount() const = 0;
	// −1 when not listed.
	virtual s32 getMeshIndex(const IAnimatedMesh* mesh) const = 0;
	virtual s32 getMeshIndex(const IMesh* mesh) const = 0;
	virtual IAnimatedMesh* getMeshByIndex(u32 index) = 0;
	// Any mixture of capitals finds a name added with capitals; null when
	// no mesh has that name.
	virtual IAnimatedMesh* getMeshByFilename(const c8* filename) = 0;
	virtual const c8* getMeshFilename(u32 index) const = 0;
	virtual const c8* getMeshFilename(const IAnimatedMesh* mesh) const = 0;
	// The name of the first mesh whose frame 0 is the given static mesh, or null.
	virtual const c8* getMeshFilename(const IMesh* mesh) const = 0;
	// The new name is kept as given (not lowered).
	virtual bool setMeshFilename(u32 index, const c8* filename) = 0;
	virtual bool setMeshFilename(const IAnimatedMesh* mesh, const c8* filename) = 0;
	virtual bool setMeshFilename(const IMesh* mesh, const c8* filename) = 0;
	virtual bool isMeshLoaded(const c8* filename) = 0;
	virtual void clear() = 0;
	// Drops every mesh that only the cache holds.
	virtual void clearUnusedMeshes() = 0;
};
} // namespace zov::scene
