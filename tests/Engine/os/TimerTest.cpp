#include "zov.h"

#include <gtest/gtest.h>

#include <limits>

using zov::u32;
using zov::os::Timer;

namespace
{
// Real time as the tests want it; every case runs in a fresh process.
u32 fakeNow = 0;
u32 fakeClock()
{
	return fakeNow;
}

void useFakeClock(u32 start)
{
	fakeNow = start;
	Timer::setRealTimeSource(&fakeClock);
	Timer::initTimer();
}

// Moves real time on and lets the clock see it, as the device does once per frame.
void advance(u32 ms)
{
	fakeNow += ms;
	Timer::tick();
}
} // namespace

TEST(Timer, RealTimeComesFromTheSystemClockByDefault)
{
	const u32 a = Timer::getRealTime();
	const u32 b = Timer::getRealTime();
	EXPECT_LE(b - a, 1000u);
	useFakeClock(1234);
	EXPECT_EQ(Timer::getRealTime(), 1234u);
	Timer::setRealTimeSource(nullptr);
	EXPECT_NE(Timer::getRealTime(), 1234u);
}

TEST(Timer, AdvancesOnlyOnTick)
{
	useFakeClock(5000);
	Timer::setTime(100);
	EXPECT_EQ(Timer::getTime(), 100u);
	fakeNow += 250;
	EXPECT_EQ(Timer::getTime(), 100u) << "real time passing alone changes nothing";
	Timer::tick();
	EXPECT_EQ(Timer::getTime(), 350u);
}

TEST(Timer, SpeedScalesAndStaysContinuous)
{
	useFakeClock(1000);
	Timer::setTime(0);
	advance(50);
	Timer::setSpeed(2.0f);
	EXPECT_EQ(Timer::getTime(), 50u);
	EXPECT_EQ(Timer::getSpeed(), 2.0f);
	advance(100);
	EXPECT_EQ(Timer::getTime(), 250u);
	Timer::setSpeed(0.5f);
	advance(100);
	EXPECT_EQ(Timer::getTime(), 300u);
}

TEST(Timer, NegativeSpeedFreezesTheRunningClock)
{
	useFakeClock(1000);
	Timer::setTime(700);
	advance(30);
	Timer::setSpeed(-1.0f);
	EXPECT_EQ(Timer::getSpeed(), 0.0f);
	EXPECT_FALSE(Timer::isStopped());
	advance(500);
	EXPECT_EQ(Timer::getTime(), 730u);
}

TEST(Timer, ElapsedRealTimeWrapsIn32Bits)
{
	useFakeClock(0xFFFFFF00u);
	Timer::setTime(10);
	advance(0x200); // real time wraps past zero
	EXPECT_EQ(Timer::getTime(), 10u + 0x200u);
}

TEST(Timer, NestedStopsNeedAsManyStarts)
{
	useFakeClock(0);
	Timer::setTime(0);
	advance(100);
	Timer::stopTimer();
	Timer::stopTimer();
	EXPECT_TRUE(Timer::isStopped());
	advance(1000);
	EXPECT_EQ(Timer::getTime(), 100u);

	Timer::startTimer();
	EXPECT_TRUE(Timer::isStopped());
	advance(1000);
	EXPECT_EQ(Timer::getTime(), 100u);

	Timer::startTimer();
	EXPECT_FALSE(Timer::isStopped());
	EXPECT_EQ(Timer::getTime(), 100u) << "the stopped interval must not count";
	advance(40);
	EXPECT_EQ(Timer::getTime(), 140u);
}

TEST(Timer, StartOnARunningClockCountsAsStopped)
{
	useFakeClock(0);
	Timer::setTime(0);
	advance(100);
	Timer::setSpeed(1.0f); // reference point: virtual 100 at real 100
	advance(20);
	EXPECT_EQ(Timer::getTime(), 120u);

	Timer::startTimer();
	EXPECT_TRUE(Timer::isStopped());
	advance(30);
	EXPECT_EQ(Timer::getTime(), 100u) << "answers the last reference point";

	Timer::stopTimer(); // back to 0, saves nothing
	EXPECT_FALSE(Timer::isStopped());
	EXPECT_EQ(Timer::getTime(), 150u) << "counts from the old reference point";
}

TEST(Timer, TimerObjectForwardsToTheClock)
{
	useFakeClock(400);
	zov::ITimer* timer = new zov::CTimer();
	timer->setTime(10);
	fakeNow += 5;
	EXPECT_EQ(timer->getRealTime(), 405u);
	timer->tick();
	EXPECT_EQ(timer->getTime(), 15u);
	EXPECT_EQ(Timer::getTime(), 15u);
	timer->setSpeed(3.0f);
	EXPECT_EQ(timer->getSpeed(), 3.0f);
	timer->stop();
	EXPECT_TRUE(timer->isStopped());
	EXPECT_TRUE(Timer::isStopped());
	timer->start();
	EXPECT_FALSE(timer->isStopped());
	timer->drop();
}

TEST(Timer, OutOfRangeScaledTimeSaturates)
{
	useFakeClock(0);
	Timer::setTime(0);
	Timer::setSpeed(1e10f);
	advance(1000);
	EXPECT_EQ(Timer::getTime(), 0xFFFFFFFFu);
	Timer::setTime(5);
	Timer::setSpeed(std::numeric_limits<float>::quiet_NaN());
	advance(1000);
	EXPECT_EQ(Timer::getTime(), 5u);
}
