#pragma once
// The garbage truck's tuning: the hit points at which it changes its attack,
// its jump, and the speeds of its anvil, trumpet and run, from the script's
// "garbageboss_property" table; the fall of its parts from the hero's.
struct CGarbageTruckBossTuning
{
	// Scaled by the difficulty's factor once read.
	float stampHp = 80.f;
	float jumpHp = 60.f;
	float runHp = 30.f;
	float jumpSpeedY = -500.f;
	float positionAdjustY = 10.f;
	float stithyInitSpeedX = 700.f;
	float stithyInitSpeedY = -300.f;
	float stithyInitPosAdjustY = -30.f;
	float stithyBrokenSpeedY = -200.f;
	float trumpBrokenSpeedX = 500.f;
	float trumpBrokenSpeedY = -500.f;
	float truckRunSpeed = 50.f;
	// The fall of the truck, its horn and its anvil: the hero's gravity, from
	// his "wormcfg01" table.
	float gravity = 2200.f;
	// Not a key of the table: the truck's hit points from "actor_maxhp".
	float maxHp = 100.f;

	// Every member from the running script.
	void ReadFromScript();
};
