#pragma once
// The iron cage's tuning, from the script's "lab_params" table: how long it
// waits at an ordinary point and at the two event points (ms), and how fast
// it travels (px/s).
struct CLabIronCageTuning
{
	float pauseTime = 1000.f;
	float eventTime = 3000.f;
	float moveSpeed = 200.f;

	// Every member from the running script.
	void ReadFromScript();
};
