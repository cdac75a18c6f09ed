#pragma once
// The drum roller's tuning: how fast it falls when its record gives no speed
// and where its body sits, from the script's "roller_params" table.
struct CRollerTuning
{
	float fallSpeed = 400.f;
	float physicsTop = 34.f;
	float physicsHeight = 200.f;

	// Every member from the running script.
	void ReadFromScript();
};
