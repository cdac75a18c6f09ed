#pragma once
// The maggot chain's tuning from the script's "maggot_platform_params"
// table: three bands of the chain's running time (ms) with their crawling
// speeds (px/s, to the left) and runs of normal and thorny segments; the
// gap a returning segment keeps to the one it follows (px), the wave's
// height (px) and pull (px/s^2), and a dead segment's fall (px/s^2).
struct CMaggotPlatformTuning
{
	int lowInterval = 15000;
	int midInterval = 30000;
	int highInterval = 45000;
	float lowSpeed = 80.f;
	float midSpeed = 120.f;
	float highSpeed = 160.f;
	int lowNormal = 4;
	int midNormal = 3;
	int highNormal = 2;
	int lowThorn = 0;
	int midThorn = 1;
	int highThorn = 2;
	float distanceX = 192.f;
	float maxDistanceY = 60.f;
	float accelerateY = 120.f;
	float deadAccelerateY = 1500.f;

	// Every member from the running script.
	void ReadFromScript();
};
