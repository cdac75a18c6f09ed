#pragma once
// The UFO's tuning from the script's "ufo_params" table: the aim point's
// offset above the hero (px), its starting speed (px/s) and gain (px/s²),
// its rise after a release (px/s), its fall when shot (px/s), and the height
// above the hero at which the hunt resumes (px).
struct CUfoTuning
{
	float pursueOffsetY = -150.f;
	float pursueSpeed = 200.f;
	float pursueAcceSpeed = 300.f;
	float riseSpeed = 80.f;
	float fallDownSpeed = 700.f;
	float riseHeight = 300.f;

	// Every member from the running script.
	void ReadFromScript();
};
