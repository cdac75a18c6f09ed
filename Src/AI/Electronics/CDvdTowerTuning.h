#pragma once
// The disc columns' tuning: from "elect_elements_params" the hop's height
// above the higher end (px), the waits between modes (ms), the volleys
// before a hop, the range the nearest hero wakes a column in (px) and the
// disc's flight speed (px/s); from the hero's table his gravity, four times
// which pulls a hopping tower.
struct CDvdTowerTuning
{
	float jumpHeight = 0.f;
	int jumpIntervalTime = 0;
	int shootTimesBeforeJump = 0;
	int jumpWaitTime = 0;
	int shootWaitTime = 0;
	float activeRangeX = 0.f;
	float activeRangeY = 0.f;
	float discSpeed = 0.f;
	float heroGravity = 0.f;

	// Every member from the running script.
	void ReadFromScript();
};
