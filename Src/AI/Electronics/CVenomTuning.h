#pragma once
// The venom drop's fall (px/s²), from the electronics world's shared
// "elect_elements_params" table.
struct CVenomTuning
{
	float gravity = 0.f;

	// Every member from the running script.
	void ReadFromScript();
};
