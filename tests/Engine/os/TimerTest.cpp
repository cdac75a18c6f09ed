/*
 * Drives the process-wide virtual clock from a real time that the tests set by hand. A case starts
 * the fake source, moves it on and ticks, then compares virtual time with the sum of scaled real
 * intervals. As the clock is static, the fixture puts source and speed back after each case.
 */
#include "zov.h"

#include <gtest/gtest.h>

#include <limits>

using zov::u32;
using Clock = zov::os::Timer;

namespace
{
// Real time as the tests want it.
u32 fakeNow = 0;
u32 fakeClock()
{
	return fakeNow;
}

// Start value and source are in place before initTimer, so whatever real time it reads is already
// the fake one.
void useFakeClock(u32 start)
{
	fakeNow = start;
	Clock::setRealTimeSource(&fakeClock);
	Clock::initTimer();
}

// Moves real time on and lets the clock see it, as the device does once per frame.
void advance(u32 ms)
{
	fakeNow += ms;
	Clock::tick();
}
// The clock is the process's: each case leaves it on the system's real time
// at normal speed, as a new process has it.
class Timer : public ::testing::Test
{
protected:
	void TearDown() override
	{
		Clock::setRealTimeSource(nullptr);
		Clock::setSpeed(1.0f);
		Clock::initTimer();
	}
};
} // namespace

TEST_F(Timer, RealTimeComesFromTheSystemClockByDefault)
{
	const u32 a = Clock::getRealTime();
	const u32 b = Clock::getRealTime();
	// The difference is unsigned: a second reading earlier than the first would wrap to a huge
	// number and fail.
	EXPECT_LE(b - a, 1000u);
	useFakeClock(1234);
	EXPECT_EQ(Clock::getRealTime(), 1234u);
	Clock::setRealTimeSource(nullptr);
	EXPECT_NE(Clock::getRealTime(), 1234u);
}

TEST_F(Timer, AdvancesOnlyOnTick)
{
	useFakeClock(5000);
	Clock::setTime(100);
	EXPECT_EQ(Clock::getTime(), 100u);
	fakeNow += 250;
	EXPECT_EQ(Clock::getTime(), 100u) << "real time passing alone changes nothing";
	Clock::tick();
	EXPECT_EQ(Clock::getTime(), 350u);
}

TEST_F(Timer, SpeedScalesAndStaysContinuous)
{
	useFakeClock(1000);
	Clock::setTime(0);
	advance(50);
	Clock::setSpeed(2.0f);
	// Changing the speed must not rescale time already counted. The 50 ms stay, 100 ms at double
	// speed add 200 for 250, and 100 ms at half speed add 50 for 300.
	EXPECT_EQ(Clock::getTime(), 50u);
	EXPECT_EQ(Clock::getSpeed(), 2.0f);
	advance(100);
	EXPECT_EQ(Clock::getTime(), 250u);
	Clock::setSpeed(0.5f);
	advance(100);
	EXPECT_EQ(Clock::getTime(), 300u);
}

TEST_F(Timer, NegativeSpeedFreezesTheRunningClock)
{
	useFakeClock(1000);
	Clock::setTime(700);
	advance(30);
	// The speed is clamped to 0, which is not a stop: isStopped stays false and time holds at 700
	// + 30.
	Clock::setSpeed(-1.0f);
	EXPECT_EQ(Clock::getSpeed(), 0.0f);
	EXPECT_FALSE(Clock::isStopped());
	advance(500);
	EXPECT_EQ(Clock::getTime(), 730u);
}

TEST_F(Timer, ElapsedRealTimeWrapsIn32Bits)
{
	useFakeClock(0xFFFFFF00u);
	Clock::setTime(10);
	// 0xFFFFFF00 + 0x200 wraps to 0x100, yet the unsigned difference is still 0x200.
	advance(0x200); // real time wraps past zero
	EXPECT_EQ(Clock::getTime(), 10u + 0x200u);
}

TEST_F(Timer, NestedStopsNeedAsManyStarts)
{
	useFakeClock(0);
	Clock::setTime(0);
	advance(100);
	Clock::stopTimer();
	Clock::stopTimer();
	EXPECT_TRUE(Clock::isStopped());
	advance(1000);
	EXPECT_EQ(Clock::getTime(), 100u);

	Clock::startTimer();
	EXPECT_TRUE(Clock::isStopped());
	advance(1000);
	EXPECT_EQ(Clock::getTime(), 100u);

	Clock::startTimer();
	EXPECT_FALSE(Clock::isStopped());
	EXPECT_EQ(Clock::getTime(), 100u) << "the stopped interval must not count";
	advance(40);
	EXPECT_EQ(Clock::getTime(), 140u);
}

TEST_F(Timer, StartOnARunningClockCountsAsStopped)
{
	useFakeClock(0);
	Clock::setTime(0);
	advance(100);
	Clock::setSpeed(1.0f); // reference point: virtual 100 at real 100
	advance(20);
	EXPECT_EQ(Clock::getTime(), 120u);

	Clock::startTimer();
	EXPECT_TRUE(Clock::isStopped());
	advance(30);
	EXPECT_EQ(Clock::getTime(), 100u) << "answers the last reference point";

	Clock::stopTimer(); // back to 0, saves nothing
	EXPECT_FALSE(Clock::isStopped());
	// Real time is now 150 and the reference is virtual 100 at real 100, so 50 ms are added.
	EXPECT_EQ(Clock::getTime(), 150u) << "counts from the old reference point";
}

TEST_F(Timer, TimerObjectForwardsToTheClock)
{
	useFakeClock(400);
	zov::ITimer* timer = new zov::CTimer();
	timer->setTime(10);
	fakeNow += 5;
	// Real time is read straight from the source, so it shows the 5 ms before any tick does.
	EXPECT_EQ(timer->getRealTime(), 405u);
	timer->tick();
	EXPECT_EQ(timer->getTime(), 15u);
	EXPECT_EQ(Clock::getTime(), 15u);
	timer->setSpeed(3.0f);
	EXPECT_EQ(timer->getSpeed(), 3.0f);
	timer->stop();
	EXPECT_TRUE(timer->isStopped());
	EXPECT_TRUE(Clock::isStopped());
	timer->start();
	EXPECT_FALSE(timer->isStopped());
	timer->drop();
}

TEST_F(Timer, OutOfRangeScaledTimeSaturates)
{
	useFakeClock(0);
	Clock::setTime(0);
	Clock::setSpeed(1e10f);
	advance(1000);
	// 1000 ms times 1e10 is far beyond 32 bits, so the result stops at the largest u32.
	EXPECT_EQ(Clock::getTime(), 0xFFFFFFFFu);
	Clock::setTime(5);
	Clock::setSpeed(std::numeric_limits<float>::quiet_NaN());
	advance(1000);
	// A NaN speed adds nothing to the 5 set before.
	EXPECT_EQ(Clock::getTime(), 5u);
}
