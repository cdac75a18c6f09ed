#pragma once

// Simple mesh: a list of mesh buffers (one reference held on each) and a box.
#include "core/zovArray.h"
#include "scene/IMesh.h"

namespace zov::scene
{
class SMesh : public IMesh
{
public:
	SMesh() = default;
	// Drops every buffer.
	~SMesh() override;

	u32 getMeshBufferCount() const override { return MeshBuffers.size(); }
	// Null for an index at or above the count.
	IMeshBuffer* getMeshBuffer(u32 nr) const override;
	// Searches from the last buffer to the first.
	IMeshBuffer* getMeshBuffer(const video::SMaterial& material) const override;
	const core::aabbox3df& getBoundingBox() const override { return BoundingBox; }
	void setBoundingBox(const core::aabbox3df& box) override { BoundingBox = box; }
	void setMaterialFlag(video::E_MATERIAL_FLAG flag, bool newvalue) override;

	// Grabs and appends a buffer; null is ignored.
	void addMeshBuffer(IMeshBuffer* buf);
	// First buffer's box extended by the others'; the zero box without buffers.
	void recalculateBoundingBox();

	core::array<IMeshBuffer*> MeshBuffers;
	core::aabbox3df BoundingBox;
};
} // namespace zov::scene
