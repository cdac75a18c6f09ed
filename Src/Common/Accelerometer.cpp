/*
 * Holds the latest sensor reading in one shared instance and the player's motion settings in
 * file-level variables. Readings are pushed in through OnReading and pulled out as floats, so a
 * reader may see the same one several times.
 */
#include "Common/Accelerometer.h"

#include "Common/ShellGlobals.h"

#include <algorithm>
#include <cstdio>

namespace
{
Accelerometer* s_shared = nullptr;
float s_motionSensor = 0.0f;
bool s_accelerometerEnabled = true;
} // namespace

Accelerometer* Accelerometer::Shared()
{
	if (!s_shared)
		s_shared = new Accelerometer();
	return s_shared;
}

void Accelerometer::DestroyShared()
{
	delete s_shared;
	// Clearing the pointer lets the next Shared() build a new instance, with zero readings and the
	// active interval.
	s_shared = nullptr;
}

void Accelerometer::OnReading(double x, double y, double z)
{
	m_x = x;
	m_y = y;
	m_z = z;
}

void GetAccelerometerParams(float* x, float* y, float* z)
{
	const Accelerometer* accelerometer = Accelerometer::Shared();
	if (x)
		*x = static_cast<float>(accelerometer->GetX());
	if (y)
		*y = static_cast<float>(accelerometer->GetY());
	if (z)
		*z = static_cast<float>(accelerometer->GetZ());
}

void SetMotionSensor(float value)
{
	s_motionSensor = std::clamp(value, -0.5f, 0.5f);
}

float GetMotionSensor()
{
	return s_motionSensor;
}

void EnableAccelerometer(bool on)
{
	// The flag starts true, matching a new instance's active interval, so a first call with true
	// changes nothing.
	if (on == s_accelerometerEnabled)
		return;
	Accelerometer::Shared()->SetUpdateInterval(on ? Accelerometer::ACTIVE_INTERVAL
	                                              : Accelerometer::IDLE_INTERVAL);
	SetIdleTimer(!on);
	std::printf("%s\n", on ? "Enable Acc" : "Disable Acc");
	s_accelerometerEnabled = on;
}

bool IsAccelerometerEnabled()
{
	return s_accelerometerEnabled;
}
