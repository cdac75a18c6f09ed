#pragma once

// Process buffers: the video driver's short-lived scratch memory, taken from
// one process-wide heap that grows and shrinks like a stack, so per-frame
// buffers never touch the general allocator. Requests that do not fit (or any
// request while no heap exists) fall back to the engine's array allocation;
// releasing tells the two apart by address. Single-threaded.
#include "ILogger.h"
#include "core/zovTypes.h"

namespace zov
{
// Memory for `len` bytes (rounded up to whole 32-bit words, 4-byte aligned).
// Null only for a fallback of 0 bytes or a negative length.
void* allocProcessBuffer(int len);

// Gives a process buffer back; null does nothing.
void releaseProcessBuffer(void* buffer);

// Sizes the heap (0 bytes: no heap). Answers 0 when done (also when the heap
// already has that size), 1 when blocks are still allocated (nothing changed),
// 2 when the memory could not be had (no heap remains).
int setProcessBufferHeapSize(int bytes);

// Writes one line per block in use through `logger` (may be null) at `level`
// and answers the number of such blocks.
u32 dumpProcessBufferAllocations(ILogger* logger, ELOG_LEVEL level);
} // namespace zov
