#pragma once
// The tests' way into the running level's own state: what a player sees
// only on screen, read without a test hook in the level itself.
#include "GameState/GSLevel.h"

class GSLevelTestPeer
{
public:
	// The final level's flying cow crosses the screen.
	static bool FlyingCowShown(const GSLevel& level) { return level.m_flyingCowShown; }
};
