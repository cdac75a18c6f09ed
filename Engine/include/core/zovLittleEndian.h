#pragma once

// Little-endian integers read from unaligned bytes, as archive and file
// formats store them whatever the host's byte order.
#include "core/zovTypes.h"

namespace zov::core
{
inline u16 readLE16(const u8* p)
{
	return static_cast<u16>(p[0] | (p[1] << 8));
}

inline u32 readLE32(const u8* p)
{
	return static_cast<u32>(p[0]) | (static_cast<u32>(p[1]) << 8) | (static_cast<u32>(p[2]) << 16) |
	       (static_cast<u32>(p[3]) << 24);
}

// The same over text buffers that hold binary tokens.
inline u16 readLE16(const c8* p)
{
	return readLE16(reinterpret_cast<const u8*>(p));
}

inline u32 readLE32(const c8* p)
{
	return readLE32(reinterpret_cast<const u8*>(p));
}
} // namespace zov::core
