#pragma once
// The muscle cat's tuning from the script's "hercules_params" table: its walk
// (by difficulty), the half-width of its beat, how long its guard stays up,
// its fall and where it holds a hero for the punch.
struct CHerculesTuning
{
	float patrolSpeed = 200.f;
	float patrolSpeedEasy = 150.f;
	float patrolSpeedNormal = 200.f;
	float patrolSpeedHard = 250.f;
	float patrolRange = 300.f;
	float defenceTime = 2000.f;
	float g = 2000.f;
	float punchOffsetX = 80.f;
	float punchOffsetY = -20.f;

	// Every member from the running script.
	void ReadFromScript();
	// The walking speed at the difficulty (0 easy, 1 normal, 2 hard; any
	// other: the plain value).
	float PatrolSpeed(int difficulty) const;
};
