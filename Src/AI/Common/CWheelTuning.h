#pragma once
// The pulley's tuning: the hand's reach box, the self-running and pushed
// speeds along its line, its fall and where its line holds it, from the
// script's "wheel_params" table.
#include <vector>

struct CWheelTuning
{
	float handX1 = 0.f;
	float handX2 = 0.f;
	float handY1 = 0.f;
	float handY2 = 0.f;
	float handCoefficientV = 0.f;
	float autoAccelerate = 0.f;
	float autoDecelerate = 0.f;
	float autoSpeedMin = 0.f;
	float autoSpeedMax = 0.f;
	float speedX = 0.f;
	float slowSpeedX = 0.f;
	float accelerate = 0.f;
	float g = 0.f;
	float keyPointOffset = 0.f;

	// Every member from the running script; answers the keys its table lacks.
	std::vector<const char*> ReadFromScript();
};
