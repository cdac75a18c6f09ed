#pragma once

// Rectangle copies and blends between images, with clipping and per-format row functions.
#include "video/IImage.h"

namespace zov::video
{
enum eBlitter
{
	BLITTER_INVALID = 0,
	BLITTER_COLOR,
	BLITTER_COLOR_ALPHA,
	BLITTER_TEXTURE,
	BLITTER_TEXTURE_ALPHA_BLEND,
	BLITTER_TEXTURE_ALPHA_COLOR_BLEND
};

// One clipped blit, as the row functions see it.
struct SBlitJob
{
	core::rect<s32> Dest;
	core::rect<s32> Source;
	u32 argb = 0;
	const u8* src = nullptr;
	u8* dst = nullptr;
	s32 width = 0;
	s32 height = 0;
	u32 srcPitch = 0;
	u32 dstPitch = 0;
	u32 srcPixelMul = 0;
	u32 dstPixelMul = 0;
};

// Blits `sourceClip` of the source (all of it when null) to `destPos` of the destination,
// clipped to the source, the destination and `destClip`. The colour kinds ignore the source.
// False when nothing was drawn or the formats have no row function.
bool Blit(eBlitter kind, IImage* dest, const core::rect<s32>* destClip, const core::position2d<s32>* destPos,
          IImage* source, const core::rect<s32>* sourceClip, u32 argb);
} // namespace zov::video
