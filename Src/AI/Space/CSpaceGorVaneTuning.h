#pragma once
// The rival racer's tuning, from the race's "SpaceObjectCfg" table: its
// speeds and acceleration, the share of its progress each difficulty keeps,
// and the race's shared speeds.
#include "AI/Space/CSpaceRaceTuning.h"

#include <array>

struct CSpaceGorVaneTuning
{
	float normalSpeed = -6000.f;
	float normalAccelerate = 0.f;
	float maxSpeed = -6000.f;
	// By difficulty: easy, normal, hard (the original keeps all).
	std::array<float, 3> speedPercent = {0.6f, 0.75f, 0.9f};
	CSpaceRaceTuning race;

	// Every member from the running script.
	void ReadFromScript();
};
