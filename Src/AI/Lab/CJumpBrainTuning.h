#pragma once
// The jumping brain's tuning, from the script's "lab_params" table: the
// velocity of its hop to the right (px/s).
struct CJumpBrainTuning
{
	float initVX = 300.f;
	float initVY = -900.f;

	// Every member from the running script.
	void ReadFromScript();
};
