#pragma once

// 32-bit colour. The bytes are stored red, green, blue, alpha (the order OpenGL ES
// takes unsigned-byte colours, so vertex colours reach GL unchanged); the value
// is built from and read back as ARGB: alpha bits 24-31, red 16-23, green 8-15, blue 0-7.
#include "core/zovTypes.h"

namespace zov::video
{
class SColor
{
public:
	constexpr SColor() : R(0), G(0), B(0), A(0) {}
	constexpr SColor(u32 argb)
	    : R(static_cast<u8>(argb >> 16)), G(static_cast<u8>(argb >> 8)), B(static_cast<u8>(argb)),
	      A(static_cast<u8>(argb >> 24))
	{
	}
	constexpr SColor(u32 a, u32 r, u32 g, u32 b)
	    : R(static_cast<u8>(r)), G(static_cast<u8>(g)), B(static_cast<u8>(b)), A(static_cast<u8>(a))
	{
	}

	void set(u32 argb) { *this = SColor(argb); }
	void set(u32 a, u32 r, u32 g, u32 b) { *this = SColor(a, r, g, b); }

	constexpr u32 color() const
	{
		return (static_cast<u32>(A) << 24) | (static_cast<u32>(R) << 16) | (static_cast<u32>(G) << 8) | B;
	}

	u32 getAlpha() const { return A; }
	u32 getRed() const { return R; }
	u32 getGreen() const { return G; }
	u32 getBlue() const { return B; }
	void setAlpha(u32 a) { A = static_cast<u8>(a); }
	void setRed(u32 r) { R = static_cast<u8>(r); }
	void setGreen(u32 g) { G = static_cast<u8>(g); }
	void setBlue(u32 b) { B = static_cast<u8>(b); }

	// Luminance-free average of the three colour channels.
	u32 getAverage() const { return (static_cast<u32>(R) + G + B) / 3; }

	bool operator==(const SColor& o) const { return R == o.R && G == o.G && B == o.B && A == o.A; }
	bool operator!=(const SColor& o) const { return !(*this == o); }

	// d = 1 gives this colour, d = 0 the other one.
	SColor getInterpolated(const SColor& other, f32 d) const
	{
		if (d < 0.f)
			d = 0.f;
		if (d > 1.f)
			d = 1.f;
		const f32 inv = 1.f - d;
		return SColor(lerp(A, other.A, inv), lerp(R, other.R, inv), lerp(G, other.G, inv),
		              lerp(B, other.B, inv));
	}

	// Stored byte order: red, green, blue, alpha.
	u8 R;
	u8 G;
	u8 B;
	u8 A;

private:
	static u32 lerp(u8 from, u8 to, f32 inv)
	{
		f32 v = static_cast<f32>(from) + inv * (static_cast<f32>(to) - static_cast<f32>(from));
		if (v < 0.f)
			v = 0.f;
		if (v > 255.f)
			v = 255.f;
		return static_cast<u32>(v);
	}
};

static_assert(sizeof(SColor) == 4);

// Colour of four floats, 0 to 1 per channel.
class SColorf
{
public:
	constexpr SColorf() : r(0.f), g(0.f), b(0.f), a(1.f) {}
	constexpr SColorf(f32 red, f32 green, f32 blue, f32 alpha = 1.f) : r(red), g(green), b(blue), a(alpha) {}
	SColorf(SColor c)
	    : r(c.getRed() / 255.f), g(c.getGreen() / 255.f), b(c.getBlue() / 255.f), a(c.getAlpha() / 255.f)
	{
	}

	SColor toSColor() const
	{
		return SColor(static_cast<u32>(a * 255.f), static_cast<u32>(r * 255.f), static_cast<u32>(g * 255.f),
		              static_cast<u32>(b * 255.f));
	}

	bool operator==(const SColorf& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

	f32 r;
	f32 g;
	f32 b;
	f32 a;
};
} // namespace zov::video
