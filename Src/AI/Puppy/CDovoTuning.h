#pragma once
// The escorted puppy's tuning from the script's "dovo_params" table: its
// walk and hops, the throws it takes from seesaws and springs, the monster's
// flight, and the drop-off points (DOVO_GRAB_BACK_X_1, _2, ... ascending)
// the monster carries the heroes back to.
#include <vector>

struct CDovoTuning
{
	float moveSpeedX = 100.f;
	float jumpSpeedX = 200.f;
	float jumpSpeedY = 1300.f;
	float springSpeedY = 1500.f;
	float seesawSpeedX = 150.f;
	float seesawSpeedY = 1500.f;
	float changeUpSpeedY = 800.f;
	float changeMoveSpeedX = 800.f;
	float changeMoveSpeedY = 400.f;
	float spitMoveSpeedY = 200.f;
	float changeRangeY = 150.f;
	float moveRangeUp = 40.f;
	float moveRangeDown = 5.f;
	float grabRangeUp = 200.f;
	float byePosX = 0.f;
	float byePosY = -100.f;
	float fallDownTime = 2000.f;
	// Level x of each drop-off point; the first zero or missing key ends it.
	std::vector<float> backX;

	// Every member from the running script.
	void ReadFromScript();
};
