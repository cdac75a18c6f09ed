/*
 * Stores vertices, indices, material and box by value and exposes them through the untyped mesh
 * buffer interface. Geometry arrives through append or by direct work on the public arrays.
 * Neither way advances the change counters, so a writer follows up with setDirty for the half it
 * touched. The box is likewise separate state: append extends it, while direct edits of positions
 * need recalculateBoundingBox.
 */
#pragma once

// Mesh buffer of one engine vertex type: a triangle list of 16-bit indices.
#include "core/zovArray.h"
#include "scene/IMeshBuffer.h"

namespace zov::scene
{
// T has to supply a static getType and the members Pos, Normal and TCoords, since the accessors
// below use them by name.
template <class T>
class CMeshBuffer : public IMeshBuffer
{
public:
	CMeshBuffer() = default;
	// Copies every member; the new buffer has its own single reference and no
	// driver binding.
	CMeshBuffer(const CMeshBuffer& other)
	    : IReferenceCounted(), IMeshBuffer(), ChangedID_Vertex(other.ChangedID_Vertex),
	      ChangedID_Index(other.ChangedID_Index), MappingHint_Vertex(other.MappingHint_Vertex),
	      MappingHint_Index(other.MappingHint_Index), Material(other.Material), Vertices(other.Vertices),
	      Indices(other.Indices), BoundingBox(other.BoundingBox)
	{
	}
	CMeshBuffer& operator=(const CMeshBuffer&) = delete;

	E_PRIMITIVE_TYPE getPrimitiveType() const override { return EPT_TRIANGLES; }
	video::SMaterial& getMaterial() override { return Material; }
	const video::SMaterial& getMaterial() const override { return Material; }
	video::E_VERTEX_TYPE getVertexType() const override { return T::getType(); }
	const void* getVertices() const override { return Vertices.const_pointer(); }
	void* getVertices() override { return Vertices.pointer(); }
	u32 getVertexCount() const override { return Vertices.size(); }
	video::E_INDEX_TYPE getIndexType() const override { return video::EIT_16BIT; }
	const u16* getIndices() const override { return Indices.const_pointer(); }
	u16* getIndices() override { return Indices.pointer(); }
	u32 getIndexCount() const override { return Indices.size(); }
	const core::aabbox3df& getBoundingBox() const override { return BoundingBox; }
	void setBoundingBox(const core::aabbox3df& box) override { BoundingBox = box; }

	// The box of all positions; both corners at the origin without vertices.
	void recalculateBoundingBox() override
	{
		// Without this exit the seeding from element 0 below would read past an empty array.
		if (Vertices.empty())
		{
			BoundingBox.reset(0, 0, 0);
			return;
		}
		// Starting from the first vertex keeps the origin out of the box: positions with x of 5
		// and 8 give 5 to 8, not 0 to 8.
		BoundingBox.reset(Vertices[0].Pos);
		for (u32 i = 1; i < Vertices.size(); ++i)
			BoundingBox.addInternalPoint(Vertices[i].Pos);
	}

	const core::vector3df& getPosition(u32 i) const override { return Vertices[i].Pos; }
	core::vector3df& getPosition(u32 i) override { return Vertices[i].Pos; }
	const core::vector3df& getNormal(u32 i) const override { return Vertices[i].Normal; }
	core::vector3df& getNormal(u32 i) override { return Vertices[i].Normal; }
	// The layer is ignored: always the first coordinates.
	const core::vector2df& getTCoords(u32 i, u32 = 0) const override { return Vertices[i].TCoords; }
	core::vector2df& getTCoords(u32 i, u32 = 0) override { return Vertices[i].TCoords; }

	// Appends vertices of this buffer's type, growing the box over them, and
	// indices shifted by the old vertex count. This buffer's own vertices are
	// refused.
	void append(const void* vertices, u32 numVertices, const u16* indices, u32 numIndices) override
	{
		// Growing the array may move its storage, which would leave the source pointer dangling
		// halfway through the copy.
		if (vertices == Vertices.const_pointer())
			return;
		// A null pointer is accepted when its count is 0, so vertices can be appended without
		// indices.
		if ((numVertices && !vertices) || (numIndices && !indices))
			return;

		const T* source = static_cast<const T*>(vertices);
		// Taken before the loop adds vertices, because the index shift below needs the old count.
		const u32 vertexCount = getVertexCount();
		Vertices.reallocate(vertexCount + numVertices);
		for (u32 i = 0; i < numVertices; ++i)
		{
			Vertices.push_back(source[i]);
			BoundingBox.addInternalPoint(source[i].Pos);
		}

		Indices.reallocate(getIndexCount() + numIndices);
		// Incoming indices count from 0 within their own block: with 4 vertices already present,
		// 0, 1, 2 become 4, 5, 6. The sum is cut to 16 bits, so 65536 would wrap to 0; the caller
		// must keep the combined vertices addressable by u16.
		for (u32 i = 0; i < numIndices; ++i)
			Indices.push_back(static_cast<u16>(indices[i] + vertexCount));
	}

	// Not supported for this buffer kind: does nothing.
	void append(const IMeshBuffer*) override {}

	E_HARDWARE_MAPPING getHardwareMappingHint_Vertex() const override { return MappingHint_Vertex; }
	E_HARDWARE_MAPPING getHardwareMappingHint_Index() const override { return MappingHint_Index; }
	void setHardwareMappingHint(E_HARDWARE_MAPPING newMappingHint,
	                            E_BUFFER_TYPE buffer = EBT_VERTEX_AND_INDEX) override
	{
		if (buffer == EBT_VERTEX_AND_INDEX || buffer == EBT_VERTEX)
			MappingHint_Vertex = newMappingHint;
		if (buffer == EBT_VERTEX_AND_INDEX || buffer == EBT_INDEX)
			MappingHint_Index = newMappingHint;
	}
	void setDirty(E_BUFFER_TYPE buffer = EBT_VERTEX_AND_INDEX) override
	{
		// Separate counters let a change to the vertices alone leave the index counter as it was,
		// and the reverse; the default argument advances both.
		if (buffer == EBT_VERTEX_AND_INDEX || buffer == EBT_VERTEX)
			++ChangedID_Vertex;
		if (buffer == EBT_VERTEX_AND_INDEX || buffer == EBT_INDEX)
			++ChangedID_Index;
	}
	u32 getChangedID_Vertex() const override { return ChangedID_Vertex; }
	u32 getChangedID_Index() const override { return ChangedID_Index; }

	u32 ChangedID_Vertex = 1;
	u32 ChangedID_Index = 1;
	E_HARDWARE_MAPPING MappingHint_Vertex = EHM_NEVER;
	E_HARDWARE_MAPPING MappingHint_Index = EHM_NEVER;
	video::SMaterial Material;
	core::array<T> Vertices;
	core::array<u16> Indices;
	core::aabbox3df BoundingBox;
};

using SMeshBuffer = CMeshBuffer<video::S3DVertex>;
using SMeshBufferLightMap = CMeshBuffer<video::S3DVertex2TCoords>;
using SMeshBufferTangents = CMeshBuffer<video::S3DVertexTangents>;
} // namespace zov::scene
