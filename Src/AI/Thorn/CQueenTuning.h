#pragma once
// The queen's tuning from the script's "queen_params" table: how long she
// rests between hatchings, her swarm pool, how long a hurt lasts and the
// range of her preparing before a hatch (ms).
struct CQueenTuning
{
	float interval = 3000.f;
	int maxSwarm = 6;
	float hurtTime = 600.f;
	float prepareMin = 500.f;
	float prepareMax = 1500.f;

	// Every member from the running script.
	void ReadFromScript();
};
