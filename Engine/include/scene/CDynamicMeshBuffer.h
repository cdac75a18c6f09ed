/*
 * Binds one vertex buffer, one index buffer, a material and a box into a triangle list. Geometry
 * is edited through the two buffer references. The box is stored apart from them and returned as
 * it stands, so it needs setBoundingBox or recalculateBoundingBox after positions change.
 */
#pragma once

// Mesh buffer over a run-time typed vertex buffer and index buffer; the
// terrain keeps its grids in it.
#include "scene/IDynamicMeshBuffer.h"

namespace zov::scene
{
class CDynamicMeshBuffer : public IDynamicMeshBuffer
{
public:
	CDynamicMeshBuffer(video::E_VERTEX_TYPE vertexType, video::E_INDEX_TYPE indexType);
	~CDynamicMeshBuffer() override;

	// Dereferences the pointer unchecked, so a buffer must be in place; even a const mesh buffer
	// hands out a writable one.
	IVertexBuffer& getVertexBuffer() const override { return *VertexBuffer; }
	IIndexBuffer& getIndexBuffer() const override { return *IndexBuffer; }
	void setVertexBuffer(IVertexBuffer* vertexBuffer) override;
	void setIndexBuffer(IIndexBuffer* indexBuffer) override;

	E_PRIMITIVE_TYPE getPrimitiveType() const override { return EPT_TRIANGLES; }
	video::SMaterial& getMaterial() override { return Material; }
	const video::SMaterial& getMaterial() const override { return Material; }
	const core::aabbox3df& getBoundingBox() const override { return BoundingBox; }
	void setBoundingBox(const core::aabbox3df& box) override { BoundingBox = box; }
	void recalculateBoundingBox() override;

	video::SMaterial Material;
	core::aabbox3df BoundingBox;

private:
	IVertexBuffer* VertexBuffer;
	IIndexBuffer* IndexBuffer;
};
} // namespace zov::scene
