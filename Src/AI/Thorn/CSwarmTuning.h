#pragma once
// The bee swarm's tuning from the script's "swarm_params" table: its speed
// limits and accelerations (px/s, px/s^2), the distances within which it
// wanders instead of flying straight at the hero, and how long it flies
// before it turns (ms).
struct CSwarmTuning
{
	float speedX = 300.f;
	float speedY = 200.f;
	float accelerateX = 600.f;
	float accelerateY = 400.f;
	float flyMidRange = 120.f;
	float flyRange = 900.f;
	float flyTurnInterval = 1500.f;

	// Every member from the running script.
	void ReadFromScript();
};
