#pragma once
// The moving hook's tuning from the script's "movehook_params" table: its
// speed (px/s) and how far it lifts the puppy (px).
struct CMoveHookTuning
{
	float moveSpeed = 150.f;
	float moveRangeUp = 300.f;

	// Every member from the running script.
	void ReadFromScript();
};
