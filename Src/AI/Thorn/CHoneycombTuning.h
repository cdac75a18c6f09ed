#pragma once
// The honeycomb's tuning from the script's "honeycomb_params" table: the
// time between hatchings (ms), how near a hero wakes it (px), its swarm
// pool, how long a hurt lasts (ms) and how fast it drops when it dies (px/s).
struct CHoneycombTuning
{
	float interval = 2500.f;
	float attackRange = 500.f;
	float maxSwarm = 3.f;
	float hurtTime = 400.f;
	float dropSpeed = 600.f;

	// Every member from the running script.
	void ReadFromScript();
};
