#pragma once

// The accelerometer front: one shared instance keeps the last reading in the
// handheld's g units. The platform layer feeds readings in (0 until the first
// one; a machine without the sensor never sends any).
class Accelerometer
{
public:
	static constexpr double ACTIVE_INTERVAL = 1.0 / 15.0;
	static constexpr double IDLE_INTERVAL = 3.0;

	// Created on first use.
	static Accelerometer* Shared();
	// Deletes the shared instance (tests and teardown).
	static void DestroyShared();

	void OnReading(double x, double y, double z);
	double GetX() const { return m_x; }
	double GetY() const { return m_y; }
	double GetZ() const { return m_z; }
	// Seconds between the readings the platform should deliver.
	double GetUpdateInterval() const { return m_updateInterval; }
	void SetUpdateInterval(double seconds) { m_updateInterval = seconds; }

private:
	Accelerometer() = default;

	double m_x = 0;
	double m_y = 0;
	double m_z = 0;
	double m_updateInterval = ACTIVE_INTERVAL;
};

// Last readings as floats, 0 before the first reading.
void GetAccelerometerParams(float* x, float* y, float* z);
// Motion-sensor sensitivity option, clamped to [-0.5, 0.5].
void SetMotionSensor(float value);
float GetMotionSensor();
// Switches the readings between 1/15 s and 3 s, keeps the screen awake while
// on; a repeated state is ignored.
void EnableAccelerometer(bool on);
bool IsAccelerometerEnabled();
