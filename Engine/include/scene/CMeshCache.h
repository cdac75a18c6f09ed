#pragma once

// The scene manager's mesh cache: meshes filed under the name they were asked
// for, in the order they were added. Names compare exactly.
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
	IAnimatedMesh* getMeshByFilename(const c8* filename) override;
	const c8* getMeshFilename(const IAnimatedMesh* mesh) const override;
	bool isMeshLoaded(const c8* filename) override { return getMeshByFilename(filename) != nullptr; }

private:
	struct MeshEntry
	{
		core::stringc Name;
		IAnimatedMesh* Mesh = nullptr;
	};

	core::array<MeshEntry> Meshes;
};
} // namespace zov::scene
