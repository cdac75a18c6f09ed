/*
 * Checks the accelerometer's free functions against the shared object behind them: a reading
 * handed to the object comes out of the getter as floats, and switching it on or off changes its
 * update interval and the idle timer. The tests that use the shared object destroy it at the end,
 * so the next one starts from a fresh one. The clamped motion value is tested on its own.
 */
#include "Common/Accelerometer.h"
#include "Common/ShellGlobals.h"

#include <gtest/gtest.h>

TEST(Accelerometer, ReadsZeroBeforeTheFirstReadingThenTheLastOne)
{
	// Starting from 1 proves that the zeros are really written.
	float x = 1, y = 1, z = 1;
	GetAccelerometerParams(&x, &y, &z);
	EXPECT_EQ(x, 0);
	EXPECT_EQ(y, 0);
	EXPECT_EQ(z, 0);
	Accelerometer::Shared()->OnReading(-0.6, 0.25, -1.0);
	GetAccelerometerParams(&x, &y, &z);
	EXPECT_FLOAT_EQ(x, -0.6f);
	EXPECT_FLOAT_EQ(y, 0.25f);
	EXPECT_FLOAT_EQ(z, -1.0f);
	Accelerometer::DestroyShared();
}

TEST(Accelerometer, EnableSwitchesTheRateAndTheScreenLockAndIgnoresARepeatedState)
{
	// It starts enabled: asking again changes nothing the platform set since.
	SetIdleTimer(true);
	EnableAccelerometer(true);
	EXPECT_TRUE(IsIdleTimerAllowed()) << "a repeated enable is not applied again";

	EnableAccelerometer(false);
	EXPECT_TRUE(IsIdleTimerAllowed());
	EXPECT_DOUBLE_EQ(Accelerometer::Shared()->GetUpdateInterval(), 3.0);
	// An interval that neither state uses, so it survives only if the repeated disable does
	// nothing.
	Accelerometer::Shared()->SetUpdateInterval(0.5);
	EnableAccelerometer(false);
	EXPECT_DOUBLE_EQ(Accelerometer::Shared()->GetUpdateInterval(), 0.5)
	    << "a repeated disable is not applied again";

	EnableAccelerometer(true);
	EXPECT_FALSE(IsIdleTimerAllowed()) << "the screen stays awake while it reads";
	EXPECT_DOUBLE_EQ(Accelerometer::Shared()->GetUpdateInterval(), 1.0 / 15.0);
	Accelerometer::DestroyShared();
}

TEST(Accelerometer, MotionSensorIsClamped)
{
	const struct
	{
		// Values beyond 0.5 either way are cut to that limit, so 0.7 gives 0.5 and -3 gives -0.5,
		// while the limit itself passes unchanged.
		float in, out;
	} cases[] = {{0.2f, 0.2f}, {0.7f, 0.5f}, {-3.0f, -0.5f}, {-0.5f, -0.5f}};
	for (const auto& c : cases)
	{
		SetMotionSensor(c.in);
		EXPECT_FLOAT_EQ(GetMotionSensor(), c.out);
	}
}
