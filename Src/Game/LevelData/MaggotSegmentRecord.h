#pragma once
// A maggot segment's record as level files store it: its class and the words
// naming the segment it follows and the one behind it. The segment reads it;
// the level compiler checks that the chain names only segments of the map.
#include "Game/LevelData/ActorClassIds.h"

struct MaggotSegmentRecord
{
	static constexpr int CLASS_ID = actor_class::CMaggotPlatform;
	static constexpr int WORD_PREVIOUS = 26;
	static constexpr int WORD_BACK = 27;
};
