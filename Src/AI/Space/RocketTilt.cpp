/*
 * Gives the rocket hero's steering its tilt from the sensor or, when that reads all zeros, from a
 * lean the arrow keys build up. Read only reports the lean and jolt that the last Update left
 * behind, so Update has to come first in a frame.
 */
#include "AI/Space/RocketTilt.h"

#include "Common/Accelerometer.h"
#include "Common/GameKeys.h"
#include "Common/Input/KeySnapshot.h"
#include "Game/Root.h"
#include "ZovDevice.h"
#include "video/IVideoDriver.h"

#include <algorithm>

bool RocketTilt::IsScreenTurned()
{
	Root* root = Root::msSingleton;
	zov::ZovDevice* device = root ? root->GetDevice() : nullptr;
	zov::video::IVideoDriver* driver = device ? device->getVideoDriver() : nullptr;
	return driver && driver->getOrthoOrientation() == zov::video::EOO_90;
}

void RocketTilt::Update(const KeySnapshot* keys, float dt)
{
	const bool left = keys && keys->IsKeyDown(GAME_KEY_LEFT);
	const bool right = keys && keys->IsKeyDown(GAME_KEY_RIGHT);
	// Both keys held cancel out, and the lean then sinks back to 0.
	const float target = left == right ? 0.f : (left ? kLean : -kLean);
	const float step = kRate * dt;
	// The clamp stops the lean at its target: Left held for frames of 0.05 s gives 0.05, 0.1,
	// 0.15, 0.2 and then stays.
	m_y = m_y < target ? std::min(m_y + step, target) : std::max(m_y - step, target);
	m_jolt = keys && keys->WasKeyPressed(GAME_KEY_JUMP);
}

void RocketTilt::Read(float* x, float* y, float* z) const
{
	float ax = 0.f, ay = 0.f, az = 0.f;
	GetAccelerometerParams(&ax, &ay, &az);
	// A machine with the sensor never reads all zeros.
	if (ax != 0.f || ay != 0.f || az != 0.f)
	{
		*x = ax;
		*y = ay;
		*z = az;
		return;
	}
	const float sign = IsScreenTurned() ? -1.f : 1.f;
	*x = m_jolt ? sign * kJolt : 0.f;
	*y = sign * m_y;
	*z = 0.f;
}

void RocketTilt::Reset()
{
	m_y = 0.f;
	m_jolt = false;
}
