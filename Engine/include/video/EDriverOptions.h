#pragma once

// Bits of the driver's option word (setOption / getOption).
#include "core/zovTypes.h"

namespace zov::video
{
enum E_DRIVER_OPTION : u32
{
	// Texture creation: 24- and 32-bit images become 16-bit (A1R5G5B5) textures.
	EDO_TEXTURE_16_BIT = 0x1,
	// Texture creation: 16-bit images become 32-bit (A8R8G8B8) textures.
	EDO_TEXTURE_32_BIT = 0x2,
	// Every image keeps its depth class (only clears the rest of its group).
	EDO_TEXTURE_SOURCE_DEPTH = 0x4,
	// Texture creation: like EDO_TEXTURE_16_BIT.
	EDO_TEXTURE_SMALL = 0x8,
	EDO_CREATE_MIPMAPS = 0x10,
	// Texture creation: drop the alpha channel (A1R5G5B5 -> R5G6B5, A8R8G8B8 -> R8G8B8).
	EDO_TEXTURE_NO_ALPHA = 0x20,
	// Depth writes stay on for transparent materials.
	EDO_TRANSPARENT_ZWRITE = 0x40,
	// Small indexed draws go into the dynamic batch.
	EDO_BATCHING = 0x80,
	// A draw that cannot be batched does not flush the pending batch first.
	EDO_NO_FLUSH_BEFORE_DIRECT = 0x100,

	// Setting any of these clears all four first.
	E_DRIVER_OPTION_DEPTH_GROUP = 0xF,
	// The options of a new driver.
	EDO_DEFAULT = EDO_TEXTURE_32_BIT | EDO_CREATE_MIPMAPS
};
} // namespace zov::video
