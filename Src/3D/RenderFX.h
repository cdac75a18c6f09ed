#pragma once

// Per-draw settings of sprite, animation and font painting: corner colours, an
// alpha factor, a 16.16 scale, an optional rotation about a pivot, a depth and
// per-vertex v offsets. g_rfx holds the defaults for calls made without any.
#include "3D/PixelFX.h"
#include "core/quaternion.h"

class RenderFX : public PixelFX
{
public:
	// Bit of m_flags: turn painted quads by m_rotation about the pivot.
	static constexpr zov::u32 FLAG_ROTATE = 0x10;

	RenderFX() { RenderFX::Reset(); }
	RenderFX(const RenderFX&) = default;
	RenderFX& operator=(const RenderFX&) = default;
	~RenderFX() override = default;

	// Every setting back to its default except the rotation.
	void Reset() override;
	void ResetColors();
	void SetColors(zov::u32 c0, zov::u32 c1, zov::u32 c2, zov::u32 c3);
	// Stores the rotation and switches it on (only Reset switches it off).
	void SetRotate(const zov::core::quaternion& q);
	// Negative scales become 0.
	void SetScale(float x, float y);
	void MultiplyScale(float x, float y);
	float GetScaleX() const { return static_cast<float>(m_scaleX) / 65536.f; }
	float GetScaleY() const { return static_cast<float>(m_scaleY) / 65536.f; }

	// Corner colours, ARGB.
	zov::u32 m_colors[4];
	// Below 1.0, painting replaces every colour's alpha by m_alpha * 255.
	float m_alpha;
	// Unsigned 16.16 fixed point; 0x10000 is 1.0.
	zov::u32 m_scaleX;
	zov::u32 m_scaleY;
	zov::s32 m_reserved0[2];
	zov::core::quaternion m_rotation;
	float m_pivotX;
	float m_pivotY;
	float m_reserved1[2];
	zov::u8 m_reserved2[16];
	zov::u32 m_flags;
	// Added to the v coordinate of vertex 0 to 3 of every quad.
	float m_vOffset[4];
	zov::s32 m_reserved3[4];
};

// The default settings of paint calls made without their own.
extern RenderFX g_rfx;
