/*
 * Copies the icon's bottom rows in reverse order and lowers each pixel's alpha row by row, leaving
 * its colour as it was.
 */
#include "QPM_Lite/QPMReflection.h"

QPMReflection QPMReflection::Of(const std::uint32_t* argb, int width, int height)
{
	QPMReflection r;
	if (!argb || width <= 0 || height <= 0)
		return r;
	r.width = width;
	// As the page computes it: the icon's height times 0.3, cut to whole pixels
	// (18 for a 63-pixel icon).
	r.height = static_cast<int>(static_cast<double>(height) * kHeightShare);
	r.pixels.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
	for (int row = 0; row < r.height; ++row)
	{
		const std::uint32_t* source = argb + static_cast<std::size_t>(height - 1 - row) * width;
		// Row 0 keeps its full alpha; of 18 rows the last has a ramp of 1/18, so 255 becomes 14.
		const float ramp = 1.f - static_cast<float>(row) / static_cast<float>(r.height);
		for (int x = 0; x < width; ++x)
		{
			const std::uint32_t p = source[x];
			const auto alpha = static_cast<std::uint32_t>(static_cast<float>(p >> 24) * ramp + 0.5f);
			r.pixels[static_cast<std::size_t>(row) * width + x] = (alpha << 24) | (p & 0xFFFFFFu);
		}
	}
	return r;
}
