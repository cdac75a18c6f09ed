#pragma once

// Mesh buffer of a skinned mesh: vertices of one of the three engine formats
// (the active list), 16-bit triangle-list indices, and the transformation
// that rigid joint animation writes.
#include "core/CMatrix4.h"
#include "core/zovArray.h"
#include "scene/IMeshBuffer.h"

namespace zov::scene
{
struct SSkinMeshBuffer : public IMeshBuffer
{
	SSkinMeshBuffer() = default;

	E_PRIMITIVE_TYPE getPrimitiveType() const override { return EPT_TRIANGLES; }
	video::SMaterial& getMaterial() override { return BufferMaterial; }
	const video::SMaterial& getMaterial() const override { return BufferMaterial; }
	video::E_VERTEX_TYPE getVertexType() const override { return ActiveVertexType; }
	const void* getVertices() const override;
	void* getVertices() override
	{
		return const_cast<void*>(static_cast<const SSkinMeshBuffer*>(this)->getVertices());
	}
	u32 getVertexCount() const override;
	video::E_INDEX_TYPE getIndexType() const override { return video::EIT_16BIT; }
	const u16* getIndices() const override { return IndexList.const_pointer(); }
	u16* getIndices() override { return IndexList.pointer(); }
	u32 getIndexCount() const override { return IndexList.size(); }
	const core::aabbox3df& getBoundingBox() const override { return Box; }
	void setBoundingBox(const core::aabbox3df& box) override { Box = box; }
	void recalculateBoundingBox() override;
	const core::vector3df& getPosition(u32 i) const override { return getVertex(i)->Pos; }
	core::vector3df& getPosition(u32 i) override { return getVertex(i)->Pos; }
	const core::vector3df& getNormal(u32 i) const override { return getVertex(i)->Normal; }
	core::vector3df& getNormal(u32 i) override { return getVertex(i)->Normal; }
	// The layer is ignored: always the first coordinates.
	const core::vector2df& getTCoords(u32 i, u32 = 0) const override { return getVertex(i)->TCoords; }
	core::vector2df& getTCoords(u32 i, u32 = 0) override { return getVertex(i)->TCoords; }
	void append(const void*, u32, const u16*, u32) override {}
	void append(const IMeshBuffer*) override {}
	E_HARDWARE_MAPPING getHardwareMappingHint_Vertex() const override { return VertexMappingHint; }
	E_HARDWARE_MAPPING getHardwareMappingHint_Index() const override { return IndexMappingHint; }
	void setHardwareMappingHint(E_HARDWARE_MAPPING hint,
	                            E_BUFFER_TYPE buffer = EBT_VERTEX_AND_INDEX) override;
	void setDirty(E_BUFFER_TYPE buffer = EBT_VERTEX_AND_INDEX) override;
	u32 getChangedID_Vertex() const override { return VertexChangeId; }
	u32 getChangedID_Index() const override { return IndexChangeId; }

	// Vertex i of the active list seen as a standard vertex.
	video::S3DVertex* getVertex(u32 i);
	const video::S3DVertex* getVertex(u32 i) const;
	// Standard vertices to two-coordinate ones (second coordinates zero).
	void MoveTo_2TCoords();
	// Standard or two-coordinate vertices to tangent ones (zero tangents).
	void MoveTo_Tangents();

	u32 VertexChangeId = 1;
	u32 IndexChangeId = 1;
	E_HARDWARE_MAPPING VertexMappingHint = EHM_NEVER;
	E_HARDWARE_MAPPING IndexMappingHint = EHM_NEVER;
	core::matrix4 BufferTransform;
	video::SMaterial BufferMaterial;
	video::E_VERTEX_TYPE ActiveVertexType = video::EVT_STANDARD;
	core::array<video::S3DVertexTangents> TangentVertices;
	core::array<video::S3DVertex2TCoords> TwoTCoordVertices;
	core::array<video::S3DVertex> StandardVertices;
	core::array<u16> IndexList;
	core::aabbox3df Box = core::aabbox3df(-1, -1, -1, 1, 1, 1);
};
} // namespace zov::scene
