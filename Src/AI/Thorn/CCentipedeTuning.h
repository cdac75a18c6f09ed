#pragma once
// The centipede's tuning from the script's "centipede_params" table: how
// near a hero must come for a lunge and how near the camera's centre it
// wakes (px, each axis).
struct CCentipedeTuning
{
	int attackRangeX = 160;
	int attackRangeY = 120;
	int activateRangeX = 900;
	int activateRangeY = 600;

	// Every member from the running script.
	void ReadFromScript();
};
