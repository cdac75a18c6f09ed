#pragma once
// A fire's record as level files store it: its class, the words it reads
// beyond the common ones and the kinds its type word names. The fire actor
// reads it; the level compiler checks maps against it.
#include "Game/LevelData/ActorClassIds.h"

struct FireRecord
{
	static constexpr int CLASS_ID = actor_class::CFireActor;
	static constexpr int WORD_FIRE_TYPE = 17;
	static constexpr int WORD_FIRELINE_RANGE = 18;
	static constexpr int WORD_FIRELINE_OFFSET = 19;
	static constexpr int WORD_FIREROLL_SPEED = 20;

	// The kinds a record's type word names; a rolling fire needs a speed.
	enum Kind
	{
		SPOUT = 0,
		RANDOM = 1,
		LINE = 2,
		ROLL = 3,
	};
};
