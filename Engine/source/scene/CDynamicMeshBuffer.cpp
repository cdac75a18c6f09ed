/*
 * Mesh buffer that owns one reference each to a vertex and an index buffer, created with the
 * requested types, exchanged through replaceHeld and dropped at the end.
 */
#include "scene/CDynamicMeshBuffer.h"

#include "ReplaceHeld.h"
#include "scene/CIndexBuffer.h"
#include "scene/CVertexBuffer.h"

namespace zov::scene
{
CDynamicMeshBuffer::CDynamicMeshBuffer(video::E_VERTEX_TYPE vertexType, video::E_INDEX_TYPE indexType)
    : BoundingBox(-1, -1, -1, 1, 1, 1), VertexBuffer(new CVertexBuffer(vertexType)),
      IndexBuffer(new CIndexBuffer(indexType))
{
}

CDynamicMeshBuffer::~CDynamicMeshBuffer()
{
	if (VertexBuffer)
		VertexBuffer->drop();
	if (IndexBuffer)
		IndexBuffer->drop();
}

void CDynamicMeshBuffer::setVertexBuffer(IVertexBuffer* vertexBuffer)
{
	replaceHeld(VertexBuffer, vertexBuffer);
}

void CDynamicMeshBuffer::setIndexBuffer(IIndexBuffer* indexBuffer)
{
	replaceHeld(IndexBuffer, indexBuffer);
}

// Needs a vertex buffer to be held. Seeding with the first vertex keeps the origin out of the box
// unless the mesh reaches it.
void CDynamicMeshBuffer::recalculateBoundingBox()
{
	const u32 n = VertexBuffer->size();
	if (!n)
	{
		BoundingBox.reset(0, 0, 0);
		return;
	}
	BoundingBox.reset((*VertexBuffer)[0].Pos);
	for (u32 i = 1; i < n; ++i)
		BoundingBox.addInternalPoint((*VertexBuffer)[i].Pos);
}
} // namespace zov::scene
