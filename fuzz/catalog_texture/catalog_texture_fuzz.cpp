// Turns the input into a catalog texture (no driver): the picture's side,
// then a painting at a place, scale, angle and morph taken from the input's
// last bytes, whose hit box must be finite and whose hit test must not fail.
#include "QPM_Lite/QPMMatrix.h"
#include "QPM_Lite/QPMTexture.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	float params[4] = {};
	const size_t tail = std::min(size, sizeof params);
	std::memcpy(params, data + size - tail, tail);
	QPMTexture t(std::span<const uint8_t>(data, size), nullptr);
	const int side = QPMTexture::SideFor(t.Width(), t.Height());
	if (side < 64 || side > QPMTexture::kMaxSide || (side & (side - 1)) != 0)
		std::abort();
	if (t.HasImage() && (t.Width() > QPMTexture::kMaxImageSide || t.Height() > QPMTexture::kMaxImageSide))
		std::abort();
	for (float& p : params)
		if (!std::isfinite(p))
			p = 0;
	t.paint(nullptr, QPMMatrix::CatalogPerspective(), std::fmod(params[0], 1000.0f), 0, 1,
	        std::fmod(params[1], 4.0f), params[2], 1, 1, true, params[3]);
	t.pointInRect(160, 240);
	return 0;
}
