/*
 * Updates the two players' counters and turns certain events into queued TaskAchievement reports.
 * Game events arrive with a player index, which is checked before playersAchievement is touched. A
 * report is a list of achievement ids in which -1 marks an unused slot, and QueueAchievement hands
 * it to CGameTasks to be written over later frames. The evaluated level score is stored when set
 * and only read back afterwards, so it must be set after the level's scores are complete.
 */
#include "Game/Achievements/CAchievements.h"

#include "Game/Achievements/TaskAchievement.h"
#include "Game/CCurrentLevel.h"
#include "Game/CGameTasks.h"
#include "Game/Save/CSaveState.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr int kKillListSize = 12;
constexpr int kGarbageTruckClass = 24;
constexpr int kFridgeClass = 45;

bool IsPlayerIndex(int p)
{
	return p >= 0 && p < 2;
}

// Difficulty weight of the evaluated level score.
float DifficultyFactor(int difficulty)
{
	switch (difficulty)
	{
	case DIFFICULTY_EASY:
		return 0.7f;
	case DIFFICULTY_HARD:
		return 1.5f;
	case DIFFICULTY_ORIGINAL:
		return 2.0f;
	default:
		return 1.0f;
	}
}
} // namespace

void CAchievements::QueueAchievement(int p, const int* ids, int count)
{
	CGameTasks::PushTask(new TaskAchievement("Achievement", p, ids, count));
}

void CAchievements::InitPlayers_Achievement(bool levelOnly, int p)
{
	// The value -1 addresses both players; other values outside 0 and 1 change nothing.
	if (p == -1)
	{
		for (Achievement& a : playersAchievement)
			a.ClearAchieve(levelOnly);
	}
	else if (IsPlayerIndex(p))
	{
		playersAchievement[p].ClearAchieve(levelOnly);
	}
}

void CAchievements::SetAchievementFirstStartLevel(int p, const wchar_t* name)
{
	// A null name leaves the old start level, time and death flags as they were.
	if (!IsPlayerIndex(p) || !name)
		return;
	Achievement& a = playersAchievement[p];
	a.firstStartLevel = name;
	a.diedInLevel = false;
	a.totalTime = 0.f;
	a.diedInWorld = false;
}

void CAchievements::AddScore_Achievement(int n, int p)
{
	if (!IsPlayerIndex(p))
		return;
	playersAchievement[p].totalScore += n;
	playersAchievement[p].levelScore += n;
}

void CAchievements::Get1UP_Achievement(int n, int p)
{
	if (IsPlayerIndex(p))
		playersAchievement[p].oneUps += n;
}

void CAchievements::AddBonusScores_Achievement(int p, int n)
{
	if (!IsPlayerIndex(p))
		return;
	Achievement& a = playersAchievement[p];
	a.totalBonusScore += n;
	a.levelBonusScore += n;
	++a.levelBonusCount;
}

void CAchievements::SetAchievementBaxDead(int p)
{
	if (!IsPlayerIndex(p))
		return;
	playersAchievement[p].diedInLevel = true;
	playersAchievement[p].diedInWorld = true;
}

int CAchievements::TimeBonus(int threshold, int time)
{
	// Worked in 64 bits so the difference cannot overflow before it is clamped to 0 and the int
	// maximum. A threshold of 60000 gives 25000 for a time of 45000 and 0 from 70000 on.
	const long long bonus = std::max(0LL, static_cast<long long>(threshold) - time + 10000);
	return static_cast<int>(std::min<long long>(bonus, std::numeric_limits<int>::max()));
}

void CAchievements::SetEvaluatedCurScores_Achievement(int p, int threshold, int time)
{
	if (!IsPlayerIndex(p))
		return;
	Achievement& a = playersAchievement[p];
	const long long timeBonus = TimeBonus(threshold, time);
	const float raw = static_cast<float>(a.levelScore + a.levelBonusScore + timeBonus);
	// The cast drops the fraction. On hard, a level score of 5000, bonuses of 1000 and a time
	// bonus of 25000 give 31000 * 1.5 = 46500.
	a.evaluatedLevelScore = static_cast<int>(raw * DifficultyFactor(CSaveState::GetDifficulty()));
}

int CAchievements::GetEvaluatedCurScores_Achievement(int p)
{
	return IsPlayerIndex(p) ? playersAchievement[p].evaluatedLevelScore : 0;
}

void CAchievements::SetKillEnemyStats_Achievement(int p, int classId, int n)
{
	if (!IsPlayerIndex(p))
		return;
	playersAchievement[p].SetEnemyKillStats(classId, n);
	// In this longer list an id sits in the slot of its own number, and the other slots stay -1.
	int ids[kKillListSize];
	std::fill(std::begin(ids), std::end(ids), -1);
	bool earned = false;
	// The flag is kept per player and outside Achievement, so clearing the counters does not allow
	// a second report.
	if (classId == kGarbageTruckClass && !m_killReported[p][0])
	{
		m_killReported[p][0] = true;
		ids[0] = 0;
		earned = true;
	}
	if (classId == kFridgeClass && !m_killReported[p][1])
	{
		m_killReported[p][1] = true;
		ids[8] = 8;
		earned = true;
	}
	if (earned)
		QueueAchievement(p, ids, kKillListSize);
}

void CAchievements::AddAtomCounter(int p)
{
	if (!IsPlayerIndex(p))
		return;
	const int atoms = ++playersAchievement[p].atoms;
	// Reports begin with atom 101 as {1, -1} and carry {1, 2} from atom 501 on. Each further atom
	// queues another report.
	if (atoms <= 100)
		return;
	const int ids[2] = {1, atoms > 500 ? 2 : -1};
	QueueAchievement(p, ids, 2);
}

void CAchievements::AddBubblesCounter(int p)
{
	if (!IsPlayerIndex(p))
		return;
	const int bubbles = ++playersAchievement[p].bubbles;
	if (bubbles <= 100)
		return;
	const int ids[2] = {6, bubbles > 300 ? 7 : -1};
	QueueAchievement(p, ids, 2);
}

void CAchievements::SetAchievementWhipBanker(int p)
{
	if (!IsPlayerIndex(p))
		return;
	// The first event is only counted; the second and later ones queue a report.
	if (++playersAchievement[p].whipBankerEvents < 2)
		return;
	const int ids[1] = {5};
	QueueAchievement(p, ids, 1);
}

void CAchievements::SetAchievementCaribouMeet(int p)
{
	if (!IsPlayerIndex(p))
		return;
	const int ids[1] = {4};
	QueueAchievement(p, ids, 1);
}

void CAchievements::FlushAchieveData()
{
	for (int p = 0; p < CCurrentLevel::m_maxPlayer && p < 2; ++p)
	{
		const SAVEDATA& r = CSaveState::m_saveData[p];
		// An empty record does not count as complete, and the loop stops at the first entry that
		// fails. Collected {3, 1} against available {3, 2} fails at the second entry.
		bool allOneUps = !r.oneUpsCollected.empty();
		for (std::size_t m = 0; m < r.oneUpsCollected.size() && allOneUps; ++m)
		{
			const int collected = r.oneUpsCollected[m];
			const int available = m < r.oneUpsAvailable.size() ? r.oneUpsAvailable[m] : 0;
			// An entry with nothing available, or without a matching available entry, also fails
			// the whole check.
			allOneUps = collected != 0 && available != 0 && collected >= available;
		}
		int ids[kKillListSize];
		std::fill(std::begin(ids), std::end(ids), -1);
		if (allOneUps)
			ids[3] = 3;
		QueueAchievement(p, ids, kKillListSize);
	}
}
