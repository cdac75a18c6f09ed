#pragma once
// Fights the flying chicken's hall (lab_03) as a player who watches the
// screen: walks into the hall, turns to the chicken and whips it when it is
// within the whip's reach, and runs from a dropped bomb until it has gone
// off; once it is down he walks back into the hall, out from under the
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
	int m_bombSeen = 0;
	int m_flee = 0;
};
} // namespace route
