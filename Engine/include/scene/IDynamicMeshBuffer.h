/*
 * Presents two exchangeable buffer objects through the flat array view of a mesh buffer. A derived
 * class supplies the buffers, and the forwarding queries fetch them anew on each call, so a
 * swapped buffer shows up at once. Dirty marks, mapping hints and change counters are kept by the
 * buffers too, while material, primitive type and bounding box are left to the derived class.
 */
#pragma once

// A mesh buffer whose vertices and indices live in two separate buffers whose
// element types can change at run time; the data queries forward to them.
#include "scene/IIndexBuffer.h"
#include "scene/IMeshBuffer.h"
#include "scene/IVertexBuffer.h"

namespace zov::scene
{
class IDynamicMeshBuffer : public IMeshBuffer
{
public:
	// Both getters answer by reference and the queries below use the result untested, so an
	// implementation must hold a vertex and an index buffer before any of them runs.
	virtual IVertexBuffer& getVertexBuffer() const = 0;
	virtual IIndexBuffer& getIndexBuffer() const = 0;
	virtual void setVertexBuffer(IVertexBuffer* vertexBuffer) = 0;
	virtual void setIndexBuffer(IIndexBuffer* indexBuffer) = 0;

	video::E_VERTEX_TYPE getVertexType() const override { return getVertexBuffer().getType(); }
	const void* getVertices() const override { return getVertexBuffer().getData(); }
	void* getVertices() override { return getVertexBuffer().getData(); }
	u32 getVertexCount() const override { return getVertexBuffer().size(); }
	video::E_INDEX_TYPE getIndexType() const override { return getIndexBuffer().getType(); }
	// The cast changes the pointer type, not the data. With 32-bit indices, 6 indices fill 12 u16
	// slots while getIndexCount still answers 6, so check getIndexType before stepping through the
	// array.
	const u16* getIndices() const override { return static_cast<const u16*>(getIndexBuffer().getData()); }
	u16* getIndices() override { return static_cast<u16*>(getIndexBuffer().getData()); }
	u32 getIndexCount() const override { return getIndexBuffer().size(); }
	const core::vector3df& getPosition(u32 i) const override { return getVertexBuffer()[i].Pos; }
	core::vector3df& getPosition(u32 i) override { return getVertexBuffer()[i].Pos; }
	const core::vector3df& getNormal(u32 i) const override { return getVertexBuffer()[i].Normal; }
	core::vector3df& getNormal(u32 i) override { return getVertexBuffer()[i].Normal; }
	// The layer is ignored: layers 0 and 1 both give the TCoords of vertex i.
	const core::vector2df& getTCoords(u32 i, u32 = 0) const override { return getVertexBuffer()[i].TCoords; }
	core::vector2df& getTCoords(u32 i, u32 = 0) override { return getVertexBuffer()[i].TCoords; }
	void append(const void*, u32, const u16*, u32) override {}
	void append(const IMeshBuffer*) override {}
	E_HARDWARE_MAPPING getHardwareMappingHint_Vertex() const override
	{
		return getVertexBuffer().getHardwareMappingHint();
	}
	E_HARDWARE_MAPPING getHardwareMappingHint_Index() const override
	{
		return getIndexBuffer().getHardwareMappingHint();
	}
	void setHardwareMappingHint(E_HARDWARE_MAPPING newMappingHint,
	                            E_BUFFER_TYPE buffer = EBT_VERTEX_AND_INDEX) override
	{
		// EBT_VERTEX_AND_INDEX passes both tests, so the default reaches both buffers.
		if (buffer == EBT_VERTEX_AND_INDEX || buffer == EBT_VERTEX)
			getVertexBuffer().setHardwareMappingHint(newMappingHint);
		if (buffer == EBT_VERTEX_AND_INDEX || buffer == EBT_INDEX)
			getIndexBuffer().setHardwareMappingHint(newMappingHint);
	}
	void setDirty(E_BUFFER_TYPE buffer = EBT_VERTEX_AND_INDEX) override
	{
		if (buffer == EBT_VERTEX_AND_INDEX || buffer == EBT_VERTEX)
			getVertexBuffer().setDirty();
		if (buffer == EBT_VERTEX_AND_INDEX || buffer == EBT_INDEX)
			getIndexBuffer().setDirty();
	}
	u32 getChangedID_Vertex() const override { return getVertexBuffer().getChangedID(); }
	u32 getChangedID_Index() const override { return getIndexBuffer().getChangedID(); }
};
} // namespace zov::scene
