#pragma once
// The plant's tuning from the script's "plant_params" table: how long a
// weapon hit stuns it (ms).
struct CPlantTuning
{
	float hurtTime = 2000.f;

	// Every member from the running script.
	void ReadFromScript();
};
