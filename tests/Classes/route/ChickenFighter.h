#pragma once
// Fights the flying chicken's hall (lab_03) as a player who watches the
// screen: walks into the hall, turns to the chicken and whips it when it is
// within the whip's reach, and runs from a dropped bomb until it has gone
// off, hopping over the chicken when it has him backed up against an end
// wall; once it is down he walks back into the hall, out from under the
// on-screen pad.
#include <SDL2/SDL_keycode.h>

#include <set>

class CFlyChicken;
class CWorm;
class GSLevel;

namespace route
{
class ChickenFighter final
{
public:
	std::set<SDL_Keycode> Keys(GSLevel& level, const CWorm& hero, int frame);

	// The hall's chicken, if the level has one.
	static CFlyChicken* Chicken(GSLevel& level);

private:
	// A hop over the chicken, rising straight up first: way -1 left, 1 right.
	std::set<SDL_Keycode> StartHop(int way);
	std::set<SDL_Keycode> Hop();

	int m_bombSeen = 0;
	int m_flee = 0;
	// Frames into a hop over the chicken (0: none) and its way.
	int m_hop = 0;
	int m_hopWay = 0;
};
} // namespace route
