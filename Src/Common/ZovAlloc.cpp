// The application's allocator: every block is zero-filled, so constructors may
// rely on members they do not set being zero. The engine's allocations and the
// global new/delete operators all end here.
#include "core/zovAssert.h"
#include "core/zovMemory.h"

#include <cstdlib>
#include <new>

namespace
{
// calloc both zero-fills and reports overflow of count * size.
void* zeroedBlock(std::size_t size, const char* who)
{
	void* block = std::calloc(1, size);
	if (!block)
		zov::assertFailed("block != nullptr", who, __FILE__, __LINE__);
	return block;
}
} // namespace

void* ZovAlloc(unsigned long size, zov::MemHint)
{
	if (size == 0)
		return nullptr;
	return zeroedBlock(size, "ZovAlloc");
}

void ZovFree(void* block)
{
	std::free(block);
}

// A throwing operator new must not return null, so size 0 gets a real (1-byte) block.
void* operator new(std::size_t size)
{
	return zeroedBlock(size ? size : 1, "operator new");
}

void* operator new[](std::size_t size)
{
	return zeroedBlock(size ? size : 1, "operator new");
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
	return zeroedBlock(size ? size : 1, "operator new");
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
	return zeroedBlock(size ? size : 1, "operator new");
}

void operator delete(void* block) noexcept
{
	std::free(block);
}

void operator delete[](void* block) noexcept
{
	std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
	std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
	std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
	std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
	std::free(block);
}
