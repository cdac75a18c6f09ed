#pragma once
// The levin ball's tuning, from the script's "lab_params" table: how long
// after a hero sets it off it shows itself and shocks (ms).
struct CLevinBallTuning
{
	float triggerDelayTime = 500.f;

	// Every member from the running script.
	void ReadFromScript();
};
