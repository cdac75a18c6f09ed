#pragma once

// The engine's software image: pixels in memory in one of the six colour formats.
#include "video/IImage.h"

namespace zov::video
{
class CImage : public IImage
{
public:
	// New zero-filled pixels.
	CImage(ECOLOR_FORMAT format, const core::dimension2d<s32>& size);
	// With ownForeignMemory the image uses `data` directly, else it copies height x pitch
	// bytes from it; deleteMemory says whether the destructor frees the pixels.
	CImage(ECOLOR_FORMAT format, const core::dimension2d<s32>& size, void* data, bool ownForeignMemory = true,
	       bool deleteMemory = true);
	// The whole source converted to `format` (left zero when no converter exists).
	CImage(ECOLOR_FORMAT format, IImage* source);
	// A part of the source in its own format.
	CImage(IImage* source, const core::position2d<s32>& pos, const core::dimension2d<s32>& size);
	~CImage() override;

	void* lock() override { return Data; }
	void unlock() override {}

	const core::dimension2d<s32>& getDimension() const override { return Size; }
	u32 getBitsPerPixel() const override { return BitsPerPixel; }
	u32 getBytesPerPixel() const override { return BytesPerPixel; }
	u32 getImageDataSizeInBytes() const override
	{
		return static_cast<u32>(Pitch) * static_cast<u32>(Size.Height);
	}
	u32 getImageDataSizeInPixels() const override
	{
		return static_cast<u32>(Size.Width) * static_cast<u32>(Size.Height);
	}

	SColor getPixel(u32 x, u32 y) const override;
	void setPixel(u32 x, u32 y, const SColor& color) override;

	ECOLOR_FORMAT getColorFormat() const override { return Format; }
	u32 getRedMask() const override { return RedMask; }
	u32 getGreenMask() const override { return GreenMask; }
	u32 getBlueMask() const override { return BlueMask; }
	u32 getAlphaMask() const override { return AlphaMask; }
	u32 getPitch() const override { return static_cast<u32>(Pitch); }

	void copyToScaling(void* target, s32 width, s32 height, ECOLOR_FORMAT format = ECF_A8R8G8B8,
	                   u32 pitch = 0) override;
	void copyToScaling(IImage* target) override;
	bool copyTo(IImage* target, const core::position2d<s32>& pos = core::position2d<s32>(0, 0)) override;
	bool copyTo(IImage* target, const core::position2d<s32>& pos, const core::rect<s32>& sourceRect,
	            const core::rect<s32>* clipRect = nullptr) override;
	bool copyToWithAlpha(IImage* target, const core::position2d<s32>& pos, const core::rect<s32>& sourceRect,
	                     const SColor& color, const core::rect<s32>* clipRect = nullptr) override;
	void fill(const SColor& color) override;

	// Box-filtered reduction into a smaller target; `bias` is added to every channel.
	void copyToScalingBoxFilter(IImage* target, s32 bias = 0);

private:
	void initData(ECOLOR_FORMAT format, const core::dimension2d<s32>& size);

	u8* Data = nullptr;
	core::dimension2d<s32> Size;
	u8 BitsPerPixel = 0;
	u8 BytesPerPixel = 0;
	s32 Pitch = 0;
	ECOLOR_FORMAT Format = ECF_UNKNOWN;
	bool DeleteMemory = true;
	u32 RedMask = 0;
	u32 GreenMask = 0;
	u32 BlueMask = 0;
	u32 AlphaMask = 0;
};
} // namespace zov::video
