/*
 * Holds a pixel buffer in one of six colour formats and reads, writes, fills, copies and scales
 * it. The constructors first run initData, which derives pixel size, masks and row pitch from the
 * format; the buffer is then allocated or taken over, and the pixel methods locate their bytes
 * through those values. Unscaled copies between images go to Blit, while scaling is done here, by
 * picking one source pixel per target pixel or by averaging a box of them.
 */
#include "video/CImage.h"

#include "Blit.h"
#include "core/zovMemory.h"
#include "video/CColorConverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zov::video
{
namespace
{
struct SFormatInfo
{
	u8 bits;
	u8 bytes;
	u32 red;
	u32 green;
	u32 blue;
	u32 alpha;
};

// A format outside the list yields zeros, which gives the image a pitch of 0; getPixel, setPixel
// and fill then end in their default cases.
SFormatInfo formatInfo(ECOLOR_FORMAT format)
{
	switch (format)
	{
	case ECF_A1R5G5B5:
		return {16, 2, 0x7C00, 0x03E0, 0x001F, 0x8000};
	case ECF_R5G6B5:
		return {16, 2, 0xF800, 0x07E0, 0x001F, 0};
	case ECF_R8G8B8:
		return {24, 3, 0xFF0000, 0xFF00, 0xFF, 0};
	case ECF_A8R8G8B8:
		return {32, 4, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};
	case ECF_R8G8B8A8:
		return {32, 4, 0xFF000000, 0xFF0000, 0xFF00, 0xFF};
	case ECF_A8:
		return {8, 1, 0, 0, 0, 0xFF};
	default:
		return {0, 0, 0, 0, 0, 0};
	}
}

// Alpha has one bit, set from 128 upwards; the colours keep their top five bits. Alpha 128 with
// pure red 255 packs to 0x8000 | 31 << 10 = 0xFC00.
inline u16 toA1R5G5B5(const SColor& c)
{
	return static_cast<u16>((c.getAlpha() >= 128 ? 0x8000 : 0) | ((c.getRed() >> 3) << 10) |
	                        ((c.getGreen() >> 3) << 5) | (c.getBlue() >> 3));
}

inline u16 toR5G6B5(const SColor& c)
{
	return static_cast<u16>(((c.getRed() >> 3) << 11) | ((c.getGreen() >> 2) << 5) | (c.getBlue() >> 3));
}

inline u32 toR8G8B8A8(const SColor& c)
{
	return (c.getRed() << 24) | (c.getGreen() << 16) | (c.getBlue() << 8) | c.getAlpha();
}

// Repeats the top bits in the low ones so that the full range is reached: 31 becomes 248 | 7 =
// 255, 16 becomes 128 | 4 = 132, and 0 stays 0.
inline u32 imageWiden5(u32 c)
{
	return (c << 3) | (c >> 2);
}
} // namespace

CImage::CImage(ECOLOR_FORMAT format, const core::dimension2d<s32>& size)
{
	initData(format, size);
	Data = new (EMH_DEFAULT) u8[getImageDataSizeInBytes()];
}

// With ownForeignMemory the image works directly in the caller's buffer, which must cover every
// row and stay valid as long as the image uses it. Otherwise the pixels are copied and the caller
// keeps its buffer; a null data then leaves the new pixels unset.
CImage::CImage(ECOLOR_FORMAT format, const core::dimension2d<s32>& size, void* data, bool ownForeignMemory,
               bool deleteMemory)
{
	initData(format, size);
	if (ownForeignMemory)
	{
		Data = static_cast<u8*>(data);
	}
	else
	{
		Data = new (EMH_DEFAULT) u8[getImageDataSizeInBytes()];
		if (Data && data)
			std::memcpy(Data, data, getImageDataSizeInBytes());
	}
	// Must follow initData, which sets DeleteMemory to true. A foreign buffer handed over with
	// deleteMemory set is released with delete[], so it has to come from a matching array new.
	DeleteMemory = deleteMemory;
}

CImage::CImage(ECOLOR_FORMAT format, IImage* source)
{
	if (!source)
	{
		initData(format, core::dimension2d<s32>(0, 0));
		return;
	}
	initData(format, source->getDimension());
	Data = new (EMH_DEFAULT) u8[getImageDataSizeInBytes()];
	Blit(BLITTER_TEXTURE, this, nullptr, nullptr, source, nullptr, 0);
}

CImage::CImage(IImage* source, const core::position2d<s32>& pos, const core::dimension2d<s32>& size)
{
	if (!source)
	{
		initData(ECF_A8R8G8B8, core::dimension2d<s32>(0, 0));
		return;
	}
	initData(source->getColorFormat(), size);
	Data = new (EMH_DEFAULT) u8[getImageDataSizeInBytes()];
	const core::rect<s32> sourceRect(pos.X, pos.Y, pos.X + size.Width, pos.Y + size.Height);
	Blit(BLITTER_TEXTURE, this, nullptr, nullptr, source, &sourceRect, 0);
}

CImage::~CImage()
{
	if (DeleteMemory)
		delete[] Data;
}

void CImage::initData(ECOLOR_FORMAT format, const core::dimension2d<s32>& size)
{
	const SFormatInfo info = formatInfo(format);
	Format = format;
	// Negative sizes become 0, so the later casts to u32 and size_t never see a negative extent.
	Size.Width = std::max(size.Width, 0);
	Size.Height = std::max(size.Height, 0);
	BitsPerPixel = info.bits;
	BytesPerPixel = info.bytes;
	RedMask = info.red;
	GreenMask = info.green;
	BlueMask = info.blue;
	AlphaMask = info.alpha;
	// Rows are packed without padding: five R8G8B8 pixels give a pitch of 15, not 16.
	Pitch = Size.Width * BytesPerPixel;
	DeleteMemory = true;
}

SColor CImage::getPixel(u32 x, u32 y) const
{
	// The coordinates are unsigned, so a negative value passed in wraps to a huge one and is
	// rejected by the same test.
	if (!Data || x >= static_cast<u32>(Size.Width) || y >= static_cast<u32>(Size.Height))
		return SColor(0);

	const u8* p = Data + static_cast<size_t>(y) * Pitch + static_cast<size_t>(x) * BytesPerPixel;
	switch (Format)
	{
	case ECF_A1R5G5B5:
	{
		u16 c;
		// memcpy works at any address, so the pixel need not be aligned for its type.
		std::memcpy(&c, p, 2);
		return SColor((c & 0x8000) ? 255 : 0, imageWiden5((c >> 10) & 0x1F), imageWiden5((c >> 5) & 0x1F),
		              imageWiden5(c & 0x1F));
	}
	case ECF_R5G6B5:
	{
		u16 c;
		std::memcpy(&c, p, 2);
		// Shifted without repeating the top bits, unlike A1R5G5B5: a full red of 31 reads as 248
		// and a full green of 63 as 252.
		return SColor(255, ((c >> 11) & 0x1F) << 3, ((c >> 5) & 0x3F) << 2, (c & 0x1F) << 3);
	}
	case ECF_R8G8B8:
		return SColor(255, p[0], p[1], p[2]);
	case ECF_A8R8G8B8:
	{
		u32 c;
		std::memcpy(&c, p, 4);
		return SColor(c);
	}
	case ECF_R8G8B8A8:
	{
		u32 c;
		std::memcpy(&c, p, 4);
		// Alpha sits in the lowest byte here, so the word has to be taken apart instead of passed
		// on as in A8R8G8B8.
		return SColor(c & 0xFF, c >> 24, (c >> 16) & 0xFF, (c >> 8) & 0xFF);
	}
	case ECF_A8:
		return SColor(p[0], 0, 0, 0);
	default:
		return SColor(0);
	}
}

void CImage::setPixel(u32 x, u32 y, const SColor& color)
{
	if (!Data || x >= static_cast<u32>(Size.Width) || y >= static_cast<u32>(Size.Height))
		return;

	u8* p = Data + static_cast<size_t>(y) * Pitch + static_cast<size_t>(x) * BytesPerPixel;
	switch (Format)
	{
	case ECF_A1R5G5B5:
	{
		const u16 c = toA1R5G5B5(color);
		std::memcpy(p, &c, 2);
		break;
	}
	case ECF_R5G6B5:
	{
		const u16 c = toR5G6B5(color);
		std::memcpy(p, &c, 2);
		break;
	}
	case ECF_R8G8B8:
		p[0] = color.R;
		p[1] = color.G;
		p[2] = color.B;
		break;
	case ECF_A8R8G8B8:
	{
		const u32 c = color.color();
		std::memcpy(p, &c, 4);
		break;
	}
	case ECF_R8G8B8A8:
	{
		const u32 c = toR8G8B8A8(color);
		std::memcpy(p, &c, 4);
		break;
	}
	case ECF_A8:
		p[0] = color.A;
		break;
	default:
		break;
	}
}

void CImage::fill(const SColor& color)
{
	if (!Data)
		return;
	const size_t bytes = getImageDataSizeInBytes();

	u32 word;
	switch (Format)
	{
	case ECF_A1R5G5B5:
		word = toA1R5G5B5(color);
		// Two equal pixels share one word: 0xFC00 becomes 0xFC00FC00.
		word |= word << 16;
		break;
	case ECF_R5G6B5:
		word = toR5G6B5(color);
		word |= word << 16;
		break;
	case ECF_A8R8G8B8:
		word = color.color();
		break;
	case ECF_R8G8B8A8:
		word = toR8G8B8A8(color);
		break;
	// Three-byte pixels do not repeat on a 32-bit boundary, so they are written byte by byte and
	// skip the word loop.
	case ECF_R8G8B8:
		for (size_t i = 0; i < bytes; i += 3)
		{
			Data[i] = color.R;
			Data[i + 1] = color.G;
			Data[i + 2] = color.B;
		}
		return;
	case ECF_A8:
		std::memset(Data, color.A, bytes);
		return;
	default:
		return;
	}

	// Whole 32-bit words, eight at a time, then the rest; a 16-bit image of an odd
	// pixel count ends in half a word.
	const size_t words = bytes / 4;
	u32* dst = reinterpret_cast<u32*>(Data);
	size_t i = 0;
	for (; i + 8 <= words; i += 8)
	{
		dst[i] = word;
		dst[i + 1] = word;
		dst[i + 2] = word;
		dst[i + 3] = word;
		dst[i + 4] = word;
		dst[i + 5] = word;
		dst[i + 6] = word;
		dst[i + 7] = word;
	}
	for (; i < words; ++i)
		dst[i] = word;
	// Three 16-bit pixels are 6 bytes: one word covers the first two and this writes the third at
	// offset 4. With 32-bit pixels the bit is never set.
	if (bytes & 2)
	{
		const u16 half = static_cast<u16>(word);
		std::memcpy(Data + words * 4, &half, 2);
	}
}

bool CImage::copyTo(IImage* target, const core::position2d<s32>& pos)
{
	return Blit(BLITTER_TEXTURE, target, nullptr, &pos, this, nullptr, 0);
}

bool CImage::copyTo(IImage* target, const core::position2d<s32>& pos, const core::rect<s32>& sourceRect,
                    const core::rect<s32>* clipRect)
{
	return Blit(BLITTER_TEXTURE, target, clipRect, &pos, this, &sourceRect, 0);
}

bool CImage::copyToWithAlpha(IImage* target, const core::position2d<s32>& pos,
                             const core::rect<s32>& sourceRect, const SColor& color,
                             const core::rect<s32>* clipRect)
{
	// Only opaque white takes the plain blend; white with a lower alpha still goes through the
	// colour blend.
	const bool white =
	    color.getAlpha() == 255 && color.getRed() == 255 && color.getGreen() == 255 && color.getBlue() == 255;
	// Both the 16- and the 32-bit colour blends take the colour as an A8R8G8B8 word.
	return Blit(white ? BLITTER_TEXTURE_ALPHA_BLEND : BLITTER_TEXTURE_ALPHA_COLOR_BLEND, target, clipRect,
	            &pos, this, &sourceRect, color.color());
}

// Writes the image into raw memory of the given size and format, where a pitch of 0 means packed
// rows. Equal format and size are copied as bytes; anything else takes the nearest source pixel at
// or before each position and converts it. The target must hold pitch * height bytes.
void CImage::copyToScaling(void* target, s32 width, s32 height, ECOLOR_FORMAT format, u32 pitch)
{
	if (!target || width <= 0 || height <= 0 || !Data)
		return;

	const u32 targetBytes = formatInfo(format).bytes;
	if (pitch == 0)
		pitch = static_cast<u32>(width) * targetBytes;

	u8* out = static_cast<u8*>(target);
	if (format == Format && width == Size.Width && height == Size.Height)
	{
		if (pitch == static_cast<u32>(Pitch))
		{
			std::memcpy(out, Data, getImageDataSizeInBytes());
			return;
		}
		// A wider target row has its tail cleared: with a Pitch of 30 and a pitch of 32, 30 bytes
		// are copied and 2 zeroed. A narrower one cuts the row short.
		const size_t rowBytes = std::min<size_t>(static_cast<size_t>(Pitch), pitch);
		const u8* in = Data;
		for (s32 y = 0; y < height; ++y, in += Pitch, out += pitch)
		{
			std::memcpy(out, in, rowBytes);
			if (pitch > rowBytes)
				std::memset(out + rowBytes, 0, pitch - rowBytes);
		}
		return;
	}

	// An empty source would make the clamps below yield index -1.
	if (Size.Width <= 0 || Size.Height <= 0)
		return;
	// Source pixels per target pixel: 4 columns stretched to 8 give 0.5, which reads columns 0, 0,
	// 1, 1, 2, 2, 3, 3.
	const f32 stepX = static_cast<f32>(Size.Width) / static_cast<f32>(width);
	const f32 stepY = static_cast<f32>(Size.Height) / static_cast<f32>(height);
	f32 sy = 0.f;
	for (s32 y = 0; y < height; ++y, sy += stepY, out += pitch)
	{
		// accumulated steps may round past the last row or column
		const s32 row = std::min(static_cast<s32>(sy), Size.Height - 1);
		const u8* in = Data + static_cast<size_t>(row) * Pitch;
		f32 sx = 0.f;
		u8* dst = out;
		for (s32 x = 0; x < width; ++x, sx += stepX, dst += targetBytes)
		{
			const s32 col = std::min(static_cast<s32>(sx), Size.Width - 1);
			CColorConverter::convert_viaFormat(in + static_cast<size_t>(col) * BytesPerPixel, Format, 1, dst,
			                                   format);
		}
	}
}

void CImage::copyToScaling(IImage* target)
{
	if (!target)
		return;
	const core::dimension2d<s32>& targetSize = target->getDimension();
	if (targetSize == Size)
	{
		copyTo(target);
		return;
	}
	// The raw overload returns early on a null pointer, so a failed lock writes nothing; unlock is
	// called either way.
	copyToScaling(target->lock(), targetSize.Width, targetSize.Height, target->getColorFormat(),
	              target->getPitch());
	target->unlock();
}

// Averages a box of source pixels for each target pixel. It goes through getPixel and setPixel, so
// the two formats may differ. The bias is added to all four channels, alpha included, after
// averaging.
void CImage::copyToScalingBoxFilter(IImage* target, s32 bias)
{
	if (!target)
		return;
	const core::dimension2d<s32> targetSize = target->getDimension();
	if (targetSize.Width <= 0 || targetSize.Height <= 0 || Size.Width <= 0 || Size.Height <= 0)
		return;

	const f32 stepX = static_cast<f32>(Size.Width) / static_cast<f32>(targetSize.Width);
	const f32 stepY = static_cast<f32>(Size.Height) / static_cast<f32>(targetSize.Height);
	// Rounded up so that no source column is skipped: shrinking 640 to 256 gives a step of 2.5 and
	// boxes of 3, starting at 0, 2 and 5, so neighbours can overlap.
	const s32 fx = static_cast<s32>(std::ceil(stepX));
	const s32 fy = static_cast<s32>(std::ceil(stepY));
	// 2^shift is the largest power of two not above the box area
	s32 shift;
	std::frexp(static_cast<f32>(fx * fy), &shift);
	// frexp returns a fraction from 0.5 up to 1, so its exponent is one too high: a 2 by 2 box is
	// 0.5 * 2^3, which leaves a shift of 2, a division by 4.
	--shift;

	target->lock();
	f32 sy = 0.f;
	for (s32 y = 0; y < targetSize.Height; ++y, sy += stepY)
	{
		f32 sx = 0.f;
		for (s32 x = 0; x < targetSize.Width; ++x, sx += stepX)
		{
			s32 a = 0, r = 0, g = 0, b = 0;
			for (s32 i = 0; i < fy; ++i)
			{
				for (s32 k = 0; k < fx; ++k)
				{
					const SColor c =
					    getPixel(static_cast<u32>(std::floor(sx)) + k, static_cast<u32>(std::floor(sy)) + i);
					a += c.getAlpha();
					r += c.getRed();
					g += c.getGreen();
					b += c.getBlue();
				}
			}
			// Clamped because the bias can leave the byte range: an average of 250 with a bias of
			// 10 is stored as 255.
			const auto channel = [bias, shift](s32 sum) { return std::clamp(bias + (sum >> shift), 0, 255); };
			target->setPixel(x, y, SColor(channel(a), channel(r), channel(g), channel(b)));
		}
	}
	target->unlock();
}
} // namespace zov::video
