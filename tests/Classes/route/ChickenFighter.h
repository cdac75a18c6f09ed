#pragma once
// Fights the flying chicken's hall (lab_03) as a player who watches the
// screen: walks into the hall, turns to the chicken and whips it when it is
// within the whip's reach, and runs from a dropped bomb until it has gone
// off, hopping over the chicken when it has him backed up against an end
// wall; once it is down he walks back into the hall, out from under the
// on-screen pad. He lashes up and forward at its body, and while a bomb
// hangs he never lashes where the whip could reach it and set it off on
// him: he whips the chicken from out under it.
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
	// Frames from a bomb's drop until he runs from it.
	static constexpr int kReactionFrames = 8;

	explicit ChickenFighter(int reactionFrames = kReactionFrames) : m_reaction(reactionFrames) {}

	std::set<SDL_Keycode> Keys(GSLevel& level, const CWorm& hero, int frame);

	// The hall's chicken, if the level has one.
	static CFlyChicken* Chicken(GSLevel& level);

private:
	// A hop over the chicken, rising straight up first: way -1 left, 1 right.
	std::set<SDL_Keycode> StartHop(int way);
	std::set<SDL_Keycode> Hop();

	int m_reaction;
	int m_bombSeen = 0;
	// Its hit points last frame, and the frames since they last fell.
	int m_chickenHp = 0;
	int m_sinceHit = 1000;
	int m_flee = 0;
	// Frames into a hop over the chicken (0: none) and its way.
	int m_hop = 0;
	int m_hopWay = 0;
};
} // namespace route
