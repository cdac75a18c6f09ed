#pragma once

// A reference-counted vertex array whose vertex kind can change at run time.
#include "IReferenceCounted.h"
#include "scene/EHardwareBufferFlags.h"
#include "video/S3DVertex.h"

namespace zov::scene
{
class IVertexBuffer : public virtual IReferenceCounted
{
public:
	virtual void* getData() = 0;
	virtual video::E_VERTEX_TYPE getType() const = 0;
	// Converts the contents; a kind the buffer does not know is ignored.
	virtual void setType(video::E_VERTEX_TYPE vertexType) = 0;
	virtual u32 stride() const = 0;
	virtual u32 size() const = 0;
	// Appends one whole vertex of the buffer's current kind.
	virtual void push_back(const video::S3DVertex& element) = 0;
	// The leading S3DVertex fields of element i, whatever the kind.
	virtual video::S3DVertex& operator[](const u32 index) const = 0;
	virtual video::S3DVertex& getLast() = 0;
	virtual void set_used(u32 usedNow) = 0;
	virtual void reallocate(u32 newSize) = 0;
	virtual u32 allocated_size() const = 0;
	virtual video::S3DVertex* pointer() = 0;
	virtual E_HARDWARE_MAPPING getHardwareMappingHint() const = 0;
	virtual void setHardwareMappingHint(E_HARDWARE_MAPPING newMappingHint) = 0;
	virtual void setDirty() = 0;
	virtual u32 getChangedID() const = 0;
};
} // namespace zov::scene
