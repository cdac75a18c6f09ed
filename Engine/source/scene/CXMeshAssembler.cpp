/*
 * Turns one parsed mesh into render buffers of Target, one buffer per material. assemble() first
 * creates the buffers, then assigns each vertex used by a valid triangle to one material, copying
 * vertices that two materials share, and finally fills the vertex and index lists and rewrites the
 * joints' weights from file vertex numbers to buffer and place. Later steps rely on per-vertex
 * tables built by earlier ones, so the order matters. It returns false when a buffer would need
 * more than MAX_VERTICES; by then the new buffers are already in Target, so the caller has to
 * discard the whole skinned mesh.
 */
#include "scene/CXMeshAssembler.h"

#include "os/Printer.h"
#include "scene/CSkinnedMesh.h"
#include "scene/SSkinMeshBuffer.h"

#include <vector>

namespace zov::scene
{
bool CXMeshAssembler::assemble(SXMesh& mesh)
{
	// At least one material must exist, because triangles with a bad material number fall back to
	// number 0, which also indexes BufferList.
	if (mesh.MaterialList.empty())
		mesh.MaterialList.push_back(video::SMaterial());

	// Taken before any buffer is added, so material i of this mesh lives in Target's buffer
	// bufferOffset + i. With 2 buffers already there, material 1 goes to buffer 3.
	const u32 bufferOffset = Target->getMeshBufferCount();
	const u32 materialCount = mesh.MaterialList.size();
	for (u32 i = 0; i < materialCount; ++i)
	{
		SSkinMeshBuffer* buffer = Target->createBuffer();
		mesh.BufferList.push_back(buffer);
		buffer->BufferMaterial = mesh.MaterialList[i];
		// Without skin weights the buffers are attached whole to the joint of the frame that held
		// the mesh.
		if (!mesh.SkinWeightsGiven && mesh.OwnerJoint >= 0 &&
		    static_cast<u32>(mesh.OwnerJoint) < Target->getAllJoints().size())
			Target->getAllJoints()[static_cast<u32>(mesh.OwnerJoint)]->AttachedBuffers.push_back(
			    Target->getMeshBufferCount() - 1);
	}

	// Only whole triangles over existing vertices count; out-of-range material
	// numbers go to the first buffer.
	u32 triangleCount = mesh.TriangleIndices.size() / 3;
	if (mesh.TriangleMaterials.size() < triangleCount && !mesh.TriangleMaterials.empty())
		triangleCount = mesh.TriangleMaterials.size();
	bool badMaterial = false;
	for (u32 t = 0; t < mesh.TriangleMaterials.size(); ++t)
		if (mesh.TriangleMaterials[t] >= materialCount)
		{
			mesh.TriangleMaterials[t] = 0;
			badMaterial = true;
		}
	if (badMaterial)
		os::Printer::log("X loader: material number out of range, using the first material", ELL_WARNING);
	// Decided once over the file's own vertices: the copies made below for shared
	// vertices must not turn a triangle with a bad index into one that points at
	// another material's copy.
	std::vector<bool> inside(triangleCount);
	{
		const u32 vertexCount = mesh.VertexList.size();
		for (u32 t = 0; t < triangleCount; ++t)
			inside[t] = mesh.TriangleIndices[3 * t] < vertexCount &&
			            mesh.TriangleIndices[3 * t + 1] < vertexCount &&
			            mesh.TriangleIndices[3 * t + 2] < vertexCount;
	}
	auto triangleInside = [&](u32 t) { return inside[t]; };

	if (!mesh.VertexColorsGiven && !mesh.TriangleMaterials.empty())
		for (u32 t = 0; t < triangleCount; ++t)
		{
			if (!triangleInside(t))
				continue;
			const video::SColor colour =
			    mesh.BufferList[mesh.TriangleMaterials[t]]->BufferMaterial.getDiffuseColor();
			for (u32 k = 0; k < 3; ++k)
				mesh.VertexList[mesh.TriangleIndices[3 * t + k]].Color = colour;
		}

	// Both tables are indexed by vertex. bufferLink holds the material number, or -1 while no
	// triangle uses the vertex; placeLink holds the position inside that material's buffer. They
	// stay empty when the mesh has no triangle materials.
	core::array<s32> bufferLink;
	core::array<u32> placeLink;
	if (!mesh.TriangleMaterials.empty())
	{
		bufferLink.set_used(mesh.VertexList.size());
		for (u32 i = 0; i < bufferLink.size(); ++i)
			bufferLink[i] = -1;

		bool warned = false;
		for (u32 t = 0; t < triangleCount; ++t)
		{
			if (!triangleInside(t))
				continue;
			const s32 material = static_cast<s32>(mesh.TriangleMaterials[t]);
			for (u32 p = 3 * t; p < 3 * t + 3; ++p)
			{
				u32 v = mesh.TriangleIndices[p];
				// Triangles (0,1,2) with material 0 and (1,2,3) with material 1 share vertices 1
				// and 2, so the second triangle becomes (4,5,3) and both buffers get three
				// vertices.
				if (bufferLink[v] != -1 && bufferLink[v] != material)
				{
					if (!warned)
					{
						os::Printer::log("X loader", "Duplicated vertex, animation might be corrupted.",
						                 ELL_WARNING);
						warned = true;
					}
					const video::S3DVertex copy = mesh.VertexList[v];
					mesh.VertexList.push_back(copy);
					v = mesh.VertexList.size() - 1;
					mesh.TriangleIndices[p] = v;
					// Keeps bufferLink as long as VertexList, since the loops below index both
					// with the same number.
					bufferLink.push_back(-1);
				}
				bufferLink[v] = material;
			}
		}

		core::array<u32> counts;
		counts.set_used(materialCount);
		for (u32 i = 0; i < materialCount; ++i)
			counts[i] = 0;
		for (u32 v = 0; v < bufferLink.size(); ++v)
			if (bufferLink[v] >= 0)
				++counts[static_cast<u32>(bufferLink[v])];
		for (u32 i = 0; i < materialCount; ++i)
		{
			// Checked after the copying, since copies take up places too, and places are stored as
			// u16 in IndexList.
			if (counts[i] > MAX_VERTICES)
			{
				return false;
			}
			mesh.BufferList[i]->StandardVertices.reallocate(counts[i]);
		}

		// Vertices no triangle uses belong to no buffer.
		placeLink.set_used(mesh.VertexList.size());
		for (u32 v = 0; v < mesh.VertexList.size(); ++v)
		{
			placeLink[v] = 0;
			if (bufferLink[v] < 0)
				continue;
			core::array<video::S3DVertex>& list =
			    mesh.BufferList[static_cast<u32>(bufferLink[v])]->StandardVertices;
			placeLink[v] = list.size();
			list.push_back(mesh.VertexList[v]);
		}

		for (u32 i = 0; i < materialCount; ++i)
			counts[i] = 0;
		for (u32 t = 0; t < triangleCount; ++t)
			if (triangleInside(t))
				++counts[mesh.TriangleMaterials[t]];
		for (u32 i = 0; i < materialCount; ++i)
			mesh.BufferList[i]->IndexList.reallocate(counts[i] * 3);
		for (u32 t = 0; t < triangleCount; ++t)
		{
			if (!triangleInside(t))
				continue;
			// Places restart at 0 in each buffer: the triangle (4,5,3) from the example above is
			// stored in buffer 1 as (1,2,0).
			core::array<u16>& indices = mesh.BufferList[mesh.TriangleMaterials[t]]->IndexList;
			for (u32 k = 0; k < 3; ++k)
				indices.push_back(static_cast<u16>(placeLink[mesh.TriangleIndices[3 * t + k]]));
		}
	}

	core::array<ISkinnedMesh::SJoint*>& joints = Target->getAllJoints();
	for (u32 i = 0; i < mesh.WeightJoints.size(); ++i)
	{
		if (mesh.WeightJoints[i] >= joints.size())
			continue;
		ISkinnedMesh::SJoint* joint = joints[mesh.WeightJoints[i]];
		if (mesh.WeightSlots[i] >= joint->VertexWeights.size())
			continue;
		ISkinnedMesh::SVertexWeight& weight = joint->VertexWeights[mesh.WeightSlots[i]];
		// Up to this point VertexIndex still holds the vertex number read from the file.
		u32 v = weight.VertexIndex;
		if (v >= placeLink.size())
		{
			os::Printer::log("X loader: Weight id out of range", ELL_WARNING);
			weight.Strength = 0.f;
			v = 0;
		}
		// A vertex in no buffer (none at all, or unused by every triangle), or in
		// a buffer past 16-bit numbering, weighs nothing.
		if (v >= bufferLink.size() || bufferLink[v] < 0 ||
		    bufferOffset + static_cast<u32>(bufferLink[v]) > 0xffffu)
		{
			weight.Strength = 0.f;
			weight.VertexIndex = 0;
			weight.BufferIndex = static_cast<u16>(bufferOffset);
			continue;
		}
		weight.VertexIndex = placeLink[v];
		weight.BufferIndex = static_cast<u16>(bufferOffset + static_cast<u32>(bufferLink[v]));
	}
	return true;
}
} // namespace zov::scene
