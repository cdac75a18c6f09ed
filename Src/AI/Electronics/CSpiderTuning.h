#pragma once
// The spider's tuning from the script's "spider_params" table: the least
// time between two weapon hits it takes (ms) and its fall when it dies
// (px/s²).
struct CSpiderTuning
{
	float hurtTime = 0.f;
	float fallG = 0.f;

	// Every member from the running script.
	void ReadFromScript();
};
