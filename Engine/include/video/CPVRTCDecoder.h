#pragma once

// Software decoder of PVRTC (version 1) compressed textures, 2 and 4 bits per
// pixel, for contexts without hardware support. The texture is a grid of 64-bit
// blocks (8x4 pixels at 2 bits, 4x4 at 4 bits) in Morton order; each block holds
// two colours and per-pixel modulation. Both colours are upscaled bilinearly over
// the block grid (block centres are the samples, the image wraps around) and
// blended per pixel by the modulation weight.
#include "core/zovTypes.h"

namespace zov::video
{
class CPVRTCDecoder
{
public:
	// Bytes of PVRTC data for a width x height image (at least two blocks a side).
	static u64 getDataSize(u32 width, u32 height, bool twoBitsPerPixel);

	// Decodes `data` (getDataSize bytes) into width x height RGBA8 pixels, the
	// first row first, 4 bytes a pixel (red first). Without `alpha` every pixel
	// is opaque. False, with nothing written, when the data is too short or the
	// block grid is not a power of two a side.
	static bool decode(const u8* data, u64 dataSize, u32 width, u32 height, bool twoBitsPerPixel, bool alpha,
	                   u8* rgba);
};
} // namespace zov::video
