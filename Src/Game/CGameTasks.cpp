/*
 * Runs queued tasks one at a time from three static lists that own them. PushTask files a task by
 * its type; UpdateTask takes the front of the first non-empty list and runs it until DoWork
 * returns true, then deletes it. A running task stays in its list, so m_pCurrentTask and
 * m_pCurrentTaskList merely point into the queue and must be cleared whenever that task is
 * deleted. SaveError words a failed save and queues it as an error task. While IsResourceError()
 * holds, tasks are neither run nor drawn.
 */
#include "Game/CGameTasks.h"

#include "Game/Application.h"
#include "Game/GameTaskInterface.h"
#include "Game/Save/TaskSaveError.h"

#include <cstdio>
#include <cstring>
#include <string>

// The header spells this value as a plain number so it need not include TaskSaveError.h; the build
// stops here if the two drift apart.
static_assert(CGameTasks::kAcknowledgeOnly == TaskSaveError::ACKNOWLEDGE);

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

// Each char becomes one wchar_t with no decoding, so keep the texts passed here ASCII.
std::wstring Wide(const std::string& text)
{
	return std::wstring(text.begin(), text.end());
}

// The player's account of a failed save: which file, why, and what is asked.
std::wstring SaveErrorMessage(const char* tag, const char* reason, int kind)
{
	// The tag is matched by substring; a null tag matches nothing and so speaks of game.sav.
	const bool options = tag && std::strstr(tag, "option");
	const bool opening = tag && std::strstr(tag, "content_write");
	const bool reading = tag && std::strstr(tag, "read");
	const std::string file = options ? "option.sav" : "game.sav";
	const std::string why = reason && *reason ? std::string(" (") + reason + ")" : std::string();
	std::string text;
	if (reading && kind != TaskSaveError::DAMAGED)
		return Wide(
		    "The saved progress in \"" + file + "\" could not be read" + why +
		    ", nor set aside. The game starts with no saved progress; nothing is saved over the file.");
	// A box with two buttons has room for three rows: the question gets the failed step only.
	const std::string reasonText = reason ? reason : "";
	// Keeps the part before the first colon: "write: disk full" gives " (write)". Without a colon
	// find returns npos and the whole reason stays.
	const std::string raw = reasonText.substr(0, reasonText.find(':'));
	const std::string step = raw.empty() ? std::string() : " (" + raw + ")";
	switch (kind)
	{
	case TaskSaveError::DAMAGED:
		text = "Saved progress unreadable; kept as " + file + ".bad. Clear it and start afresh?";
		break;
	case TaskSaveError::NO_ROOM:
		text = "No room left to save " + file + step + "; the old file was kept. Choose the save device?";
		break;
	case TaskSaveError::WRITE_FAILED:
		text = file + " could not be saved" + step + "; the old file was kept. Choose the save device?";
		break;
	default:
		text = "Saving failed: \"" + file +
		       (opening ? "\" could not be opened for writing" : "\" could not be written") + why +
		       ". The previous file was kept.";
		break;
	}
	return Wide(text);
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
		// This order is the priority. It is consulted only when no task is current, so a new error
		// waits for a running warning to finish.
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
	// The list entry goes before the delete, so the queue never holds a dead pointer.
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
	// Cleared first, since the current task is also in one of the lists and is deleted below.
	m_pCurrentTask = nullptr;
	m_pCurrentTaskList = nullptr;
	for (std::list<GameTaskInterface*>* list : {&m_tasks, &m_tasksError, &m_tasksWarning})
	{
		for (GameTaskInterface* task : *list)
			delete task;
		list->clear();
	}
}

void CGameTasks::SaveError(const char* text, const char* reason, int kind)
{
	// The search covers the running task too, so a repeated failure is dropped before it is
	// printed or allocated.
	if (FindTaskByTag(TaskSaveError::kTag))
		return;
	if (reason && *reason)
		std::fprintf(stderr, "%s: %s\n", text ? text : "[save]", reason);
	PushTask(new TaskSaveError(text, kind, SaveErrorMessage(text, reason, kind)));
}
