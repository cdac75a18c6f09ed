#pragma once

// A set of mesh buffers with a bounding box.
#include "IReferenceCounted.h"
#include "core/aabbox3d.h"
#include "core/zovString.h"
#include "scene/IMeshBuffer.h"
#include "video/EMaterialFlags.h"
#include "video/SMaterial.h"

namespace zov::scene
{
class IMesh : public virtual IReferenceCounted
{
public:
	virtual u32 getMeshBufferCount() const = 0;
	virtual IMeshBuffer* getMeshBuffer(u32 nr) const = 0;
	// A buffer whose material equals the given one, or null.
	virtual IMeshBuffer* getMeshBuffer(const video::SMaterial& material) const = 0;
	virtual const core::aabbox3df& getBoundingBox() const = 0;
	virtual void setBoundingBox(const core::aabbox3df& box) = 0;
	// Sets a flag on the material of every buffer.
	virtual void setMaterialFlag(video::E_MATERIAL_FLAG flag, bool newvalue) = 0;
	virtual core::stringc getUserProperty() const { return core::stringc(); }

	~IMesh() override = default;
};
} // namespace zov::scene
