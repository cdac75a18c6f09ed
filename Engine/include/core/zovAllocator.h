#pragma once

// Stateless allocator embedded in every engine string and array: blocks come
// from the hinted engine operator new and go back through operator delete.
#include "core/zovMemory.h"
#include "core/zovTypes.h"

#include <new>
#include <utility>

namespace zov::core
{
template <typename T>
class zovAllocator
{
public:
	// A request of 0 elements yields null.
	T* allocate(std::size_t count) { return static_cast<T*>(operator new(count * sizeof(T), EMH_DEFAULT)); }

	void deallocate(T* block) { operator delete(block); }

	void construct(T* at, const T& value) { new (static_cast<void*>(at)) T(value); }

	void destruct(T* at) { at->~T(); }
};
} // namespace zov::core
