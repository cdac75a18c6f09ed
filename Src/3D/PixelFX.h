#pragma once

// Base of the per-draw settings handed to every paint call: a handful of
// general settings and the depth given to painted quads.
#include "core/zovTypes.h"

class PixelFX
{
public:
	PixelFX() { PixelFX::Reset(); }
	PixelFX(const PixelFX&) = default;
	PixelFX& operator=(const PixelFX&) = default;
	virtual ~PixelFX() = default;

	// The settings to 1, 0, 0, 7, 0, 1 and the depth to 0.
	virtual void Reset();

	// General settings no drawing operation reads; kept for callers that set them.
	zov::s32 m_settings[6];
	// The z coordinate of painted quads.
	float m_depth;
};
