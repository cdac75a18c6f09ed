#pragma once
// The dog's tuning: how fast it runs and how near a hero must come before it
// runs at him or hops, from the script's "dog_params" table.
struct CDogTuning
{
	int runSpeedX = 500;
	int runSpeedY = 0;
	int distanceStartToHop = 50;
	int distanceStartToRunX = 500;
	int distanceStartToRunY = 500;

	// Every member from the running script.
	void ReadFromScript();
};
