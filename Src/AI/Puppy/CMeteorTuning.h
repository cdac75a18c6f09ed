#pragma once
// The meteor shower's tuning from the script's "meteor_params" table (ms
// unless named): how long it rains; the first gap between stones, how much
// each stone shortens it and its least; when middle and big stones start;
// the starts and lengths of the second waves of middle and little stones;
// each size's first wave; and the stones' speed (px/s).
struct CMeteorTuning
{
	float stoneTime = 9000.f;
	float interval = 500.f;
	float intervalDamping = 50.f;
	float minInterval = 50.f;
	float middleStart = 1000.f;
	float bigStart = 3000.f;
	float middleSecondStart = 6000.f;
	float littleSecondStart = 7000.f;
	float sinLittle = 4000.f;
	float sinMiddle = 5000.f;
	float sinBig = 5000.f;
	float secondMiddle = 2000.f;
	float secondLittle = 2000.f;
	float stoneSpeed = 1500.f;

	// Every member from the running script.
	void ReadFromScript();
};
