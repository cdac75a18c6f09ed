#pragma once
// The maggot's tuning from the script's "maggot_params" table: how long a
// hit holds it (ms) and how near a shooter gets no volley back (px in x).
struct CMaggotTuning
{
	float hurtTime = 800.f;
	float attackRange = 200.f;

	// Every member from the running script.
	void ReadFromScript();
};
