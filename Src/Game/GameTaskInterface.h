#include "Game/CGameTasks.h"
#pragma once
// A job run once per frame before the game state (an achievement report, a
// save error to acknowledge); while it runs it may hold the game state still.
enum TASK_TYPE
{
	TASK_TYPE_NORMAL = 0,
	TASK_TYPE_ERROR = 1,
	TASK_TYPE_WARNING = 2,
};

class GameTaskInterface
{
public:
	explicit GameTaskInterface(int tag = -1) : GameTaskName(tag) {}
	virtual ~GameTaskInterface() = default;
	GameTaskInterface(const GameTaskInterface&) = delete;
	GameTaskInterface& operator=(const GameTaskInterface&) = delete;

	// One frame of work; true when finished (the queue then deletes the task).
	virtual bool DoWork() = 0;
	virtual void Draw() = 0;
	virtual int GetTaskType() = 0;
	// True while the game state must stand still.
	virtual bool StopGame() = 0;

	// Looked up by CGameTasks::FindTaskByTag: 3 save error, 4 save device, -1 none.
	int GameTaskName;
};
