/*
 * Stores vertices of one concrete type behind an interface that speaks only of the base vertex.
 * The buffer forwards each element operation through an abstract list to a typed array, so callers
 * need not know the vertex type. None of the inline edits touches the change counter; whoever
 * alters vertices announces it with setDirty.
 */
#pragma once

// Vertex buffer over one core::array of the current vertex kind.
#include "core/zovArray.h"
#include "scene/IVertexBuffer.h"

namespace zov::scene
{
class CVertexBuffer : public IVertexBuffer
{
public:
	class IVertexList
	{
	public:
		virtual ~IVertexList() = default;
		virtual u32 stride() const = 0;
		virtual u32 size() const = 0;
		virtual void push_back(const video::S3DVertex& element) = 0;
		virtual video::S3DVertex& operator[](const u32 index) const = 0;
		virtual video::S3DVertex& getLast() = 0;
		virtual void set_used(u32 usedNow) = 0;
		virtual void reallocate(u32 newSize) = 0;
		virtual u32 allocated_size() const = 0;
		virtual video::S3DVertex* pointer() = 0;
		virtual video::E_VERTEX_TYPE getType() const = 0;
	};

	// T must derive from S3DVertex and offer a static getType, since elements leave as base
	// references and the type code comes from T.
	template <class T>
	class CSpecificVertexList : public IVertexList
	{
	public:
		u32 stride() const override { return sizeof(T); }
		u32 size() const override { return Vertices.size(); }
		void push_back(const video::S3DVertex& element) override
		{
			// The downcast is unchecked: the element must really be a T, or the copy reads beyond
			// the object passed in.
			Vertices.push_back(static_cast<const T&>(element));
		}
		video::S3DVertex& operator[](const u32 index) const override
		{
			// The method is const yet yields a writable vertex, so the cast strips the constness
			// that Vertices has here.
			return const_cast<T&>(Vertices[index]);
		}
		video::S3DVertex& getLast() override { return Vertices.getLast(); }
		void set_used(u32 usedNow) override { Vertices.set_used(usedNow); }
		void reallocate(u32 newSize) override { Vertices.reallocate(newSize); }
		u32 allocated_size() const override { return Vertices.allocated_size(); }
		// Step through the result by stride() bytes; base pointer arithmetic would land inside an
		// element whenever T is larger than S3DVertex.
		video::S3DVertex* pointer() override { return Vertices.pointer(); }
		video::E_VERTEX_TYPE getType() const override { return T::getType(); }

		core::array<T> Vertices;
	};

	explicit CVertexBuffer(video::E_VERTEX_TYPE vertexType);
	~CVertexBuffer() override;

	void* getData() override { return Vertices ? Vertices->pointer() : nullptr; }
	video::E_VERTEX_TYPE getType() const override;
	void setType(video::E_VERTEX_TYPE vertexType) override;
	u32 stride() const override { return Vertices ? Vertices->stride() : 0; }
	u32 size() const override { return Vertices ? Vertices->size() : 0; }
	// Needs an existing list, as do the other element accessors and resizers; only the size,
	// stride and pointer queries answer zero or null without one.
	void push_back(const video::S3DVertex& element) override { Vertices->push_back(element); }
	video::S3DVertex& operator[](const u32 index) const override { return (*Vertices)[index]; }
	video::S3DVertex& getLast() override { return Vertices->getLast(); }
	void set_used(u32 usedNow) override { Vertices->set_used(usedNow); }
	void reallocate(u32 newSize) override { Vertices->reallocate(newSize); }
	u32 allocated_size() const override { return Vertices ? Vertices->allocated_size() : 0; }
	video::S3DVertex* pointer() override { return Vertices ? Vertices->pointer() : nullptr; }
	E_HARDWARE_MAPPING getHardwareMappingHint() const override { return MappingHint; }
	void setHardwareMappingHint(E_HARDWARE_MAPPING newMappingHint) override { MappingHint = newMappingHint; }
	void setDirty() override { ++ChangedID; }
	u32 getChangedID() const override { return ChangedID; }

private:
	IVertexList* Vertices = nullptr;
	E_HARDWARE_MAPPING MappingHint = EHM_NEVER;
	// Starting at 1 makes a remembered 0 differ from a buffer that was never marked dirty.
	u32 ChangedID = 1;
};
} // namespace zov::scene
