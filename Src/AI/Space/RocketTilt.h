#pragma once
// The rocket hero's tilt source: the accelerometer's readings when the
// machine has one, else a virtual tilt from the keyboard (Left and Right lean
// the device, the jump key jolts it). It never writes the shell's readings.
class KeySnapshot;

class RocketTilt
{
public:
	// How fast the virtual tilt moves, per second, and how far it leans: full
	// tilt at the default sensitivity.
	static constexpr float kRate = 1.f;
	static constexpr float kLean = 0.2f;
	// A jump-key press reads as this sideways jolt for one frame.
	static constexpr float kJolt = 1.5f;

	// One frame of the keyboard's stand-in (dt in seconds).
	void Update(const KeySnapshot* keys, float dt);
	// (x, y, z) as the accelerometer would give them, before the states
	// negate them for the turned screen: Left always steers left and a jolt
	// always counts.
	void Read(float* x, float* y, float* z) const;
	float GetVirtualY() const { return m_y; }
	// The screen is turned a quarter (the states negate readings then).
	static bool IsScreenTurned();
	void Reset();

private:
	float m_y = 0.f;
	bool m_jolt = false;
};
