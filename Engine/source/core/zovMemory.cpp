/*
 * Forwards the new and delete forms that take a MemHint to ZovAlloc and ZovFree; the deletes
 * ignore the hint.
 */
#include "core/zovMemory.h"

void* operator new(std::size_t size, zov::MemHint hint) noexcept
{
	return ZovAlloc(size, hint);
}

void* operator new[](std::size_t size, zov::MemHint hint) noexcept
{
	return ZovAlloc(size, hint);
}

void operator delete(void* block, zov::MemHint) noexcept
{
	ZovFree(block);
}

void operator delete[](void* block, zov::MemHint) noexcept
{
	ZovFree(block);
}
