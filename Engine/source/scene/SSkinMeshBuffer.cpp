/*
 * Stores vertices in one of three arrays, and ActiveVertexType says which one the accessors read.
 * The MoveTo methods convert towards richer layouts, from standard to two texture coordinates or
 * tangents, and empty the array they leave. Positions changed through getVertex reach the box only
 * after recalculateBoundingBox.
 */
#include "scene/SSkinMeshBuffer.h"

namespace zov::scene
{
const void* SSkinMeshBuffer::getVertices() const
{
	switch (ActiveVertexType)
	{
	case video::EVT_2TCOORDS:
		return TwoTCoordVertices.const_pointer();
	case video::EVT_TANGENTS:
		return TangentVertices.const_pointer();
	default:
		return StandardVertices.const_pointer();
	}
}

u32 SSkinMeshBuffer::getVertexCount() const
{
	switch (ActiveVertexType)
	{
	case video::EVT_2TCOORDS:
		return TwoTCoordVertices.size();
	case video::EVT_TANGENTS:
		return TangentVertices.size();
	default:
		return StandardVertices.size();
	}
}

// The result points at the base part of a possibly larger vertex, so fetch vertices by index;
// stepping the pointer would use the wrong stride. The index must be below getVertexCount.
const video::S3DVertex* SSkinMeshBuffer::getVertex(u32 i) const
{
	switch (ActiveVertexType)
	{
	case video::EVT_2TCOORDS:
		return &TwoTCoordVertices[i];
	case video::EVT_TANGENTS:
		return &TangentVertices[i];
	default:
		return &StandardVertices[i];
	}
}

video::S3DVertex* SSkinMeshBuffer::getVertex(u32 i)
{
	return const_cast<video::S3DVertex*>(static_cast<const SSkinMeshBuffer*>(this)->getVertex(i));
}

void SSkinMeshBuffer::recalculateBoundingBox()
{
	// An unknown vertex type leaves the old box as it is.
	if (ActiveVertexType != video::EVT_STANDARD && ActiveVertexType != video::EVT_2TCOORDS &&
	    ActiveVertexType != video::EVT_TANGENTS)
		return;
	const u32 count = getVertexCount();
	if (!count)
	{
		Box.reset(0, 0, 0);
		return;
	}
	Box.reset(getVertex(0)->Pos);
	for (u32 i = 1; i < count; ++i)
		Box.addInternalPoint(getVertex(i)->Pos);
}

void SSkinMeshBuffer::setHardwareMappingHint(E_HARDWARE_MAPPING hint, E_BUFFER_TYPE buffer)
{
	if (buffer == EBT_VERTEX || buffer == EBT_VERTEX_AND_INDEX)
		VertexMappingHint = hint;
	if (buffer == EBT_INDEX || buffer == EBT_VERTEX_AND_INDEX)
		IndexMappingHint = hint;
}

// Counts up a change number per buffer kind, so a stored earlier number reveals that the data has
// changed.
void SSkinMeshBuffer::setDirty(E_BUFFER_TYPE buffer)
{
	if (buffer == EBT_VERTEX || buffer == EBT_VERTEX_AND_INDEX)
		++VertexChangeId;
	if (buffer == EBT_INDEX || buffer == EBT_VERTEX_AND_INDEX)
		++IndexChangeId;
}

void SSkinMeshBuffer::MoveTo_2TCoords()
{
	if (ActiveVertexType != video::EVT_STANDARD)
		return;
	TwoTCoordVertices.reallocate(StandardVertices.size());
	for (u32 i = 0; i < StandardVertices.size(); ++i)
	{
		const video::S3DVertex& v = StandardVertices[i];
		TwoTCoordVertices.push_back(
		    video::S3DVertex2TCoords(v.Pos, v.Normal, v.Color, v.TCoords, core::vector2df(0, 0)));
	}
	StandardVertices.clear();
	ActiveVertexType = video::EVT_2TCOORDS;
}

void SSkinMeshBuffer::MoveTo_Tangents()
{
	if (ActiveVertexType != video::EVT_STANDARD && ActiveVertexType != video::EVT_2TCOORDS)
		return;
	const u32 count = getVertexCount();
	TangentVertices.reallocate(count);
	for (u32 i = 0; i < count; ++i)
	{
		// getVertex still reads the old array here, so ActiveVertexType may change only after the
		// loop.
		const video::S3DVertex& v = *getVertex(i);
		// Only the four shared fields are carried over; a second texture coordinate set is lost.
		video::S3DVertexTangents t;
		t.Pos = v.Pos;
		t.Normal = v.Normal;
		t.Color = v.Color;
		t.TCoords = v.TCoords;
		TangentVertices.push_back(t);
	}
	StandardVertices.clear();
	TwoTCoordVertices.clear();
	ActiveVertexType = video::EVT_TANGENTS;
}
} // namespace zov::scene
