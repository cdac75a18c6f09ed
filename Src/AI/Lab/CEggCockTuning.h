#pragma once
// The egg cock's tuning: the hero's gravity (px/s²), which it and its eggs
// fall by.
struct CEggCockTuning
{
	float gravity = 2200.f;

	// Every member from the running script.
	void ReadFromScript();
};
