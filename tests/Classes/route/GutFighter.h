#pragma once
// Plays the gut (organ) as a player who watches the screen: runs down to the
// left, whips the fish in his way, jumps the wheels rolling down behind him
// and the shaft before the arena; there, a moment after the boss leaps, he
// runs out from under it to just beyond its squeeze's reach of where it comes
// down, whips it once as it lands, then backs off from its acid.
#include "FirstActor.h"

#include <SDL2/SDL_keycode.h>

#include <set>

class COrganBoss;
class CWorm;

namespace route
{
class GutFighter final
{
public:
	std::set<SDL_Keycode> Keys(GSLevel& level, const CWorm& hero, int frame);

private:
	std::set<SDL_Keycode> Approach(GSLevel& level, const CWorm& hero, int frame);
	std::set<SDL_Keycode> Fight(const CWorm& hero, const COrganBoss& boss, int frame);
	std::set<SDL_Keycode> Blow(const CWorm& hero, float dx, int frame);

	int m_side = 0;
	int m_seen = 0;
	bool m_struck = false;
};
} // namespace route
