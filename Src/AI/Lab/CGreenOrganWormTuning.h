#pragma once
// The green organ worm's tuning, from the script's "lab_params" table: its
// wait before a lunge (ms; it blinks for the first half after it wakes), its
// lunge (px/s on each axis), and its small worms' crawl and leap (px/s).
struct CGreenOrganWormTuning
{
	float waitTime = 2000.f;
	float wormJumpSpeedXMin = 200.f;
	float wormJumpSpeedXMax = 400.f;
	float wormJumpSpeedY = -600.f;
	float wormMoveSpeedX = 100.f;
	float attackSpeedX = 300.f;
	float attackSpeedY = 200.f;

	// Every member from the running script.
	void ReadFromScript();
};
