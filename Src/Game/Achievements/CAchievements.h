#pragma once
// The two players' achievement counters and the reports they earn: scores,
// lives, kills, atoms, bubbles and the one-off events, each report queued as
// a game task.
#include "Game/Achievements/Achievement.h"

class CAchievements
{
public:
	CAchievements() = delete;

	// Player p: 0 or 1; others are ignored.
	static void InitPlayers_Achievement(bool levelOnly, int p);
	static void SetAchievementFirstStartLevel(int p, const wchar_t* name);
	static void AddScore_Achievement(int n, int p);
	static void Get1UP_Achievement(int n, int p);
	static void AddBonusScores_Achievement(int p, int n);
	static void SetAchievementBaxDead(int p);
	static void AddCurLevel1upCollected_Achievement(int, int) {}
	static void InitAchivementLevel1upNum(int, int) {}
	// threshold and time in ms.
	// The time bonus a main level's score gets: what is left of its threshold, plus 10000.
	static int TimeBonus(int threshold, int time);
	static void SetEvaluatedCurScores_Achievement(int p, int threshold, int time);
	static int GetEvaluatedCurScores_Achievement(int p);
	static void SetKillEnemyStats_Achievement(int p, int classId, int n);
	static void AddAtomCounter(int p);
	static void AddBubblesCounter(int p);
	static void SetAchievementWhipBanker(int p);
	static void SetAchievementCaribouMeet(int p);
	static void FlushAchieveData();

	inline static Achievement playersAchievement[2];

private:
	static void QueueAchievement(int p, const int* ids, int count);

	// Achievements 0 and 8 are reported once per run.
	inline static bool m_killReported[2][2] = {};
};
