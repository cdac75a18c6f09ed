#pragma once
// The electric bee's tuning from "electbee_params": where beside and above
// the hero it aims (px), its chase, fly-up, rise and dive speeds (px/s) and
// accelerations (px/s²), how near counts as ready and how far it notices a
// hero (px), and its hover and hurt times (ms).
struct CElectBeeTuning
{
	float targetOffsetX = 0.f;
	float targetOffsetY = 0.f;
	float chaseSpeed = 0.f;
	float chaseAcc = 0.f;
	float flyUpSpeedX = 0.f;
	float flyUpSpeedY = 0.f;
	float flyUpDistance = 0.f;
	float readyDistance = 0.f;
	float rangeX = 0.f;
	float rangeY = 0.f;
	float waitTime = 0.f;
	float hurtTime = 0.f;
	float readySpeed = 0.f;
	float readyAcc = 0.f;
	float attackSpeed = 0.f;
	float attackAcc = 0.f;

	// Every member from the running script.
	void ReadFromScript();
};
