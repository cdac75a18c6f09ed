#pragma once
// The eye window's tuning, from the script's "lab_params" table: a flying
// eye's hop (px/s on each axis), how long it flies before it stops and how
// long a stopped eye waits before the next hop (ms).
struct CEyeWindowTuning
{
	float eyeSpeedX = 200.f;
	float eyeSpeedY = 150.f;
	float waitTime = 500.f;
	float flyTime = 1000.f;

	// Every member from the running script.
	void ReadFromScript();
};
