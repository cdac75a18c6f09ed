#pragma once
// The vulnus's tuning from the script's "vulnus_params" table: the rest
// between spits (ms) and its swarm pool.
struct CVulnusTuning
{
	float interval = 2500.f;
	int maxSwarm = 2;

	// Every member from the running script.
	void ReadFromScript();
};
