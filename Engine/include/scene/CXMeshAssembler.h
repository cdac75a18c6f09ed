#pragma once

// Turns the meshes read from a ".x" file into buffers of a skinned mesh: one
// buffer per material, vertices shared between materials copied into each,
// and skin weights pointed at the vertices' places in their buffers.
#include "core/zovArray.h"
#include "video/S3DVertex.h"
#include "video/SMaterial.h"

namespace zov::scene
{
class CSkinnedMesh;
struct SSkinMeshBuffer;

// One "Mesh" object as read, before it is split into buffers.
struct SXMesh
{
	core::array<u32> FaceIndexCounts;
	core::array<SSkinMeshBuffer*> BufferList;
	core::array<video::S3DVertex> VertexList;
	core::array<u32> TriangleIndices;
	core::array<u32> TriangleMaterials;
	core::array<video::SMaterial> MaterialList;
	s32 OwnerJoint = -1;
	bool SkinWeightsGiven = false;
	bool VertexColorsGiven = false;
	core::array<u32> WeightJoints;
	core::array<u32> WeightSlots;
};

class CXMeshAssembler
{
public:
	// The most vertices a mesh or a buffer may have: 16-bit indices reach them.
	static constexpr u32 MAX_VERTICES = 65535;

	// Not grabbed: the loader owns the mesh while it assembles.
	explicit CXMeshAssembler(CSkinnedMesh* target) : Target(target) {}

	// Adds `mesh`'s buffers to the target; false when a buffer would need
	// more vertices than 16-bit indices reach.
	bool assemble(SXMesh& mesh);

private:
	CSkinnedMesh* Target;
};
} // namespace zov::scene
