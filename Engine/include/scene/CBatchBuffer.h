#pragma once

// The dynamic batch: the mesh buffer into which the GL driver gathers small
// indexed draws so that a run of them costs one material set-up and one draw.
// It holds one material, vertices interleaved in the layout of a vertex
// component mask (position always first) and a 16-bit triangle list. Appending
// bakes the driver's current world transform into positions and normals and
// the current texture transforms into texture coordinates, and turns strips
// and fans into triangles. The driver hands the buffer its memory; the buffer
// never grows, and an append that does not fit is refused (see hasRoomFor).
#include "scene/IMeshBuffer.h"
#include "video/S3DVertexComponentArrays.h"

namespace zov::video
{
class IVideoDriver;
}

namespace zov::scene
{
class CBatchBuffer : public IMeshBuffer
{
public:
	// Position-only layout, default material, no memory. The driver is not
	// grabbed.
	explicit CBatchBuffer(video::IVideoDriver* driver);
	// Copy for a compiled batch: same driver, material and box, and owned
	// memory holding exactly the other buffer's vertices and indices.
	explicit CBatchBuffer(const CBatchBuffer* other);
	~CBatchBuffer() override;

	CBatchBuffer(const CBatchBuffer&) = delete;
	CBatchBuffer& operator=(const CBatchBuffer&) = delete;

	// --- Mesh buffer ---

	E_PRIMITIVE_TYPE getPrimitiveType() const override { return EPT_TRIANGLES; }
	video::SMaterial& getMaterial() override { return Material; }
	const video::SMaterial& getMaterial() const override { return Material; }
	video::E_VERTEX_TYPE getVertexType() const override { return video::EVT_COMPONENT_ARRAYS; }
	// The vertex views (an S3DVertexComponentArrays).
	const void* getVertices() const override { return &Views; }
	void* getVertices() override { return &Views; }
	u32 getVertexCount() const override;
	video::E_INDEX_TYPE getIndexType() const override { return video::EIT_16BIT; }
	const u16* getIndices() const override { return IndexStart; }
	u16* getIndices() override { return IndexStart; }
	u32 getIndexCount() const override { return static_cast<u32>(IndexEnd - IndexStart); }
	const core::aabbox3df& getBoundingBox() const override { return BoundingBox; }
	void setBoundingBox(const core::aabbox3df& box) override { BoundingBox = box; }
	// The box of all vertices; unchanged without vertex memory.
	void recalculateBoundingBox() override;

	// Vertex i's component. For a vertex past the count or a component the
	// layout does not hold as floats, a zero value not stored in the buffer.
	const core::vector3df& getPosition(u32 i) const override;
	core::vector3df& getPosition(u32 i) override;
	const core::vector3df& getNormal(u32 i) const override;
	core::vector3df& getNormal(u32 i) override;
	const core::vector2df& getTCoords(u32 i, u32 set = 0) const override;
	core::vector2df& getTCoords(u32 i, u32 set = 0) override;

	// `vertices` is an S3DVertexComponentArrays; the indices (a triangle list
	// over those vertices) go in first. Nothing is appended when it does not fit.
	void append(const void* vertices, u32 numVertices, const u16* indices, u32 numIndices) override;
	// Another buffer's vertices and its triangles (lists, strips or fans of
	// 16-bit indices). Nothing is appended when it does not fit.
	void append(const IMeshBuffer* other) override;

	E_HARDWARE_MAPPING getHardwareMappingHint_Vertex() const override { return MappingHint_Vertex; }
	E_HARDWARE_MAPPING getHardwareMappingHint_Index() const override { return EHM_NEVER; }
	// Only the vertex hint is kept (EBT_VERTEX or EBT_VERTEX_AND_INDEX).
	void setHardwareMappingHint(E_HARDWARE_MAPPING newMappingHint,
	                            E_BUFFER_TYPE buffer = EBT_VERTEX_AND_INDEX) override;
	void setDirty(E_BUFFER_TYPE buffer = EBT_VERTEX_AND_INDEX) override;
	u32 getChangedID_Vertex() const override { return ChangedID_Vertex; }
	u32 getChangedID_Index() const override { return 0; }

	// --- Batch ---

