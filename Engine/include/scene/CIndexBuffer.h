/*
 * Lets the index width be chosen at run time while callers keep working in u32. The outer class
 * forwards element calls to a list object behind a pointer, and that object's template argument
 * fixes the stored width. The mapping hint and the change counter live in the outer class, beside
 * the list rather than in it.
 */
#pragma once

// Index buffer over one core::array of 16-bit or 32-bit indices.
#include "core/zovArray.h"
#include "scene/IIndexBuffer.h"

namespace zov::scene
{
class CIndexBuffer : public IIndexBuffer
{
public:
	class IIndexList
	{
	public:
		virtual ~IIndexList() = default;
		virtual u32 stride() const = 0;
		virtual u32 size() const = 0;
		virtual void push_back(const u32& element) = 0;
		virtual u32 operator[](u32 index) const = 0;
		virtual u32 getLast() = 0;
		virtual void setValue(u32 index, u32 value) = 0;
		virtual void set_used(u32 usedNow) = 0;
		virtual void reallocate(u32 newSize) = 0;
		virtual u32 allocated_size() const = 0;
		virtual void* pointer() = 0;
		virtual video::E_INDEX_TYPE getType() const = 0;
	};

	// The typed half of the pair: values widen to u32 on the way out and are cast to T on the way
	// in.
	template <class T>
	class CSpecificIndexList : public IIndexList
	{
	public:
		u32 stride() const override { return sizeof(T); }
		u32 size() const override { return Indices.size(); }
		// The cast drops high bits without notice: with T as u16, 65541 is stored as 5. Callers
		// must keep values within the width in use.
		void push_back(const u32& element) override { Indices.push_back(static_cast<T>(element)); }
		u32 operator[](u32 index) const override { return Indices[index]; }
		u32 getLast() override { return Indices.getLast(); }
		void setValue(u32 index, u32 value) override { Indices[index] = static_cast<T>(value); }
		void set_used(u32 usedNow) override { Indices.set_used(usedNow); }
		void reallocate(u32 newSize) override { Indices.reallocate(newSize); }
		u32 allocated_size() const override { return Indices.allocated_size(); }
		void* pointer() override { return Indices.pointer(); }
		video::E_INDEX_TYPE getType() const override
		{
			// The type is derived from the element size: two bytes report the 16-bit type, and a T
			// of any other size reports the 32-bit one.
			return sizeof(T) == sizeof(u16) ? video::EIT_16BIT : video::EIT_32BIT;
		}

		core::array<T> Indices;
	};

	explicit CIndexBuffer(video::E_INDEX_TYPE indexType);
	~CIndexBuffer() override;

	// With no list this answers null, and the size and stride queries answer 0.
	void* getData() override { return Indices ? Indices->pointer() : nullptr; }
	video::E_INDEX_TYPE getType() const override;
	void setType(video::E_INDEX_TYPE indexType) override;
	u32 stride() const override { return Indices ? Indices->stride() : 0; }
	u32 size() const override { return Indices ? Indices->size() : 0; }
	// Unlike the size queries, element access and changes use the list unchecked, so one must
	// exist by then.
	void push_back(const u32& element) override { Indices->push_back(element); }
	u32 operator[](u32 index) const override { return (*Indices)[index]; }
	u32 getLast() override { return Indices->getLast(); }
	void setValue(u32 index, u32 value) override { Indices->setValue(index, value); }
	void set_used(u32 usedNow) override { Indices->set_used(usedNow); }
	void reallocate(u32 newSize) override { Indices->reallocate(newSize); }
	u32 allocated_size() const override { return Indices ? Indices->allocated_size() : 0; }
	void* pointer() override { return Indices ? Indices->pointer() : nullptr; }
	E_HARDWARE_MAPPING getHardwareMappingHint() const override { return MappingHint; }
	void setHardwareMappingHint(E_HARDWARE_MAPPING newMappingHint) override { MappingHint = newMappingHint; }
	// Writing indices does not touch the counter, so call this after a batch of edits to make the
	// change visible through getChangedID.
	void setDirty() override { ++ChangedID; }
	u32 getChangedID() const override { return ChangedID; }

private:
	IIndexList* Indices = nullptr;
	E_HARDWARE_MAPPING MappingHint = EHM_NEVER;
	u32 ChangedID = 1;
};
} // namespace zov::scene
