/*
 * Sums frames and primitives until at least WINDOW_MS has passed, then turns the sums into
 * per-second rates and starts a new window.
 */
#include "video/CFPSCounter.h"

#include <cmath>

namespace zov::video
{
void CFPSCounter::registerFrame(u32 now, u32 primitives, u32 drawCalls, u32 drawCalls2D, u32 textureBindings)
{
	++FramesCounted;
	PrimitiveTotal += primitives;
	PrimitivesCounted += primitives;
	Primitive = primitives;
	DrawCalls = drawCalls;
	DrawCalls2D = drawCalls2D;
	TextureBindings = textureBindings;

	// Unsigned: a clock that went backwards closes the window at once.
	const u32 elapsed = now - StartTime;
	if (elapsed < WINDOW_MS)
		return;

	const f32 r = 1.f / static_cast<f32>(elapsed);
	// Rounded up: 100 frames in 1600 ms are 62.5 per second, stored as 63.
	Fps = static_cast<s32>(std::ceil(r * static_cast<f32>(FramesCounted * 1000u)));
	PrimitiveAverage = static_cast<u32>(std::ceil(r * static_cast<f32>(PrimitivesCounted * 1000u)));
	FramesCounted = 0;
	PrimitivesCounted = 0;
	StartTime = now;
}
} // namespace zov::video
