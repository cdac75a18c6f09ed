#pragma once
// The tests' one way into a race star's own data: where a player's view
// shows it.
#include "AI/Space/CSpaceStar.h"

class CSpaceStarTestPeer
{
public:
	static zov::core::vector3df& ViewPos(CSpaceStar& star, int view) { return star.m_vViewPos[view]; }
};
