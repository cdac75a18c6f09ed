#pragma once

// The sprite frame the 2D benchmarks draw: 2,000 sprites of 32 pixels over 10
// textures of 64 pixels on a 480 x 320 landscape screen, grouped by texture as
// a sprite bank draws them, at fixed pseudo-random places.
#include "zov.h"

#include <ctime>
#include <vector>

namespace zov::bench
{
constexpr s32 ScreenWidth = 480;
constexpr s32 ScreenHeight = 320;
constexpr u32 SpriteCount = 2000;
constexpr u32 TextureCount = 10;
constexpr s32 TextureSize = 64;
constexpr s32 SpriteSize = 32;

struct Sprite
{
	s32 x, y;
	u32 texture;
};

inline const std::vector<Sprite>& sprites()
{
	static const std::vector<Sprite> list = []
	{
		std::vector<Sprite> out;
		u32 seed = 12345;
		const auto next = [&seed]
		{
			seed = seed * 1103515245u + 12345u;
			return (seed >> 16) & 0x7FFF;
		};
		for (u32 i = 0; i < SpriteCount; ++i)
		{
			const s32 x = static_cast<s32>(next() % (ScreenWidth - SpriteSize));
			const s32 y = static_cast<s32>(next() % (ScreenHeight - SpriteSize));
			out.push_back({x, y, i * TextureCount / SpriteCount});
		}
		return out;
	}();
	return list;
}

// Texture t: a coloured disc on transparency, A8R8G8B8 words.
inline std::vector<u32> texturePixels(u32 t)
{
	std::vector<u32> pixels(TextureSize * TextureSize);
	const u32 color = 0x00FFFFFFu & (0x3F1F7Fu * (t + 1));
	for (s32 y = 0; y < TextureSize; ++y)
		for (s32 x = 0; x < TextureSize; ++x)
		{
			const s32 dx = x - TextureSize / 2;
			const s32 dy = y - TextureSize / 2;
			const bool inside = dx * dx + dy * dy < (TextureSize / 2) * (TextureSize / 2);
			pixels[y * TextureSize + x] = inside ? (0xFF000000u | color) : 0u;
		}
	return pixels;
}

// CPU time of the calling thread, for timing appends without the GPU's share.
inline double threadCpuSeconds()
{
	timespec t{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
	return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
} // namespace zov::bench
