#pragma once
// The system flags actors and triggers carry in the level files: the low 4
// bits name a player count the game must exceed for the object to exist,
// bits 4-7 the difficulties it exists in (none set: all four).
#include <cstdint>

class ActorSysFlags
{
public:
	// True when more than (flags & 0xF) players play.
	static bool PassesPlayers(uint16_t flags, int players);
	// Difficulty 0-3 against the mask; any other difficulty fails.
	static bool PassesDifficulty(uint16_t flags, int difficulty);
	static bool Passes(uint16_t flags, int players, int difficulty)
	{
		return PassesPlayers(flags, players) && PassesDifficulty(flags, difficulty);
	}
};
