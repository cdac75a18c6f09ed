#pragma once
// The balloon's tuning: how fast it circles its point and how wide, and
// how it falls, from the script's "pink_organ_params" table.
struct CBalloonTuning
{
	float rotateSpeed = 90.f;
	float radius = 45.f;
	float fallingSpeed = 500.f;
	float acceleration = 1000.f;

	// Every member from the running script.
	void ReadFromScript();
};
