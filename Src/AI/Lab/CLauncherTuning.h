#pragma once
// The launcher's tuning, from the script's "lab_params" table: the time
// between two balls of a burst (ms) and a ball's launch speed (px/s), and
// the hero's gravity (px/s²) the balls fall by.
struct CLauncherTuning
{
	float intervalTime = 300.f;
	float ballSpeed = 600.f;
	float gravity = 2200.f;

	// Every member from the running script.
	void ReadFromScript();
	unsigned Interval() const { return intervalTime > 0.f ? static_cast<unsigned>(intervalTime) : 0u; }
};
