/*
 * Tests an object's level-file flags: 0x21, for example, needs two or more players and difficulty
 * 1.
 */
#include "GameState/Level/ActorSysFlags.h"

bool ActorSysFlags::PassesPlayers(uint16_t flags, int players)
{
	return (flags & 0xF) < players;
}

bool ActorSysFlags::PassesDifficulty(uint16_t flags, int difficulty)
{
	if (difficulty < 0 || difficulty > 3)
		return false;
	const int mask = (flags >> 4) & 0xF;
	return mask == 0 || (mask & (1 << difficulty)) != 0;
}
