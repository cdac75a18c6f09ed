#pragma once
// The submarine's tuning from the script's "submarine_params" table: its
// engines' place, thrust and turn, the water's drag, its speed limit, its air
// (start, limit at a spent valve, charge rate, push-off) and what a strike
// costs, and how long a cracked hull takes no further crack. The check-in
// box is read and kept for the data's sake.
struct CSubmarineTuning
{
	float checkInX1 = 0.f;
	float checkInY1 = 0.f;
	float checkInX2 = 0.f;
	float checkInY2 = 0.f;
	float engineLeftXOffset = -60.f;
	float engineRightXOffset = 60.f;
	float engineAcc = 800.f;
	float waterAcc = 200.f;
	float engineAngleInc = 90.f;
	float speedMax = 400.f;
	float startTicker = 60000.f;
	float maxTicker = 60000.f;
	float chargeMultiplier = 10.f;
	float chargeEndSpeedX = 200.f;
	float collisionMinSpeedDifference = 150.f;
	int collisionDamage = 10;
	float collisionGraceTime = 0.f;
	float wormBubbleOffsetX = 0.f;
	float wormBubbleOffsetY = -40.f;

	// Every member from the running script.
	void ReadFromScript();
};
