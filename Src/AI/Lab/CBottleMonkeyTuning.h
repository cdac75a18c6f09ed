#pragma once
// The bottle monkey's tuning, from the script's "lab_params" table: how near
// a hero makes it throw and how far makes it chase (px), its chase, recoil
// and retreat speeds (px/s), its climb once a retreat has left its line
// (px/s) and the time between two bottles (ms).
struct CBottleMonkeyTuning
{
	float attackDistance = 150.f;
	float pursueDistance = 400.f;
	float pursueVelocity = 600.f;
	float hurtBackVelocity = 400.f;
	float runAwayVelocityX = 600.f;
	float runAwayVelocityY = -1500.f;
	float throwIntervalTime = 500.f;

	// Every member from the running script.
	void ReadFromScript();
};
