/*
 * Resets and edits per-draw settings, turning float scales into 16.16 fixed point with
 * out-of-range input clamped. MultiplyScale reads the stored scale back as a float, so each call
 * rounds again.
 */
#include "3D/RenderFX.h"

#include <cstring>

RenderFX g_rfx;

namespace
{
// Fixed 16.16 from a float; negative values (and NaN) give 0.
zov::u32 toFixed(float value)
{
	// A scale of 1.5 becomes 98304, which is 0x18000.
	const double scaled = static_cast<double>(value) * 65536.0;
	// Written as a negated test because NaN fails every comparison and must end up here.
	if (!(scaled > 0.0))
		return 0;
	// Scales of 65536 and above saturate, since converting an out-of-range double is undefined.
	if (scaled >= 4294967295.0)
		return 0xFFFFFFFFu;
	return static_cast<zov::u32>(scaled);
}
} // namespace

void RenderFX::Reset()
{
	PixelFX::Reset();
	ResetColors();
	m_alpha = 1.f;
	m_scaleX = 0x10000;
	m_scaleY = 0x10000;
	m_reserved0[0] = m_reserved0[1] = 0;
	m_pivotX = m_pivotY = 0.f;
	m_reserved1[0] = m_reserved1[1] = 1.f;
	std::memset(m_reserved2, 0, sizeof(m_reserved2));
	// Clears FLAG_ROTATE too, so the rotation left in m_rotation stays inactive until SetRotate.
	m_flags = 0;
	for (float& v : m_vOffset)
		v = 0.f;
	m_reserved3[0] = 255;
	m_reserved3[1] = 255;
	m_reserved3[2] = 0;
	m_reserved3[3] = 1;
}

void RenderFX::ResetColors()
{
	SetColors(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
}

void RenderFX::SetColors(zov::u32 c0, zov::u32 c1, zov::u32 c2, zov::u32 c3)
{
	m_colors[0] = c0;
	m_colors[1] = c1;
	m_colors[2] = c2;
	m_colors[3] = c3;
}

void RenderFX::SetRotate(const zov::core::quaternion& q)
{
	m_rotation = q;
	m_flags |= FLAG_ROTATE;
}

void RenderFX::SetScale(float x, float y)
{
	m_scaleX = toFixed(x);
	m_scaleY = toFixed(y);
}

void RenderFX::MultiplyScale(float x, float y)
{
	m_scaleX = toFixed(GetScaleX() * x);
	m_scaleY = toFixed(GetScaleY() * y);
}
