#pragma once
// Fights the cat boss's level (grimtabBoss) as a player who watches the
// screen: walks right, whips the pillar down, jumps the gap into arena B;
// there, a moment after the cat leaps, he runs out from under it (toward the
// arena's middle when the leap is steep or a wall is near), turns and whips
// it as it lands and slides at him, and jumps the fires that roll at him.
#include <SDL2/SDL_keycode.h>

#include <set>

class CGrimtab;
class CWorm;
class GSLevel;

namespace route
{
class CatFighter final
{
public:
	std::set<SDL_Keycode> Keys(GSLevel& level, const CWorm& hero, int frame);

	// Arena B's cat once it hunts (arena A's sits on its platform, then runs off).
	static CGrimtab* HuntingCat(GSLevel& level);

private:
	std::set<SDL_Keycode> Fight(const CWorm& hero, const CGrimtab& cat, int frame);

	int m_dodge = 0;
	int m_seen = 0;
};
} // namespace route
