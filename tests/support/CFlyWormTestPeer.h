#pragma once
// The tests' one way into the race hero's own data: set-ups that put him at
// a place and a speed of the race.
#include "AI/Space/CFlyWorm.h"

class CFlyWormTestPeer
{
public:
	static float& TubeAngle(CFlyWorm& hero) { return hero.m_fTubeAngle; }
	static float& Distance(CFlyWorm& hero) { return hero.m_fDistance; }
	static float& Speed(CFlyWorm& hero) { return hero.m_fSpeed; }
};
