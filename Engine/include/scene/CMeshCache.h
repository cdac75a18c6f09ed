/*
 * Keeps name and mesh pairs in one array and finds them by position, by mesh pointer or by name. A
 * position is no lasting handle, since sorting or removal can shift entries.
 */
#pragma once

// The scene manager's mesh cache: meshes listed under lower-cased file
// names, in insertion order until the first lookup by name sorts them.
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/IMeshCache.h"

namespace zov::scene
{
class CMeshCache : public IMeshCache
{
public:
	CMeshCache() = default;
	// Drops every mesh.
	~CMeshCache() override;

	void addMesh(const c8* filename, IAnimatedMesh* mesh) override;
	void removeMesh(const IAnimatedMesh* mesh) override;
	void removeMesh(const IMesh* mesh) override;
	u32 getMeshCount() const override { return Meshes.size(); }
	s32 getMeshIndex(const IAnimatedMesh* mesh) const override;
	s32 getMeshIndex(const IMesh* mesh) const override;
	IAnimatedMesh* getMeshByIndex(u32 index) override;
	IAnimatedMesh* getMeshByFilename(const c8* filename) override;
	const c8* getMeshFilename(u32 index) const override;
	const c8* getMeshFilename(const IAnimatedMesh* mesh) const override;
	const c8* getMeshFilename(const IMesh* mesh) const override;
	bool setMeshFilename(u32 index, const c8* filename) override;
	bool setMeshFilename(const IAnimatedMesh* mesh, const c8* filename) override;
	bool setMeshFilename(const IMesh* mesh, const c8* filename) override;
	// Goes through the lookup by name, so even this yes-or-no question may sort the list and
	// outdate an index obtained earlier.
	bool isMeshLoaded(const c8* filename) override { return getMeshByFilename(filename) != nullptr; }
	void clear() override;
	void clearUnusedMeshes() override;

private:
	struct SMeshCacheEntry
	{
		// Order depends on the name alone; the mesh pointer plays no part.
		bool operator<(const SMeshCacheEntry& other) const { return FileName < other.FileName; }

		core::stringc FileName;
		IAnimatedMesh* Mesh = nullptr;
	};

	void sortEntries();

	core::array<SMeshCacheEntry> Meshes;
	// Starts true because an empty list is already in order.
	bool Sorted = true;
};
} // namespace zov::scene
