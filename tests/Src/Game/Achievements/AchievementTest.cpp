/*
 * Checks how scores, counters, boss kills and collected one-ups become achievement reports. The
 * calls on CAchievements queue TaskAchievement objects in CGameTasks::m_tasks, and the cases read
 * that queue back as lists of ids. Player records, save data and queue are static and outlive a
 * case, so the cases clear what they compare and empty the queue when they are done.
 */
#include "Game/Achievements/TaskAchievement.h"

#include "../GameFixture.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/CGameTasks.h"
#include "Game/Save/CSaveState.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The id lists of the queued achievement tasks, in queue order.
std::vector<std::vector<int>> Queued()
{
	// The cast is unchecked, so this may be called only while nothing but achievement tasks is
	// queued.
	std::vector<std::vector<int>> lists;
	for (GameTaskInterface* task : CGameTasks::m_tasks)
		lists.push_back(static_cast<TaskAchievement*>(task)->GetData());
	return lists;
}

// The list has twelve slots, and the id stands in the slot of its own number: KillList(3) is -1
// everywhere except for a 3 at index 3. The id has to lie between 0 and 11.
std::vector<int> KillList(int id)
{
	std::vector<int> ids(12, -1);
	ids[id] = id;
	return ids;
}

// Empties the queue when the case ends, even when a failed ASSERT returns early.
struct ReleaseTasks
{
	~ReleaseTasks() { CGameTasks::ReleaseAllTasks(); }
};
} // namespace

TEST(Achievements, EvaluatedScoreWeighsTheTimeBonusByDifficulty)
{
	// The rows fit (5000 + 1200 + time bonus) times a factor. Finishing 20000 below the limit of
	// 120000 brings a bonus of 30000, finishing above it none. The factor is 1.5 for hard, 0.7 for
	// easy, 2 for original and 1 for the unknown value 9, so the first row is 36200 * 1.5 = 54300.
	const struct
	{
		int difficulty, time, expected;
	} cases[] = {
	    {DIFFICULTY_HARD, 100000, 54300},
	    {DIFFICULTY_HARD, 135000, 9300},
	    {DIFFICULTY_EASY, 100000, 25340},
	    {DIFFICULTY_ORIGINAL, 135000, 12400},
	    {9, 100000, 36200},
	};
	for (const auto& c : cases)
	{
		// Clears the record for the next row; otherwise the scores would add up from row to row.
		CAchievements::InitPlayers_Achievement(false, -1);
		CSaveState::m_saveData[0].difficulty = c.difficulty;
		CAchievements::AddScore_Achievement(5000, 0);
		CAchievements::AddBonusScores_Achievement(0, 1200);
		CAchievements::SetEvaluatedCurScores_Achievement(0, 120000, c.time);
		EXPECT_EQ(c.expected, CAchievements::GetEvaluatedCurScores_Achievement(0))
		    << c.difficulty << " " << c.time;
	}
	// Five rows each added a bonus, and 1 is left because the record was cleared before each of
	// them.
	EXPECT_EQ(1, CAchievements::playersAchievement[0].levelBonusCount);
	CAchievements::InitPlayers_Achievement(true, 0);
	EXPECT_EQ(0, CAchievements::playersAchievement[0].levelScore);
	EXPECT_EQ(5000, CAchievements::playersAchievement[0].totalScore)
	    << "a level clear keeps the run's totals";
	CAchievements::InitPlayers_Achievement(false, 0);
	EXPECT_EQ(0, CAchievements::playersAchievement[0].totalScore);
}

