#pragma once
// The fading mirror image under a game's icon on its information page: the
// icon's lowest 30 % turned upside down, opaque next to the icon and fading to
// transparent away from it. The page draws it at 40 % alpha.
#include <cstdint>
#include <vector>

struct QPMReflection
{
	static constexpr float kHeightShare = 0.3f;
	static constexpr float kDrawAlpha = 0.4f;

	int width = 0;
	int height = 0;
	// ARGB, rows from the one next to the icon down.
	std::vector<std::uint32_t> pixels;

	// The reflection of an ARGB icon (rows top down); empty for an empty icon.
	static QPMReflection Of(const std::uint32_t* argb, int width, int height);
};
