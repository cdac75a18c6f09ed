#pragma once
// The seesaw's tuning from the script's "seesaw_params" table: how fast a
// sway board turns (degrees/s), its bounce at the end of a tilt (degrees),
// and how far its shape reaches under the board (px).
struct CSeesawTuning
{
	float swaySpeedAngle = 360.f;
	float swayFlitterAngle = 5.f;
	float physicsRectification = 50.f;

	// Every member from the running script.
	void ReadFromScript();
};
