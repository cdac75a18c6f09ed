#pragma once

// A camera-facing rectangle of a world size with a top and a bottom colour.
#include "core/dimension2d.h"
#include "video/SColor.h"

namespace zov::scene
{
class IBillboard
{
public:
	virtual void setSize(const core::dimension2d<f32>& size) = 0;
	virtual const core::dimension2d<f32>& getSize() const = 0;
	// One colour for every vertex.
	virtual void setColor(const video::SColor& overallColor) = 0;
	virtual void setColor(const video::SColor& topColor, const video::SColor& bottomColor) = 0;
	virtual void getColor(video::SColor& topColor, video::SColor& bottomColor) const = 0;
	virtual ~IBillboard() = default;
};
} // namespace zov::scene
