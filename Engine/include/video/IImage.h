#pragma once

// A block of pixels in one colour format: per-pixel access, copying with clipping
// and format conversion, alpha-blended copying, scaling and filling.
#include "IReferenceCounted.h"
#include "core/dimension2d.h"
#include "core/rect.h"
#include "core/vector2d.h"
#include "video/EColorFormat.h"
#include "video/SColor.h"

namespace zov::video
{
class IImage : public virtual IReferenceCounted
{
public:
	// The pixel data; rows are getPitch() bytes apart, the top row first.
	virtual void* lock() = 0;
	virtual void unlock() = 0;

	virtual const core::dimension2d<s32>& getDimension() const = 0;
	virtual u32 getBitsPerPixel() const = 0;
	virtual u32 getBytesPerPixel() const = 0;
	virtual u32 getImageDataSizeInBytes() const = 0;
	virtual u32 getImageDataSizeInPixels() const = 0;

	// Out-of-range coordinates read as a zero colour and are ignored when written.
	virtual SColor getPixel(u32 x, u32 y) const = 0;
	virtual void setPixel(u32 x, u32 y, const SColor& color) = 0;

	virtual ECOLOR_FORMAT getColorFormat() const = 0;
	virtual u32 getRedMask() const = 0;
	virtual u32 getGreenMask() const = 0;
	virtual u32 getBlueMask() const = 0;
	virtual u32 getAlphaMask() const = 0;
	virtual u32 getPitch() const = 0;

	// Nearest-neighbour copy into raw memory of another size and format; a pitch of 0
	// means rows of width pixels.
	virtual void copyToScaling(void* target, s32 width, s32 height, ECOLOR_FORMAT format = ECF_A8R8G8B8,
	                           u32 pitch = 0) = 0;
	virtual void copyToScaling(IImage* target) = 0;

	// Copies pixels to `pos` of the target, clipped to the target (and to `clipRect`);
	// false when nothing was copied or the formats have no converter.
	virtual bool copyTo(IImage* target, const core::position2d<s32>& pos = core::position2d<s32>(0, 0)) = 0;
	virtual bool copyTo(IImage* target, const core::position2d<s32>& pos, const core::rect<s32>& sourceRect,
	                    const core::rect<s32>* clipRect = nullptr) = 0;
	// Blends by the source alpha, modulated by `color` unless it is opaque white.
	virtual bool copyToWithAlpha(IImage* target, const core::position2d<s32>& pos,
	                             const core::rect<s32>& sourceRect, const SColor& color,
	                             const core::rect<s32>* clipRect = nullptr) = 0;

	virtual void fill(const SColor& color) = 0;

	~IImage() override = default;
};
} // namespace zov::video
