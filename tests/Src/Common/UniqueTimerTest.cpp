/*
 * Checks the frame clock, which limits each frame length passed to Tick, adds it to a running time
 * and ticks the engine's timer along with it.
 */
#include "Common/UniqueTimer.h"

#include "zov.h"

#include <gtest/gtest.h>

namespace
{
// A timer whose time moves only when the test says so.
class FakeTimer : public zov::ITimer
{
public:
	zov::u32 getRealTime() const override { return real; }
	zov::u32 getTime() const override { return now; }
	void setTime(zov::u32 t) override { now = t; }
	void stop() override {}
	void start() override {}
	void setSpeed(zov::f32) override {}
	zov::f32 getSpeed() const override { return 1.f; }
	bool isStopped() const override { return false; }
	void tick() override
	{
		++ticks;
		// Differs from the frame lengths used below, so a clock that followed the engine's time
		// would give other totals.
		now += 10;
	}
	zov::u32 now = 500;
	zov::u32 real = 777;
	int ticks = 0;
};
} // namespace

TEST(UniqueTimer, IntervalsAreClampedAndSummed)
{
	FakeTimer engine;
	UniqueTimer timer(&engine);
	// Lengths above 60 and below zero both count as 60, while 0 stays 0. The six frames add up to
	// 256.
	const struct
	{
		int ms;
		zov::u32 interval;
	} frames[] = {{16, 16}, {250, 60}, {-5, 60}, {60, 60}, {61, 60}, {0, 0}};
	zov::s32 total = 0;
	for (const auto& f : frames)
	{
		timer.Tick(f.ms);
		total += static_cast<zov::s32>(f.interval);
		EXPECT_EQ(timer.GetIntervalTime(), f.interval) << f.ms;
		EXPECT_EQ(timer.GetCurrentTime(), total) << f.ms;
	}
	EXPECT_EQ(engine.ticks, 6);
	EXPECT_EQ(timer.GetRealTime(), 777u);
}

TEST(UniqueTimer, WithoutADeviceStillCounts)
{
	// Without an engine timer the frame time still counts, and the real time answers 0.
	UniqueTimer timer(nullptr);
	timer.Tick(20);
	EXPECT_EQ(timer.GetIntervalTime(), 20u);
	EXPECT_EQ(timer.GetRealTime(), 0u);
}
