#pragma once

// One vertex array and one index array drawn with one material. A driver may
// attach a binding (its own copy or batch of the buffer); the buffer owns it,
// tells it when the buffer goes and deletes it with itself.
#include "IReferenceCounted.h"
#include "core/aabbox3d.h"
#include "core/vector2d.h"
#include "scene/EHardwareBufferFlags.h"
#include "scene/EPrimitiveTypes.h"
#include "video/EIndexType.h"
#include "video/IDriverBinding.h"
#include "video/S3DVertex.h"
#include "video/SMaterial.h"

namespace zov::scene
{
class IMeshBuffer : public virtual IReferenceCounted
{
public:
	IMeshBuffer() = default;
	~IMeshBuffer() override;

	// Forwards to the binding, if any, before the buffer is destroyed.
	void onDelete() override;

	virtual E_PRIMITIVE_TYPE getPrimitiveType() const = 0;
	virtual video::SMaterial& getMaterial() = 0;
	virtual const video::SMaterial& getMaterial() const = 0;
	virtual video::E_VERTEX_TYPE getVertexType() const = 0;
	// Vertex records, or an S3DVertexComponentArrays for EVT_COMPONENT_ARRAYS.
	virtual const void* getVertices() const = 0;
	virtual void* getVertices() = 0;
	virtual u32 getVertexCount() const = 0;
	// The vertex range the driver draws: by default the whole array (end exclusive).
	virtual u32 getVertexIndexStart() const { return 0; }
	virtual u32 getVertexIndexEnd() const { return getVertexCount(); }
	virtual video::E_INDEX_TYPE getIndexType() const = 0;
	virtual const u16* getIndices() const = 0;
	virtual u16* getIndices() = 0;
	virtual u32 getIndexCount() const = 0;
	virtual const core::aabbox3df& getBoundingBox() const = 0;
	virtual void setBoundingBox(const core::aabbox3df& box) = 0;
	virtual void recalculateBoundingBox() = 0;
	// References into vertex i.
	virtual const core::vector3df& getPosition(u32 i) const = 0;
	virtual core::vector3df& getPosition(u32 i) = 0;
	virtual const core::vector3df& getNormal(u32 i) const = 0;
	virtual core::vector3df& getNormal(u32 i) = 0;
	virtual const core::vector2df& getTCoords(u32 i, u32 layer = 0) const = 0;
	virtual core::vector2df& getTCoords(u32 i, u32 layer = 0) = 0;
	virtual void append(const void* vertices, u32 numVertices, const u16* indices, u32 numIndices) = 0;
	virtual void append(const IMeshBuffer* other) = 0;
	virtual E_HARDWARE_MAPPING getHardwareMappingHint_Vertex() const = 0;
	virtual E_HARDWARE_MAPPING getHardwareMappingHint_Index() const = 0;
	virtual void setHardwareMappingHint(E_HARDWARE_MAPPING newMappingHint,
	                                    E_BUFFER_TYPE buffer = EBT_VERTEX_AND_INDEX) = 0;
	// Marks vertices, indices or both changed.
	virtual void setDirty(E_BUFFER_TYPE buffer = EBT_VERTEX_AND_INDEX) = 0;
	// Counters that change whenever the vertices or the indices change.
	virtual u32 getChangedID_Vertex() const = 0;
	virtual u32 getChangedID_Index() const = 0;

	video::IDriverBinding* getDriverBinding() const { return DriverBinding; }
	// Where a driver stores the binding it creates for this buffer.
	video::IDriverBinding** getDriverBindingAddress() { return &DriverBinding; }

	u8 getBufferFlags() const { return BufferFlags; }
	void setBufferFlags(u8 flags) { BufferFlags = flags; }

private:
	video::IDriverBinding* DriverBinding = nullptr;
	u8 BufferFlags = 0;
};
} // namespace zov::scene
