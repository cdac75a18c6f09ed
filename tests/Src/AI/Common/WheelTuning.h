#pragma once
// The pulley tuning the tests run with (the values of the game's own table).
#include "AI/Common/CWheel.h"

namespace wheeltest
{
inline CWheelTuning Tuning()
{
	CWheelTuning p;
	p.handX1 = -40.f;
	p.handX2 = 40.f;
	p.handY1 = -30.f;
	p.handY2 = 30.f;
	p.handCoefficientV = 0.05f;
	p.autoAccelerate = 400.f;
	p.autoDecelerate = -300.f;
	p.autoSpeedMin = 100.f;
	p.autoSpeedMax = 700.f;
	p.speedX = 200.f;
	p.accelerate = 600.f;
	p.g = 2000.f;
	p.keyPointOffset = 60.f;
	return p;
}
} // namespace wheeltest