	// Lays the views out for `mask` over the current vertex memory and keeps
	// the mask. Positions are always in the layout; texture sets above 1 have
	// no view and are dropped from the mask.
	void commitMaterialChanges(u32 mask);
	u32 getVertexComponentMask() const { return Mask; }
	// Bytes per vertex of the current layout.
	u32 getVertexStride() const { return Views.Position.Stride; }

	// Replace the vertex memory. Without `memory` and with `own`, memory of
	// `bytes` is allocated (or the owned memory kept when it has that size).
	// Owned memory (`own`) is freed with the engine's array delete when
	// replaced or with the buffer. With `keepUse` the used length (at most the
	// new capacity) stays, the bytes are not copied; otherwise the buffer is
	// emptied.
	void setVertexBuffer(void* memory, u32 bytes, bool own, bool keepUse);
	// The same for the index memory (16-bit units).
	void setIndexBuffer(void* memory, u32 bytes, bool own, bool keepUse);

	u8* getVertexBuffer() const { return VertexStart; }
	u32 getVertexBufferSize() const { return static_cast<u32>(VertexCapacityEnd - VertexStart); }
	u32 getVertexBufferUsed() const { return static_cast<u32>(VertexEnd - VertexStart); }
	u16* getIndexBuffer() const { return IndexStart; }
	// Capacity in bytes.
	u32 getIndexBufferSize() const { return static_cast<u32>(IndexCapacityEnd - IndexStart) * 2u; }

	// Whether this many more vertices and indices fit: the memory has room and
	// the vertex count stays addressable by 16-bit indices (at most 0xFFFF).
	bool hasRoomFor(u32 vertexCount, u32 indexCount) const;
	// Empties the buffer; memory, layout and material stay.
	void reset();

	// Appends the triangles of `primitiveCount` primitives as a triangle list.
	// Indices are numbered as the caller numbers its vertices, starting at
	// `firstVertex`: they are moved onto the vertices appended next. Strips
	// keep one winding (odd triangles swap their first two indices). Only
	// strips, fans and lists are taken. Answers the index count before the call.
	u32 append(const u16* indices, u16 firstVertex, u32 primitiveCount, E_PRIMITIVE_TYPE type);
	// Converts source vertices [begin, end) into the layout at the end.
	// Answers the vertex count before the call.
	u32 append(const video::S3DVertexComponentArrays& source, u16 begin, u16 end);

	// Converts source vertices [begin, end) into this buffer's layout at
	// `destination` (which must hold them), writing only the components of
	// `componentFilter` and the layout. Positions and normals take the
	// driver's world transform; colours come from the source or, when the
	// material ignores vertex colours, its diffuse colour; texture coordinates
	// take the driver's texture transforms (material is this buffer's own), the
	// material's texture matrices (another material) or none (null).
	void overwrite(const video::S3DVertexComponentArrays& source, u16 begin, u16 end, u8* destination,
	               u32 componentFilter, const video::SMaterial* material);

	// Box of the positions of vertices [begin, end); a zero box for an empty
	// range of float positions. `box` is left alone without vertex memory.
	void getBoundingBox(u32 begin, u32 end, core::aabbox3df& box) const;

	video::IVideoDriver* getDriver() const { return Driver; }

private:
	// Points the views at the current vertex memory in the layout of Mask.
	void layout();
	u32 maskFromMaterial() const;
	bool checkRoom(u32 vertexCount, u32 indexCount) const;
	template <class V>
	V* component(const video::S3DVertexComponentArrays::SComponent& c, u32 i) const;

	video::IVideoDriver* Driver = nullptr;
	video::SMaterial Material;
	video::S3DVertexComponentArrays Views;
	u32 Mask = video::EVC_POSITION;
	core::aabbox3df BoundingBox;
	u8* VertexStart = nullptr;
	u8* VertexEnd = nullptr;
	u8* VertexCapacityEnd = nullptr;
	u16* IndexStart = nullptr;
	u16* IndexEnd = nullptr;
	u16* IndexCapacityEnd = nullptr;
	bool OwnsVertices = false;
	bool OwnsIndices = false;
	u32 ChangedID_Vertex = 0;
	E_HARDWARE_MAPPING MappingHint_Vertex = EHM_NEVER;
};
} // namespace zov::scene
