#pragma once
// The tests' one way into the race manager's own data: a set-up that skips
// the rest of the course, checks of where the course ends, and easy's rocks
// along the walls laid on demand.
#include "AI/Space/CSpaceObjectManager.h"

class CSpaceObjectManagerTestPeer
{
public:
	static std::array<int, CSpaceObjectManager::kPlayers>& NextProperty(CSpaceObjectManager& manager)
	{
		return manager.m_nNextProperty;
	}
	static const std::array<bool, CSpaceObjectManager::kPlayers>&
	ObjectsFinished(const CSpaceObjectManager& manager)
	{
		return manager.m_bObjectsFinished;
	}
	static float FarthestDistance(const CSpaceObjectManager& manager) { return manager.m_fFarthestDistance; }
	static CSpaceRaceTuning& Tuning(CSpaceObjectManager& manager) { return manager.m_Tuning; }
	static void LayWallRocks(CSpaceObjectManager& manager) { manager.LayWallRocks(); }
};
