#pragma once
// The closing scene's tuning, shared by the girl and the final hero: where
// the cow and the crown start and how they fall, how the girl drops into the
// water, how the final hero runs and walks, from the script's
// "level_final_params" table (px, px/s, px/s², ms).
struct CLevelFinalTuning
{
	float cowInitOffsetX = -60.f;
	float cowInitOffsetY = -700.f;
	float cowFallOffsetY = -500.f;
	float cowFallAccY = 2000.f;
	float cowMooIntervalTime = 30000.f;
	float crownInitOffsetY = -150.f;
	float crownFallSpeedX = -500.f;
	float crownFallSpeedY = -500.f;
	float crownFallAccY = 2000.f;
	float beautyFallDownSpeedY = 600.f;
	float beautyFallDownAccY = 200.f;
	float baxRunSpeedX = 600.f;
	float baxWalkSpeedX = -300.f;
	float baxBeautyDistance = 400.f;
	float baxStandOffsetX = 75.f;

	// Every member from the running script.
	void ReadFromScript();
};
