#pragma once
// What a bot's boss fight left when its level ended (or the play stopped):
// the end itself, the hero's and the foe's hit points.
#include <string>

class CActor;

namespace route
{
class RouteGame;

struct FightEnd
{
	bool ended = false, won = false;
	int frames = 0, heroHp = 0, foeHp = -1;
	std::string failure;

	// Looks after a frame; `foe` is the fighter whose hit points count, if
	// it is in the level.
	void Observe(RouteGame& game, const CActor* foe, int frame);
};
} // namespace route
