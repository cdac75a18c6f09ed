#include "Game/CGameTasks.h"

#include "Game/Application.h"
#include "Game/GameTaskInterface.h"
#include "Game/Save/TaskSaveError.h"

#include <cstring>
#include <string>

namespace
{
std::list<GameTaskInterface*>* ListOfType(int type)
{
	switch (type)
	{
	case TASK_TYPE_NORMAL:
		return &CGameTasks::m_tasks;
	case TASK_TYPE_ERROR:
		return &CGameTasks::m_tasksError;
	case TASK_TYPE_WARNING:
		return &CGameTasks::m_tasksWarning;
	default:
		return nullptr;
	}
}

// The player's account of a failed save: which file and why.
std::wstring SaveErrorMessage(const char* tag, const char* reason)
{
	const bool options = tag && std::strstr(tag, "option");
	const bool opening = tag && std::strstr(tag, "content_write");
	std::string text = "Saving failed: \"";
	text += options ? "option.sav" : "game.sav";
	text += opening ? "\" could not be opened for writing" : "\" could not be written";
	if (reason && *reason)
		text += std::string(" (") + reason + ")";
	text += ". The previous file was kept.";
	return std::wstring(text.begin(), text.end());
}
} // namespace

void CGameTasks::PushTask(GameTaskInterface* task)
{
	if (!task)
		return;
	if (std::list<GameTaskInterface*>* list = ListOfType(task->GetTaskType()))
		list->push_back(task);
	else
		delete task;
}

bool CGameTasks::UpdateTask()
{
	if (IsResourceError())
		return false;
	if (!m_pCurrentTask)
	{
		for (std::list<GameTaskInterface*>* list : {&m_tasksError, &m_tasksWarning, &m_tasks})
		{
			if (!list->empty())
			{
				m_pCurrentTask = list->front();
				m_pCurrentTaskList = list;
				break;
			}
		}
		if (!m_pCurrentTask)
			return false;
	}
	if (m_pCurrentTask->DoWork())
	{
		RemoveCurrentGameTask();
		return false;
	}
	return m_pCurrentTask->StopGame();
}

void CGameTasks::RenderTask()
{
	if (IsResourceError())
		return;
	if (m_pCurrentTask)
		m_pCurrentTask->Draw();
}

void CGameTasks::RemoveCurrentGameTask()
{
	if (!m_pCurrentTask)
		return;
	if (m_pCurrentTaskList && !m_pCurrentTaskList->empty() && m_pCurrentTaskList->front() == m_pCurrentTask)
		m_pCurrentTaskList->pop_front();
	delete m_pCurrentTask;
	m_pCurrentTask = nullptr;
	m_pCurrentTaskList = nullptr;
}

GameTaskInterface* CGameTasks::FindTaskByTag(int tag)
{
	for (std::list<GameTaskInterface*>* list : {&m_tasks, &m_tasksError, &m_tasksWarning})
		for (GameTaskInterface* task : *list)
			if (task->GameTaskName == tag)
				return task;
	return nullptr;
}

void CGameTasks::ReleaseAllTasks()
{
	m_pCurrentTask = nullptr;
	m_pCurrentTaskList = nullptr;
	for (std::list<GameTaskInterface*>* list : {&m_tasks, &m_tasksError, &m_tasksWarning})
	{
		for (GameTaskInterface* task : *list)
			delete task;
		list->clear();
	}
}

void CGameTasks::SaveError(const char* text, const char* reason)
{
	if (FindTaskByTag(TaskSaveError::kTag))
		return;
	PushTask(new TaskSaveError(text, SaveErrorMessage(text, reason)));
}
