#pragma once
// The tests' one way into the crow boss's own data: set-ups of its timers and
// hooks, and checks of what its states keep.
#include "AI/Space/CGorvane.h"

class CGorvaneTestPeer
{
public:
	static unsigned& StunTime(CGorvane& crow) { return crow.m_nStunTime; }
	static unsigned& AimTime(CGorvane& crow) { return crow.m_nAimTime; }
	static unsigned& StunDuration(CGorvane& crow) { return crow.m_nStunDuration; }
	static unsigned& TrimTimer(CGorvane& crow) { return crow.m_nTrimTimer; }
	static bool& FleeTimerOn(CGorvane& crow) { return crow.m_bFleeTimerOn; }
	static std::vector<CGorvane::Hook>& Hooks(CGorvane& crow) { return crow.m_Hooks; }
};
