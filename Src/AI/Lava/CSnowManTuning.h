#pragma once
// The snowman's tuning from the script's "snowman_params" table: when its
// fireballs leave in a throw (ms) and how fast (px/s), their heights (px),
// how long it stands before throwing one, two or three (ms), and where it
// pops up (world px).
struct CSnowManTuning
{
	int fireTime = 100;
	int fireIntervalTime = 100;
	float fireballVelocityX = 500.f;
	float fireballVelocityY = 0.f;
	float fireballOffset[3] = {0.f, -30.f, 20.f};
	int waitTimeOne = 1000;
	int waitTimeTwo = 500;
	int waitTimeThree = 0;
	float randomPosMin = 280.f;
	float randomPosMax = 1400.f;
	float randomPosY = 400.f;

	// Every member from the running script.
	void ReadFromScript();
};
