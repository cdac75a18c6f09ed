#include "gui/CGUIColorRing.h"

#include "video/CImage.h"

#include <cmath>

namespace zov::gui
{
namespace
{
constexpr f32 Pi = 3.14159265358979f;
constexpr f32 Pi3 = Pi / 3.f;
constexpr f32 TwoPi = 2.f * Pi;
// 255 over the 5 % of the radius that each soft edge takes.
constexpr f32 EdgeSlope = 5100.f;
// Paintings larger than this are refused rather than allocated.
constexpr s32 MaxSide = 4096;

// One channel of a fully saturated colour at half lightness for a hue.
u32 channel(f32 h)
{
	if (h < 0.f)
		h += TwoPi;
	else if (h > TwoPi)
		h -= TwoPi;
	f32 v = 0.f;
	if (h < Pi3)
		v = (h / Pi3) * 255.f;
	else if (h < Pi)
		v = 255.f;
	else if (h < 4.f * Pi3)
		v = ((4.f * Pi3 - h) / Pi3) * 255.f;
	return static_cast<u32>(v) & 0xFF;
}

void paintRing(video::IImage* image)
{
	const s32 d = image->getDimension().Width;
	const s32 r = d / 2 - 4;
	if (r < 0)
		return;
	auto* bytes = static_cast<u8*>(image->lock());
	if (!bytes)
		return;
	const u32 pitch = image->getPitch();
	// The ring is as wide as the image; on a lower image its rows past the bottom are left out.
	const s32 height = image->getDimension().Height;
	const f32 radius = static_cast<f32>(r);
	for (s32 y = -r; y <= r; ++y)
		for (s32 x = -r; x <= r; ++x)
		{
			if (x * x + y * y >= r * r || y + r + 4 >= height)
				continue;
			const f32 dist = std::sqrt(static_cast<f32>(x * x + y * y));
			const f32 q = dist / radius;
			// The centre and the inner half keep the fill (this also avoids 1 / 0 at the centre).
			if (q < 0.5f)
				continue;
			f32 hue = std::acos(-static_cast<f32>(x) * (1.f / dist));
			if (y > 0)
				hue = TwoPi - hue;
			hue -= Pi / 2.f;

			u32 alpha = 255;
			if (q <= 0.55f)
				alpha = static_cast<u32>((q - 0.5f) * EdgeSlope);
			if (q >= 0.95f)
				alpha = 255 - static_cast<u32>((q - 0.95f) * EdgeSlope);
			const u32 argb = (alpha & 0xFF) << 24 | channel(hue + 2.f * Pi3) << 16 | channel(hue) << 8 |
			                 channel(hue - 2.f * Pi3);
			auto* row = reinterpret_cast<u32*>(bytes + static_cast<u32>(y + r + 4) * pitch);
			row[x + r + 4] = argb;
		}
	image->unlock();
}
} // namespace

video::IImage* CGUIColorRing::paint(const core::dimension2d<s32>& size, s32 supersample)
{
	if (size.Width <= 0 || size.Height <= 0 || supersample < 1 || size.Width > MaxSide / supersample ||
	    size.Height > MaxSide / supersample)
		return nullptr;
	const core::dimension2d<s32> large(size.Width * supersample, size.Height * supersample);
	auto* image = new video::CImage(video::ECF_A8R8G8B8, large);
	image->fill(video::SColor(0, 128, 128, 128));
	paintRing(image);
	if (supersample > 1)
	{
		auto* target = new video::CImage(video::ECF_A8R8G8B8, size);
		image->copyToScalingBoxFilter(target, 0);
		image->drop();
		return target;
	}
	return image;
}
} // namespace zov::gui
