/*
 * Copies, blends or fills a clipped rectangle of pixels between images. Blit picks a routine from
 * the operation and the colour formats, clips the rectangles, then locks the images and hands the
 * routine a job with start pointers, pitches and sizes. An unsupported combination fails before a
 * lock is taken. The routines check no bounds themselves, so they depend on the clipping having
 * kept the job inside both images.
 */
#include "Blit.h"

#include <algorithm>
#include <cstring>

namespace zov::video
{
namespace
{
using tExecuteBlit = void (*)(const SBlitJob* job);

// Copying through memcpy keeps the access valid for addresses that are not aligned to the word
// size.
inline u32 load32(const u8* p)
{
	u32 v;
	std::memcpy(&v, p, 4);
	return v;
}
inline void store32(u8* p, u32 v)
{
	std::memcpy(p, &v, 4);
}
inline u16 load16(const u8* p)
{
	u16 v;
	std::memcpy(&v, p, 2);
	return v;
}
inline void store16(u8* p, u16 v)
{
	std::memcpy(p, &v, 2);
}

// Repeats the top bits in the low ones so the full range is reached: 31 becomes 255 and 16 becomes
// 132, where a plain shift would end at 248.
inline u32 widen5(u32 c)
{
	return (c << 3) | (c >> 2);
}

inline u32 blitA1R5G5B5ToA8R8G8B8(u32 c)
{
	const u32 a = (c & 0x8000) ? 0xFF000000u : 0u;
	return a | (widen5((c >> 10) & 0x1F) << 16) | (widen5((c >> 5) & 0x1F) << 8) | widen5(c & 0x1F);
}

inline u16 a8r8g8b8ToA1R5G5B5(u32 c)
{
	// The single alpha bit is set from 128 upwards; the colour channels just lose their low three
	// bits.
	const u32 a = (c >> 24) >= 128 ? 0x8000u : 0u;
	return static_cast<u16>(a | ((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) | ((c >> 3) & 0x001F));
}

// d + (s - d) * a / 256 on one 8-bit channel.
inline u32 lerpChannel(u32 d, u32 s, s32 a)
{
	// The signed shift rounds down, also for falling values: d = 10, s = 5, a = 129 gives -645 >>
	// 8 = -3, so 7.
	return static_cast<u32>(static_cast<s32>(d) + ((static_cast<s32>(s) - static_cast<s32>(d)) * a >> 8)) &
	       0xFF;
}

// Source over destination by the source alpha; the result's alpha is the usual
// "over" coverage, so an opaque destination stays opaque.
inline u32 blend32(u32 d, u32 s)
{
	const u32 sa = s >> 24;
	if (sa == 0)
		return d;
	if (sa == 255)
		return s;
	// Stretches the upper half by one so the division by 256 fits: 128 becomes 129, while 127
	// stays.
	const s32 a = static_cast<s32>(sa + (sa >> 7));
	const u32 da = d >> 24;
	// Adding 127 rounds to nearest. With sa = 128 over da = 255 the second term is 127 and the sum
	// 255; over da = 0 the result is 128.
	const u32 outA = sa + (da * (255 - sa) + 127) / 255;
	return (outA << 24) | (lerpChannel((d >> 16) & 0xFF, (s >> 16) & 0xFF, a) << 16) |
	       (lerpChannel((d >> 8) & 0xFF, (s >> 8) & 0xFF, a) << 8) | lerpChannel(d & 0xFF, s & 0xFF, a);
}

// Channel-wise product of a pixel and a colour word, both A8R8G8B8.
inline u32 modulate32(u32 s, u32 c)
{
	// Shifting by 8 divides by 256, not 255, so 255 times 255 gives 254. A white opaque colour
	// word therefore darkens slightly, and its result takes the mixing path in blend32 instead of
	// the opaque shortcut.
	const u32 a = ((s >> 24) * (c >> 24)) >> 8;
	const u32 r = (((s >> 16) & 0xFF) * ((c >> 16) & 0xFF)) >> 8;
	const u32 g = (((s >> 8) & 0xFF) * ((c >> 8) & 0xFF)) >> 8;
	const u32 b = ((s & 0xFF) * (c & 0xFF)) >> 8;
	return (a << 24) | (r << 16) | (g << 8) | b;
}

// 1-bit alpha: an opaque source pixel replaces the destination, a transparent one leaves it.
inline u16 blend16(u16 d, u16 s)
{
	return (s & 0x8000) ? s : d;
}

// A1R5G5B5 pixel times the colour word, in 5 bits a channel.
inline u16 modulate16(u16 s, u32 c)
{
	// The shifts by 19, 11 and 3 take the top five bits of the colour's channels. Full times full
	// is 31 * 31 >> 5 = 30.
	const u32 r = ((((c >> 19) & 0x1F) * ((s >> 10) & 0x1F)) >> 5) << 10;
	const u32 g = ((((c >> 11) & 0x1F) * ((s >> 5) & 0x1F)) >> 5) << 5;
	const u32 b = (((c >> 3) & 0x1F) * (s & 0x1F)) >> 5;
	// The pixel stays opaque only if its own bit is set and the colour's alpha is at least 128.
	const u32 a = ((s & 0x8000) && (c >> 24) >= 128) ? 0x8000 : 0;
	return static_cast<u16>(a | r | g | b);
}

// Runs fn on source and destination pixel pairs, row by row. Rows advance by pitch, not by width,
// so padding at the row ends is left alone. Colour fills pass a source step of 0 because their fn
// ignores the source.
template <typename PixelFn>
void forEachRow(const SBlitJob* job, u32 srcBytes, u32 dstBytes, PixelFn fn)
{
	const u8* src = job->src;
	u8* dst = job->dst;
	for (s32 y = 0; y < job->height; ++y)
	{
		const u8* s = src;
		u8* d = dst;
		for (s32 x = 0; x < job->width; ++x, s += srcBytes, d += dstBytes)
			fn(s, d);
		src += job->srcPitch;
		dst += job->dstPitch;
	}
}

void executeBlit_TextureCopy_x_to_x(const SBlitJob* job)
{
	// The destination pixel size serves for both sides, since getBlitter picks this routine only
	// for equal formats.
	const size_t rowBytes = static_cast<size_t>(job->width) * job->dstPixelMul;
	const u8* src = job->src;
	u8* dst = job->dst;
	for (s32 y = 0; y < job->height; ++y)
	{
		std::memmove(dst, src, rowBytes);
		src += job->srcPitch;
		dst += job->dstPitch;
	}
}

void executeBlit_TextureCopy_32_to_16(const SBlitJob* job)
{
	forEachRow(job, 4, 2,
	           [](const u8* s, u8* d)
	           {
		           const u32 c = load32(s);
		           const u32 alpha = c >> 24;
		           // Alpha 128 gives a = 129, so red 200 becomes 100 and is stored as 12. The
		           // alpha bit still switches at 128: sa is 128 there, but 126 for alpha 127.
		           const u32 a = alpha + (alpha >> 7);
		           // the colour premultiplied by its alpha; the alpha channel itself counts as 255
		           const u32 sa = (255 * a) >> 8;
		           const u32 r = (((c >> 16) & 0xFF) * a) >> 8;
		           const u32 g = (((c >> 8) & 0xFF) * a) >> 8;
		           const u32 b = ((c & 0xFF) * a) >> 8;
		           store16(d, static_cast<u16>((sa >= 128 ? 0x8000 : 0) | ((r >> 3) << 10) | ((g >> 3) << 5) |
		                                       (b >> 3)));
	           });
}

void executeBlit_TextureCopy_24_to_16(const SBlitJob* job)
{
	// The source bytes are in red, green, blue order, and the result is marked opaque because the
	// source has no alpha.
	forEachRow(
	    job, 3, 2,
	    [](const u8* s, u8* d)
	    { store16(d, static_cast<u16>(0x8000 | ((s[0] >> 3) << 10) | ((s[1] >> 3) << 5) | (s[2] >> 3))); });
}

void executeBlit_TextureCopy_16_to_32(const SBlitJob* job)
{
	forEachRow(job, 2, 4, [](const u8* s, u8* d) { store32(d, blitA1R5G5B5ToA8R8G8B8(load16(s))); });
}

void executeBlit_TextureCopy_16_to_32_RGBA(const SBlitJob* job)
{
	forEachRow(job, 2, 4,
	           [](const u8* s, u8* d)
	           {
		           const u32 c = blitA1R5G5B5ToA8R8G8B8(load16(s));
		           // Rotates the word so alpha moves from the top byte to the bottom: 0xFF102030
		           // becomes 0x102030FF.
		           store32(d, (c << 8) | (c >> 24));
	           });
}

void executeBlit_TextureCopy_24_to_32(const SBlitJob* job)
{
	forEachRow(
	    job, 3, 4,
	    [](const u8* s, u8* d)
	    { store32(d, 0xFF000000u | (static_cast<u32>(s[0]) << 16) | (static_cast<u32>(s[1]) << 8) | s[2]); });
}

void executeBlit_TextureCopy_32_to_32_RGBA(const SBlitJob* job)
{
	forEachRow(job, 4, 4,
	           [](const u8* s, u8* d)
	           {
		           const u32 c = load32(s);
		           store32(d, (c << 8) | (c >> 24));
	           });
}

void executeBlit_TextureBlend_32_to_32(const SBlitJob* job)
{
	forEachRow(job, 4, 4, [](const u8* s, u8* d) { store32(d, blend32(load32(d), load32(s))); });
}

void executeBlit_TextureBlendColor_32_to_32(const SBlitJob* job)
{
	// The colour is applied to the source before blending, so its alpha also scales how strongly
	// the source covers the destination.
	const u32 color = job->argb;
	forEachRow(job, 4, 4,
	           [color](const u8* s, u8* d) { store32(d, blend32(load32(d), modulate32(load32(s), color))); });
}

void executeBlit_TextureBlend_16_to_16(const SBlitJob* job)
{
	forEachRow(job, 2, 2, [](const u8* s, u8* d) { store16(d, blend16(load16(d), load16(s))); });
}

void executeBlit_TextureBlendColor_16_to_16(const SBlitJob* job)
{
	const u32 color = job->argb;
	forEachRow(job, 2, 2,
	           [color](const u8* s, u8* d) { store16(d, blend16(load16(d), modulate16(load16(s), color))); });
}

void executeBlit_Color_16(const SBlitJob* job)
{
	// Converted once up front, as the same value goes to the whole rectangle.
	const u16 c = a8r8g8b8ToA1R5G5B5(job->argb);
	forEachRow(job, 0, 2, [c](const u8*, u8* d) { store16(d, c); });
}

void executeBlit_Color_32(const SBlitJob* job)
{
	const u32 c = job->argb;
	forEachRow(job, 0, 4, [c](const u8*, u8* d) { store32(d, c); });
}

// Blends in 8 bits per channel and converts back, so a partly transparent colour still mixes
// although the destination has one alpha bit. On a transparent pixel, alpha 128 sets that bit and
// alpha 64 leaves it clear.
void executeBlit_ColorAlpha_16(const SBlitJob* job)
{
	const u32 c = job->argb;
	forEachRow(job, 0, 2,
	           [c](const u8*, u8* d)
	           { store16(d, a8r8g8b8ToA1R5G5B5(blend32(blitA1R5G5B5ToA8R8G8B8(load16(d)), c))); });
}

void executeBlit_ColorAlpha_32(const SBlitJob* job)
{
	const u32 c = job->argb;
	forEachRow(job, 0, 4, [c](const u8*, u8* d) { store32(d, blend32(load32(d), c)); });
}

// Returns null for a combination without a routine. Plain copies test for equal formats first, so
// they also cover formats that have no conversion here; blending needs the same 16-bit or 32-bit
// format on both sides.
tExecuteBlit getBlitter(eBlitter kind, ECOLOR_FORMAT sourceFormat, ECOLOR_FORMAT destFormat)
{
	switch (kind)
	{
	case BLITTER_TEXTURE:
		if (sourceFormat == destFormat)
			return executeBlit_TextureCopy_x_to_x;
		if (sourceFormat == ECF_A8R8G8B8 && destFormat == ECF_A1R5G5B5)
			return executeBlit_TextureCopy_32_to_16;
		if (sourceFormat == ECF_R8G8B8 && destFormat == ECF_A1R5G5B5)
			return executeBlit_TextureCopy_24_to_16;
		if (sourceFormat == ECF_A1R5G5B5 && destFormat == ECF_A8R8G8B8)
			return executeBlit_TextureCopy_16_to_32;
		if (sourceFormat == ECF_A1R5G5B5 && destFormat == ECF_R8G8B8A8)
			return executeBlit_TextureCopy_16_to_32_RGBA;
		if (sourceFormat == ECF_R8G8B8 && destFormat == ECF_A8R8G8B8)
			return executeBlit_TextureCopy_24_to_32;
		if (sourceFormat == ECF_A8R8G8B8 && destFormat == ECF_R8G8B8A8)
			return executeBlit_TextureCopy_32_to_32_RGBA;
		break;
	case BLITTER_TEXTURE_ALPHA_BLEND:
		if (sourceFormat == ECF_A1R5G5B5 && destFormat == ECF_A1R5G5B5)
			return executeBlit_TextureBlend_16_to_16;
		if (sourceFormat == ECF_A8R8G8B8 && destFormat == ECF_A8R8G8B8)
			return executeBlit_TextureBlend_32_to_32;
		break;
	case BLITTER_TEXTURE_ALPHA_COLOR_BLEND:
		if (sourceFormat == ECF_A1R5G5B5 && destFormat == ECF_A1R5G5B5)
			return executeBlit_TextureBlendColor_16_to_16;
		if (sourceFormat == ECF_A8R8G8B8 && destFormat == ECF_A8R8G8B8)
			return executeBlit_TextureBlendColor_32_to_32;
		break;
	case BLITTER_COLOR:
		if (destFormat == ECF_A1R5G5B5)
			return executeBlit_Color_16;
		if (destFormat == ECF_A8R8G8B8)
			return executeBlit_Color_32;
		break;
	case BLITTER_COLOR_ALPHA:
		if (destFormat == ECF_A1R5G5B5)
			return executeBlit_ColorAlpha_16;
		if (destFormat == ECF_A8R8G8B8)
			return executeBlit_ColorAlpha_32;
		break;
	default:
		break;
	}
	return nullptr;
}

// Rectangle in 64-bit corners, so hostile positions cannot overflow.
struct SRect64
{
	// x1 and y1 are exclusive: the width is x1 - x0, and x0 >= x1 means empty.
	s64 x0, y0, x1, y1;
};

SRect64 toRect64(const core::rect<s32>& r)
{
	return {r.UpperLeftCorner.X, r.UpperLeftCorner.Y, r.LowerRightCorner.X, r.LowerRightCorner.Y};
}
} // namespace

// A null clip stands for the whole image and a null destPos for (0,0). Colour fills ignore destPos
// and the source, which may then be null. False means nothing was drawn, including when clipping
// leaves no pixels.
bool Blit(eBlitter kind, IImage* dest, const core::rect<s32>* destClip, const core::position2d<s32>* destPos,
          IImage* source, const core::rect<s32>* sourceClip, u32 argb)
{
	if (!dest)
		return false;
	const bool colorOnly = kind == BLITTER_COLOR || kind == BLITTER_COLOR_ALPHA;
	if (!colorOnly && !source)
		return false;

	// The source is asked for its format only when the operation needs one, as it can be null for
	// a colour fill.
	const tExecuteBlit blitter =
	    getBlitter(kind, colorOnly ? ECF_UNKNOWN : source->getColorFormat(), dest->getColorFormat());
	if (!blitter)
		return false;

	// The destination clip never reaches outside the destination.
	const core::dimension2d<s32>& destSize = dest->getDimension();
	SRect64 clip = destClip ? toRect64(*destClip) : SRect64{0, 0, destSize.Width, destSize.Height};
	clip.x0 = std::max<s64>(clip.x0, 0);
	clip.y0 = std::max<s64>(clip.y0, 0);
	clip.x1 = std::min<s64>(clip.x1, destSize.Width);
	clip.y1 = std::min<s64>(clip.y1, destSize.Height);

	s64 posX = destPos ? destPos->X : 0;
	s64 posY = destPos ? destPos->Y : 0;
	SRect64 src;
	if (colorOnly)
	{
		// a colour fills the clip rectangle; there is no source to read
		src = clip;
		// Placing the fill at the clip's corner makes the intersection below yield the clip
		// itself, and lets an empty clip return false there.
		posX = clip.x0;
		posY = clip.y0;
	}
	else
	{
		// The source rectangle is clipped to the source image; the part cut from its
		// upper-left moves the destination position with it.
		const core::dimension2d<s32>& sourceSize = source->getDimension();
		src = sourceClip ? toRect64(*sourceClip) : SRect64{0, 0, sourceSize.Width, sourceSize.Height};
		if (src.x0 < 0)
		{
			// A source rectangle starting at -3 with posX 10 becomes start 0 and posX 13, so the
			// remaining pixels land where they would have been.
			posX -= src.x0;
			src.x0 = 0;
		}
		if (src.y0 < 0)
		{
			posY -= src.y0;
			src.y0 = 0;
		}
		src.x1 = std::min<s64>(src.x1, sourceSize.Width);
		src.y1 = std::min<s64>(src.y1, sourceSize.Height);
		if (src.x0 >= src.x1 || src.y0 >= src.y1)
			return false;
	}

	// Intersects the clip with the source rectangle as placed on the destination.
	const s64 x0 = std::max(clip.x0, posX);
	const s64 y0 = std::max(clip.y0, posY);
	const s64 x1 = std::min(clip.x1, posX + (src.x1 - src.x0));
	const s64 y1 = std::min(clip.y1, posY + (src.y1 - src.y0));
	if (x0 >= x1 || y0 >= y1)
		return false;

	SBlitJob job;
	job.Dest = core::rect<s32>(static_cast<s32>(x0), static_cast<s32>(y0), static_cast<s32>(x1),
	                           static_cast<s32>(y1));
	// Maps the clipped corner back into the source: with posX = -5, src.x0 = 0 and x0 = 0, reading
	// starts at column 5. The narrowing casts lose nothing, since clipping has bounded the values
	// by the image sizes.
	const s64 sx0 = x0 - posX + src.x0;
	const s64 sy0 = y0 - posY + src.y0;
	job.Source = core::rect<s32>(static_cast<s32>(sx0), static_cast<s32>(sy0),
	                             static_cast<s32>(sx0 + x1 - x0), static_cast<s32>(sy0 + y1 - y0));
	job.argb = argb;
	job.width = static_cast<s32>(x1 - x0);
	job.height = static_cast<s32>(y1 - y0);
	job.dstPitch = dest->getPitch();
	job.dstPixelMul = dest->getBytesPerPixel();

	u8* destData = static_cast<u8*>(dest->lock());
	if (!destData)
		return false;
	// Rows are found by pitch and columns by pixel size; clipping guarantees x0 and y0 are not
	// negative, so the casts hold.
	job.dst = destData + static_cast<size_t>(y0) * job.dstPitch + static_cast<size_t>(x0) * job.dstPixelMul;

	if (!colorOnly)
	{
		job.srcPitch = source->getPitch();
		job.srcPixelMul = source->getBytesPerPixel();
		const u8* sourceData = static_cast<const u8*>(source->lock());
		if (!sourceData)
		{
			// The destination is already locked here and must be released on this early exit.
			dest->unlock();
			return false;
		}
		job.src =
		    sourceData + static_cast<size_t>(sy0) * job.srcPitch + static_cast<size_t>(sx0) * job.srcPixelMul;
	}

	blitter(&job);

	// Locks are released in reverse order, and the source only if it was locked.
	if (!colorOnly)
		source->unlock();
	dest->unlock();
	return true;
}
} // namespace zov::video
