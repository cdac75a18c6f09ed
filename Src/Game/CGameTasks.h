#pragma once
// The queue of game tasks run before the game state, one at a time: errors
// first, then warnings, then the others (achievement reports).
#include <list>

class GameTaskInterface;

class CGameTasks
{
public:
	CGameTasks() = delete;

	// Takes ownership; a task of an unknown type is deleted.
	static void PushTask(GameTaskInterface* task);
	// Runs the current task; true while it holds the game state still.
	static bool UpdateTask();
	static void RenderTask();
	static void RemoveCurrentGameTask();
	static GameTaskInterface* FindTaskByTag(int tag);
	static void ReleaseAllTasks();
	// Queues the save-error task unless one is queued; reason is the system's
	// account of the failure (may be null), kind a TaskSaveError::Kind.
	static void SaveError(const char* text, const char* reason = nullptr, int kind = kAcknowledgeOnly);

	static constexpr int kAcknowledgeOnly = 3;

	inline static std::list<GameTaskInterface*> m_tasks;
	inline static std::list<GameTaskInterface*> m_tasksError;
	inline static std::list<GameTaskInterface*> m_tasksWarning;
	inline static GameTaskInterface* m_pCurrentTask = nullptr;
	inline static std::list<GameTaskInterface*>* m_pCurrentTaskList = nullptr;
};
