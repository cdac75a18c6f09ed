#pragma once

// The process-wide virtual millisecond clock: real time scaled by a speed
// factor, frozen while stopped, and advanced only by tick().
#include "core/zovTypes.h"

namespace zov::os
{
class Timer
{
public:
	// Real time in milliseconds, wrapping at 32 bits.
	static u32 getRealTime();

	static u32 getTime();
	static void setTime(u32 time);
	static void setSpeed(f32 speed);
	static f32 getSpeed();
	static bool isStopped();
	// Stops and starts nest: the clock runs again only after as many starts as stops.
	static void stopTimer();
	static void startTimer();
	// Samples the real time; virtual time moves only here and at reference changes.
	static void tick();
	static void initTimer();

	// Replaces the system clock as the source of real time (null restores it);
	// lets tests drive the clock deterministically.
	static void setRealTimeSource(u32 (*source)());

private:
	static f32 VirtualTimerSpeed;
	static s32 VirtualTimerStopCounter;
	static u32 LastVirtualTime;
	static u32 StartRealTime;
	static u32 StaticTime;
	static u32 (*RealTimeSource)();
};
} // namespace zov::os
