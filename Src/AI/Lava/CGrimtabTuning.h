#pragma once
// The cat boss's tuning from the script's "grim_tab_params" table: the
// rolling speed of every fire it launches (px/s; the right-edge fire rolls
// the other way) and where the two fires of a lost life drop: offsets from
// the view's left and right edges and one world y.
struct CGrimtabTuning
{
	float rollFireSpeed = 400.f;
	float finalFireLeftOffset = 100.f;
	float finalFireRightOffset = -100.f;
	float finalFirePosY = 0.f;

	// Every member from the running script.
	void ReadFromScript();
};
