#pragma once

// Frame statistics of a video driver: fed once per frame by endScene, averaged
// over windows of at least 1500 ms of real time.
#include "core/zovTypes.h"

namespace zov::video
{
class CFPSCounter
{
public:
	// `now` is the real time in milliseconds; the rest are the frame's counters.
	void registerFrame(u32 now, u32 primitives, u32 drawCalls, u32 drawCalls2D, u32 textureBindings);

	s32 getFPS() const { return Fps; }
	u32 getPrimitive() const { return Primitive; }
	u32 getPrimitiveAverage() const { return PrimitiveAverage; }
	u32 getPrimitiveTotal() const { return PrimitiveTotal; }
	u32 getDrawCalls() const { return DrawCalls; }
	u32 getDrawCalls2D() const { return DrawCalls2D; }
	u32 getTextureBindings() const { return TextureBindings; }

private:
	static constexpr u32 WINDOW_MS = 1500;

	s32 Fps = 60;
	u32 Primitive = 0;
	u32 StartTime = 0;
	u32 FramesCounted = 0;
	u32 PrimitivesCounted = 0;
	u32 PrimitiveAverage = 0;
	u32 PrimitiveTotal = 0;
	u32 DrawCalls = 0;
	u32 DrawCalls2D = 0;
	u32 TextureBindings = 0;
};
} // namespace zov::video
