#pragma once
// The kinds of level the level table gives ("ltype"): each plays by its own
// rules (a race, the bungee duel, a free fall, the closing scenes).
enum LEVEL_TYPE
{
	LEVEL_TYPE_NONE = 0,
	LEVEL_TYPE_NORMAL = 1,
	LEVEL_TYPE_SPACE_RACE = 2,
	LEVEL_TYPE_BUNGEE = 3,
	LEVEL_TYPE_FALL = 4,
	LEVEL_TYPE_NO_PAUSE = 5,
};
