#pragma once

// Paints the colour-select dialog's hue ring: fully saturated hues at half
// lightness around a transparent grey centre, with soft inner and outer edges.
#include "core/dimension2d.h"

namespace zov::video
{
class IImage;
} // namespace zov::video

namespace zov::gui
{
class CGUIColorRing
{
public:
	// A new 32-bit image of the size (the caller drops it), painted at
	// size × supersample and box-filtered down when supersample is above 1;
	// null for an empty size or a supersample below 1.
	static video::IImage* paint(const core::dimension2d<s32>& size, s32 supersample);
};
} // namespace zov::gui
