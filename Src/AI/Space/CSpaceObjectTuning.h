#pragma once
// A race object's tuning, from the race's "SpaceObjectCfg" table: how near
// ahead of the rival a rock or a ball is told to it, how near a ball meets
// it, and the race's shared values (how far ahead objects are shown).
#include "AI/Space/CSpaceRaceTuning.h"

struct CSpaceObjectTuning
{
	float rockAvoidDistance = 1000.f;
	float ballAvoidDistance = 2000.f;
	float ballCollideDistance = 500.f;
	CSpaceRaceTuning race;

	// Every member from the running script.
	void ReadFromScript();
};
