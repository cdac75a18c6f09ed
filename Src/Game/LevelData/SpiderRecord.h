#pragma once
// A spider's record as level files store it: its class and the words of its
// thread, swing, speeds and burst. The spider reads it; the level compiler
// checks maps against it (the swing divides by the thread's full length and
// the swing angle).
#include "Game/LevelData/ActorClassIds.h"

struct SpiderRecord
{
	static constexpr int CLASS_ID = actor_class::CSpider;
	static constexpr int WORD_GOSSAMER_MIN = 39;
	static constexpr int WORD_GOSSAMER_MAX = 40;
	static constexpr int WORD_GOSSAMER_ANGLE = 41;
	static constexpr int WORD_FALL_VELOCITY = 42;
	static constexpr int WORD_VELOCITY = 43;
	static constexpr int WORD_ATTACK_NUM = 44;
};
