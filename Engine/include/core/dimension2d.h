/*
 * Holds a width and height pair with exact comparison and scaling; neither sign nor range is
 * checked, so zero and negative sizes pass through.
 */
#pragma once

// Width and height of a 2D area.
#include "core/zovTypes.h"

namespace zov::core
{
template <typename T>
class dimension2d
{
public:
	constexpr dimension2d() : Width(0), Height(0) {}
	constexpr dimension2d(T width, T height) : Width(width), Height(height) {}

	bool operator==(const dimension2d& o) const { return Width == o.Width && Height == o.Height; }
	bool operator!=(const dimension2d& o) const { return !(*this == o); }
	dimension2d operator*(T s) const { return dimension2d(Width * s, Height * s); }
	// With an integer T both sides truncate toward zero: 5 by 3 divided by 2 gives 2 by 1.
	dimension2d operator/(T s) const { return dimension2d(Width / s, Height / s); }

	dimension2d& set(T width, T height)
	{
		Width = width;
		Height = height;
		return *this;
	}
	T getArea() const { return Width * Height; }

	T Width;
	T Height;
};

using dimension2di = dimension2d<s32>;
using dimension2df = dimension2d<f32>;
} // namespace zov::core
