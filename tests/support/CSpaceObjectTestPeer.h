#pragma once
// The tests' one way into a race object's own data (rings and the rival
// included): set-ups of its place, hit and course, and checks of them.
#include "AI/Space/CSpaceObject.h"

class CSpaceObjectTestPeer
{
public:
	static float& TubeAngle(CSpaceObject& object) { return object.m_fTubeAngle; }
	static float TubeAngle(const CSpaceObject& object) { return object.m_fTubeAngle; }
	static float& Distance(CSpaceObject& object) { return object.m_fDistance; }
	static float Distance(const CSpaceObject& object) { return object.m_fDistance; }
	static bool& Collided(CSpaceObject& object) { return object.m_bCollided; }
	static bool Passed(const CSpaceObject& object) { return object.m_bPassed; }
	static float Scale(const CSpaceObject& object) { return object.m_fScale; }
	static int PlayerIndex(const CSpaceObject& object) { return object.m_nPlayerIndex; }
};