TEST(Achievements, CountersQueueTheirAchievementsAboveTheThresholds)
{
	ReleaseTasks release;
	// Reaching 100 is not enough, the count has to go above it. The exact numbers in this case
	// rely on the player's counters starting at zero.
	for (int i = 0; i < 100; ++i)
		CAchievements::AddAtomCounter(0);
	EXPECT_TRUE(CGameTasks::m_tasks.empty());
	CAchievements::AddAtomCounter(0);
	EXPECT_EQ((std::vector<std::vector<int>>{{1, -1}}), Queued());
	CGameTasks::ReleaseAllTasks();
	// Takes the counter from 101 to 501. Each call above the first threshold queues another task,
	// so the queue is emptied before the one that is examined.
	for (int i = 101; i < 501; ++i)
		CAchievements::AddAtomCounter(0);
	CGameTasks::ReleaseAllTasks();
	CAchievements::AddAtomCounter(0);
	EXPECT_EQ((std::vector<std::vector<int>>{{1, 2}}), Queued());
	CGameTasks::ReleaseAllTasks();

	for (int i = 0; i < 301; ++i)
		CAchievements::AddBubblesCounter(0);
	// Calls 101 to 301 each queue a task, which makes 201. The first carries only the lower
	// achievement, the last one both.
	EXPECT_EQ(201u, CGameTasks::m_tasks.size());
	EXPECT_EQ((std::vector<int>{6, -1}), Queued().front());
	EXPECT_EQ((std::vector<int>{6, 7}), Queued().back());
	CGameTasks::ReleaseAllTasks();

	// The first call only counts; the second one queues the report. The other achievement below is
	// queued at its first call.
	CAchievements::SetAchievementWhipBanker(0);
	EXPECT_TRUE(CGameTasks::m_tasks.empty());
	CAchievements::SetAchievementWhipBanker(0);
	CAchievements::SetAchievementCaribouMeet(0);
	EXPECT_EQ((std::vector<std::vector<int>>{{5}, {4}}), Queued());
	EXPECT_EQ(0, static_cast<TaskAchievement*>(CGameTasks::m_tasks.front())->GetValue());
	EXPECT_STREQ("Achievement", static_cast<TaskAchievement*>(CGameTasks::m_tasks.front())->GetName());

	CAchievements::AddAtomCounter(2);
	CAchievements::AddAtomCounter(-1);
	EXPECT_EQ(2u, CGameTasks::m_tasks.size()) << "players outside 0-1 are ignored";
}

TEST(Achievements, BossKillsAreReportedOncePerRun)
{
	ReleaseTasks release;
	CAchievements::SetKillEnemyStats_Achievement(0, 24, 1);
	CAchievements::SetKillEnemyStats_Achievement(0, 24, 1);
	CAchievements::SetKillEnemyStats_Achievement(0, 13, 4);
	// Clears the kill counts but not the mark that enemy 24 was reported, so the next kill is
	// counted without queuing a second report.
	CAchievements::InitPlayers_Achievement(false, 0);
	CAchievements::SetKillEnemyStats_Achievement(0, 24, 1);
	CAchievements::SetKillEnemyStats_Achievement(0, 45, 1);
	EXPECT_EQ((std::vector<std::vector<int>>{KillList(0), KillList(8)}), Queued());
	EXPECT_EQ(1, CAchievements::playersAchievement[0].GetEnemyKillStats(24));
	// -1 stands for an enemy without kills in the record.
	EXPECT_EQ(-1, CAchievements::playersAchievement[0].GetEnemyKillStats(13)) << "cleared with the record";

	CAchievements::SetKillEnemyStats_Achievement(0, 13, 4);
	CAchievements::SetKillEnemyStats_Achievement(0, 13, 4);
	EXPECT_EQ(5, CAchievements::playersAchievement[0].GetEnemyKillStats(13));
}

TEST(Achievements, FlushReportsTheOneUpAchievementWhenEveryMainLevelIsComplete)
{
	ReleaseTasks release;
	SAVEDATA& r = CSaveState::m_saveData[0];
	// Two different entries earn it even if one of them is not in the available list. A repeated
	// entry, a 0 in the lists or empty lists do not.
	const struct
	{
		std::vector<int> collected, available;
		bool earned;
	} cases[] = {
	    {{2, 3}, {2, 3}, true},  {{2, 4}, {2, 3}, true}, {{2, 2}, {2, 3}, false},
	    {{0, 3}, {0, 3}, false}, {{}, {}, false},
	};
	for (const auto& c : cases)
	{
		r.oneUpsCollected = c.collected;
		r.oneUpsAvailable = c.available;
		CAchievements::FlushAchieveData();
		ASSERT_EQ(1u, CGameTasks::m_tasks.size());
		// A flush queues one task either way; when nothing is earned, its list holds twelve times
		// -1.
		EXPECT_EQ(c.earned ? KillList(3) : std::vector<int>(12, -1), Queued().front());
		CGameTasks::ReleaseAllTasks();
	}
}

TEST(Achievements, AchievementTaskFinishesOnItsThirdFrameAndNeverHoldsTheGame)
{
	const int ids[2] = {1, 2};
	TaskAchievement task("Achievement", 0, ids, 2);
	EXPECT_EQ(-1, task.GameTaskName);
	EXPECT_EQ(TASK_TYPE_NORMAL, task.GetTaskType());
	EXPECT_FALSE(task.StopGame());
	EXPECT_FALSE(task.DoWork());
	EXPECT_FALSE(task.DoWork());
	EXPECT_TRUE(task.DoWork());
}
