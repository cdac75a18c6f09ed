#pragma once
// The tests' one way into the bungee hero's own data: set-ups that put him
// in a moment of the duel, and checks of what his state keeps.
#include "AI/Bungee/CBungeeWorm.h"

class CBungeeWormTestPeer
{
public:
	static int& RopeMode(CBungeeWorm& hero) { return hero.m_nRopeMode; }
	static int& RopeDamage(CBungeeWorm& hero) { return hero.m_nRopeDamage; }
	static int& ModeTime(CBungeeWorm& hero) { return hero.m_nModeTime; }
	static int& HitTime(CBungeeWorm& hero) { return hero.m_nHitTime; }
	static bool& Dashing(CBungeeWorm& hero) { return hero.m_bDashing; }
	static bool& Hit(CBungeeWorm& hero) { return hero.m_bHit; }
	static bool& Control(CBungeeWorm& hero) { return hero.m_bControl; }
	static bool& FloxDefeated(CBungeeWorm& hero) { return hero.m_bFloxDefeated; }
	static const zov::core::vector2df& ContactDir(const CBungeeWorm& hero) { return hero.m_vContactDir; }
};
