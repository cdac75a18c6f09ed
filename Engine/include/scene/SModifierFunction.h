#pragma once

// The wave and line state one shader stage's animation shares across its
// lines: what the current line is, its operation, and the wave it reads.
#include "core/zovTypes.h"

namespace zov::scene::quake3
{
struct SModifierFunction
{
	// The wave's value at time t (seconds): Base + Amplitude × the wave form
	// at the fractional part of (t + Phase) × Frequency.
	f32 evaluate(f32 t) const;

	s32 LineKind = -2;
	s32 Operation = 0;
	s32 WaveForm = 0;
	// 8 texture, 9 lightmap, 10 environment coordinates.
	s32 TexCoordSource = 8;
	f32 Base = 0.f;
	f32 Amplitude = 1.f;
	f32 Phase = 0.f;
	f32 Frequency = 1.f;
	f32 Spread = 1.f;
};
} // namespace zov::scene::quake3
