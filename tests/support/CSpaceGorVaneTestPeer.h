#pragma once
// The tests' one way into the race rival's own data: set-ups of its speed,
// its weave and its finish, and checks of what its states keep.
#include "AI/Space/CSpaceGorVane.h"

class CSpaceGorVaneTestPeer
{
public:
	static float& Speed(CSpaceGorVane& rival) { return rival.m_fSpeed; }
	static bool& AngleDecreasing(CSpaceGorVane& rival) { return rival.m_bAngleDecreasing; }
	static unsigned& FinishTime(CSpaceGorVane& rival) { return rival.m_nFinishTime; }
};
