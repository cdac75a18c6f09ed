#pragma once

// Limits every image reader applies to a header's sizes before allocating for it.
#include "core/zovTypes.h"

namespace zov::video
{
// Largest side and largest pixel block a reader accepts; the allocator stops the
// program when memory runs out, so hostile headers must never reach it.
constexpr u64 MaxImageSide = 65535;
constexpr u64 MaxImageBytes = 256ull << 20;

inline bool isImageSizeAllowed(u64 width, u64 height, u64 bytesPerPixel)
{
	return width > 0 && height > 0 && width <= MaxImageSide && height <= MaxImageSide &&
	       width * height * bytesPerPixel <= MaxImageBytes;
}

// Bytes from the file's current position to its end (0 when the position is past it).
template <typename File>
u64 remainingBytes(const File* file)
{
	const long size = file->getSize();
	const long pos = file->getPos();
	return (size > pos && pos >= 0) ? static_cast<u64>(size - pos) : 0;
}
} // namespace zov::video
