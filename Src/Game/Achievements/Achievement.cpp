/*
 * Resets one player's counters and keeps the kill map; a full reset assigns a fresh object, so
 * each field returns to its default from the class.
 */
#include "Game/Achievements/Achievement.h"

void Achievement::ClearAchieve(bool levelOnly)
{
	levelScore = 0;
	levelBonusScore = 0;
	evaluatedLevelScore = 0;
	levelBonusCount = 0;
	level1upsCollected = 0;
	level1upsAvailable = 0;
	killsPerClass.clear();
	if (levelOnly)
		return;
	*this = Achievement();
}

void Achievement::SetEnemyKillStats(int classId, int n)
{
	auto it = killsPerClass.find(classId);
	if (it != killsPerClass.end())
		++it->second;
	else
		killsPerClass.emplace(classId, n);
}

int Achievement::GetEnemyKillStats(int classId) const
{
	auto it = killsPerClass.find(classId);
	return it != killsPerClass.end() ? it->second : -1;
}
