#pragma once
// One player's counters over a level and over the run (scores, bonuses,
// 1-ups, deaths, kills per enemy class, special events) from which the game
// derives its achievements.
#include <map>
#include <string>

class Achievement
{
public:
	// levelOnly clears the per-level values; otherwise everything.
	void ClearAchieve(bool levelOnly);

	// A class seen before counts one more; a new class starts at n.
	void SetEnemyKillStats(int classId, int n);
	// -1 for a class never killed.
	int GetEnemyKillStats(int classId) const;

	int totalScore = 0;
	int levelScore = 0;
	int oneUps = 0;
	bool diedInLevel = false;
	int totalBonusScore = 0;
	int levelBonusScore = 0;
	int evaluatedLevelScore = 0;
	int atoms = 0;
	int bubbles = 0;
	int level1upsCollected = 0;
	int level1upsAvailable = 0;
	int levelBonusCount = 0;
	int whipBankerEvents = 0;
	std::wstring firstStartLevel;
	float totalTime = 0.f; // ms
	std::map<int, int> killsPerClass;
	bool diedInWorld = false;
};
