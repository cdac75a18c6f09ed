#pragma once
// The gate's tuning from the script's "gate_params" table: how fast it rises
// and falls (px/s) and how high it opens (px).
struct CGateTuning
{
	int moveUpSpeed = 300;
	// Kept with the table; the gate moves at constant speeds.
	int moveAcceleration = 300;
	int moveDownSpeed = 1000;
	int moveHeight = 400;

	// Every member from the running script.
	void ReadFromScript();
};
