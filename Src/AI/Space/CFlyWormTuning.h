#pragma once
// The rocket hero's tuning: how long a hit keeps him safe, his hit points,
// and for each sector of the tube its angle and the rocket's turn there, from
// the hero's "wormcfg01" table; from the race's "SpaceObjectCfg" his
// acceleration, how long a shield lasts and the race's shared speeds.
#include "AI/Space/CSpaceRaceTuning.h"

#include <array>

struct CFlyWormTuning
{
	static constexpr int kSectors = 7;

	int invincibleTime = 2;
	// His hit points are maxHp x maxHpMultiple.
	int maxHp = 100;
	int maxHpMultiple = 10;
	std::array<float, kSectors> flyAngle = {37.7f, 48.6f, 56.f, 66.5f, 73.f, 82.f, 90.f};
	std::array<float, kSectors> rocketRotation = {100.f, 82.f, 70.f, 65.f, 40.f, 25.f, 15.f};
	float normalAccelerate = -1400.f;
	// Seconds a shield lasts.
	int shieldDuration = 3;
	CSpaceRaceTuning race;

	// Every member from the running script.
	void ReadFromScript();
};
