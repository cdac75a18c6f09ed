#pragma once
// Fights the rope duel (bungee_01) as a player who watches the opponent:
// he keeps on the opponent's side toward the shaft's middle, so each push
// drives it toward the nearer wall, closes in sideways and dashes into it
// when it hangs level with him; near a wall himself he moves back toward
// the middle instead, to spare his rope.
#include <SDL2/SDL_keycode.h>

#include <set>

class CBungeeWorm;
class CFlox;
class GSLevel;

namespace route
{
class RouteGame;

class DuelFighter final
{
public:
	std::set<SDL_Keycode> Keys(const CBungeeWorm& hero, const CFlox& flox, int frame);

	// One frame of the duel: the help picture tapped away, else the bot's keys.
	void Frame(RouteGame& game, int frame);

	static CBungeeWorm* Hero(GSLevel* level);
	static CFlox* Opponent(GSLevel* level);
};
} // namespace route
