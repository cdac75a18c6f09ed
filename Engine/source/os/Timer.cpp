#include "os/Timer.h"

#include <cmath>
#include <sys/time.h>

namespace zov::os
{
f32 Timer::VirtualTimerSpeed = 1.0f;
s32 Timer::VirtualTimerStopCounter = 0;
u32 Timer::LastVirtualTime = 0;
u32 Timer::StartRealTime = 0;
u32 Timer::StaticTime = 0;
u32 (*Timer::RealTimeSource)() = nullptr;

namespace
{
// Truncates toward zero like the handheld's float-to-unsigned conversion, which
// saturates instead of leaving out-of-range values undefined.
u32 truncateToU32(f32 value)
{
	if (std::isnan(value) || value <= 0.0f)
		return 0;
	if (value >= 4294967296.0f)
		return 0xFFFFFFFFu;
	return static_cast<u32>(value);
}
} // namespace

u32 Timer::getRealTime()
{
	if (RealTimeSource)
		return RealTimeSource();
	timeval tv;
	gettimeofday(&tv, nullptr);
	return static_cast<u32>(static_cast<u64>(tv.tv_sec) * 1000u + static_cast<u64>(tv.tv_usec) / 1000u);
}

u32 Timer::getTime()
{
	if (VirtualTimerStopCounter != 0)
		return LastVirtualTime;
	const u32 elapsed = StaticTime - StartRealTime;
	return LastVirtualTime + truncateToU32(static_cast<f32>(elapsed) * VirtualTimerSpeed);
}

void Timer::setTime(u32 time)
{
	StaticTime = getRealTime();
	LastVirtualTime = time;
	StartRealTime = StaticTime;
}

void Timer::setSpeed(f32 speed)
{
	// Rebase at the current virtual time so that time stays continuous.
	const u32 now = getTime();
	VirtualTimerSpeed = speed;
	LastVirtualTime = now;
	StaticTime = getRealTime();
	StartRealTime = StaticTime;
	if (speed < 0.0f)
		VirtualTimerSpeed = 0.0f;
}

f32 Timer::getSpeed()
{
	return VirtualTimerSpeed;
}

bool Timer::isStopped()
{
	return VirtualTimerStopCounter != 0;
}

void Timer::stopTimer()
{
	if (!isStopped())
		LastVirtualTime = getTime();
	--VirtualTimerStopCounter;
}

void Timer::startTimer()
{
	++VirtualTimerStopCounter;
	// The time spent stopped must not count: restart from the frozen value.
	if (!isStopped())
		setTime(LastVirtualTime);
}

void Timer::tick()
{
	StaticTime = getRealTime();
}

void Timer::initTimer()
{
	StaticTime = getRealTime();
	StartRealTime = StaticTime;
}

void Timer::setRealTimeSource(u32 (*source)())
{
	RealTimeSource = source;
}
} // namespace zov::os
