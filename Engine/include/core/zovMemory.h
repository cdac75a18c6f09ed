#pragma once

// Engine allocation: every engine allocation passes a hint to the application's
// allocator, which hands out zero-filled memory (null for size 0) and stops the
// program when memory runs out.
#include <cstddef>

namespace zov
{
enum MemHint
{
	EMH_DEFAULT = 0
};
} // namespace zov

// Provided by the application (zero-filled, null for size 0, asserts when out of memory).
void* ZovAlloc(unsigned long size, zov::MemHint hint);
void ZovFree(void* block);

void* operator new(std::size_t size, zov::MemHint hint) noexcept;
void* operator new[](std::size_t size, zov::MemHint hint) noexcept;
void operator delete(void* block, zov::MemHint hint) noexcept;
void operator delete[](void* block, zov::MemHint hint) noexcept;
