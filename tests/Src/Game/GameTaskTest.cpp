/*
 * Checks the order in which queued tasks are worked, drawn and deleted, and how a failed save
 * stops the game until the player acknowledges it. Scripted tasks write each call and their own
 * deletion to a shared log, which the queue cases compare with the expected sequence. The queue is
 * static and the log is global, so each case starts with a Cleanup object that empties both when
 * the case ends. The last case drives a whole application frame by frame, with a game state that
 * counts its updates.
 */
#include "Common/GameKeys.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Game/Application.h"
#include "Game/CGameTasks.h"
#include "Game/GameTaskInterface.h"
#include "Game/Root.h"
#include "Game/Save/TaskSaveError.h"
#include "Game/rqDialogBox.h"
#include "GameState/GSManager.h"
#include "GameState/GameStage.h"
#include "GameState/GameState.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Outlives the tasks, so that their destructors can still write to it and a test can see when the
// queue deleted them.
std::vector<std::string> g_log;

// Finishes after `frames` calls of DoWork, logging its name each time.
class ScriptedTask : public GameTaskInterface
{
public:
	ScriptedTask(std::string name, int type, int frames, bool stop = true, int tag = -1)
	    : GameTaskInterface(tag), m_name(std::move(name)), m_type(type), m_frames(frames), m_stop(stop)
	{
	}
	~ScriptedTask() override { g_log.push_back("~" + m_name); }
	bool DoWork() override
	{
		g_log.push_back(m_name);
		// Counts down before comparing: with 2 frames the first call answers false and the second
		// true; with 1 the first call already finishes.
		return --m_frames <= 0;
	}
	void Draw() override { g_log.push_back("draw " + m_name); }
	int GetTaskType() override { return m_type; }
	bool StopGame() override { return m_stop; }

private:
	std::string m_name;
	int m_type;
	int m_frames;
	bool m_stop;
};

// The order matters: releasing the tasks logs their deletion, so the log is cleared last or the
// next case would start with old entries. Being a destructor, it also runs when an ASSERT leaves
// the case early.
struct Cleanup
{
	~Cleanup()
	{
		CGameTasks::ReleaseAllTasks();
		g_log.clear();
	}
};
} // namespace

TEST(GameTasks, ErrorsRunFirstButNeverInterruptTheCurrentTask)
{
	Cleanup cleanup;
	CGameTasks::PushTask(new ScriptedTask("normal", TASK_TYPE_NORMAL, 2, false));
	EXPECT_FALSE(CGameTasks::UpdateTask()) << "a running normal task does not hold the game";
	CGameTasks::PushTask(new ScriptedTask("warning", TASK_TYPE_WARNING, 1));
	CGameTasks::PushTask(new ScriptedTask("error", TASK_TYPE_ERROR, 1));
	CGameTasks::RenderTask();
	// The three calls finish normal, error and warning in turn. The last two have StopGame true,
	// yet the answer is false, because a task that ends within the call no longer holds the game.
	EXPECT_FALSE(CGameTasks::UpdateTask());
	EXPECT_FALSE(CGameTasks::UpdateTask());
	EXPECT_FALSE(CGameTasks::UpdateTask());
	EXPECT_FALSE(CGameTasks::UpdateTask()) << "nothing left";
	EXPECT_EQ((std::vector<std::string>{"normal", "draw normal", "normal", "~normal", "error", "~error",
	                                    "warning", "~warning"}),
	          g_log);
}

TEST(GameTasks, UnknownTypesAreDeletedAndNullIgnored)
{
	Cleanup cleanup;
	CGameTasks::PushTask(nullptr);
	// Type 7 belongs to no list. PushTask owns the task even then and deletes it at once, so the
	// log shows its end before any update and no work.
	CGameTasks::PushTask(new ScriptedTask("odd", 7, 1));
	EXPECT_EQ((std::vector<std::string>{"~odd"}), g_log);
	EXPECT_FALSE(CGameTasks::UpdateTask());
}

TEST(GameTasks, FindByTagAndReleaseAll)
{
	Cleanup cleanup;
	CGameTasks::PushTask(new ScriptedTask("a", TASK_TYPE_WARNING, 5, true, 4));
	CGameTasks::PushTask(new ScriptedTask("b", TASK_TYPE_ERROR, 5, true, 4));
	CGameTasks::PushTask(new ScriptedTask("c", TASK_TYPE_NORMAL, 5, true, 3));
	// Takes b, the error, as the current task. It needs 5 calls, so it is still running and holds
	// the game.
	EXPECT_TRUE(CGameTasks::UpdateTask());
	ASSERT_NE(nullptr, CGameTasks::FindTaskByTag(4));
	EXPECT_EQ(TASK_TYPE_ERROR, CGameTasks::FindTaskByTag(4)->GetTaskType())
	    << "the error list is searched first";
	EXPECT_EQ(nullptr, CGameTasks::FindTaskByTag(9));
	CGameTasks::ReleaseAllTasks();
	// Counts only deletions, as the log also has the work entry of b. The running task and the two
	// waiting ones must all be gone.
	EXPECT_EQ(3u,
	          std::count_if(g_log.begin(), g_log.end(), [](const std::string& s) { return s[0] == '~'; }));
	EXPECT_EQ(nullptr, CGameTasks::m_pCurrentTask);
	EXPECT_FALSE(CGameTasks::UpdateTask());
}

TEST(GameTasks, OneSaveErrorAtATime)
{
	Cleanup cleanup;
	CGameTasks::SaveError("[save]write", "write: No space left on device");
	// Dropped, because an error is already waiting; the text checked below is still that of the
	// first call.
	CGameTasks::SaveError("[save]option:write");
	ASSERT_EQ(1u, CGameTasks::m_tasksError.size());
	auto* task = static_cast<TaskSaveError*>(CGameTasks::m_tasksError.front());
	EXPECT_EQ(TaskSaveError::kTag, task->GameTaskName);
	EXPECT_TRUE(task->StopGame());
	EXPECT_EQ(
	    L"Saving failed: \"game.sav\" could not be written (write: No space left on device). The previous "
	    L"file was kept.",
	    task->GetMessage());
	// One box that only needs acknowledging, showing that account.
	ASSERT_NE(nullptr, task->GetFirstBox());
	EXPECT_TRUE(task->GetFirstBox()->IsShow());
	EXPECT_EQ(1u, task->GetFirstBox()->GetType());
	EXPECT_EQ(task->GetMessage(), task->GetFirstBox()->GetText());
	EXPECT_FALSE(task->GetSecondBox()->IsShow());
}

namespace
{
class CountingState : public GameState
{
public:
	CountingState() : GameState(1) {}
	void Enter() override {}
	void Exit() override {}
	void Update() override { ++updates; }
	void Draw() const override {}
	int updates = 0;
};

// The creator is a plain function that can't capture anything, so the new state is handed to the
// test through this pointer. It is not owned here.
CountingState* g_state = nullptr;
GameState* CreateCounting(GameStateName)
{
	return g_state = new CountingState();
}
} // namespace

TEST(GameTasks, SaveErrorHoldsTheGameStateUntilJumpOrALiftedTouch)
{
	Cleanup cleanup;
	InputManager* input = InputManager::GetSingletonPtr();
	auto* keyboard = static_cast<Keyboard*>(input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
	auto* mouse = static_cast<Mouse*>(input->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
	// The creator has to be set before the state change, which calls it; the state is expected to
	// exist as soon as ChangeGameState returns.
	GSManager::SetStateCreator(CreateCounting);
	GSManager::GetSingletonPtr()->ChangeGameState(GS_MAIN_MENU, nullptr, true);
	CountingState* state = g_state;
	ASSERT_NE(nullptr, state);
	CApplication app;
	GameStage::Install(app);

	// Round 0 ends the error with the jump key, round 1 by lifting the mouse button.
	for (int round = 0; round < 2; ++round)
	{
		CGameTasks::SaveError("[save]write");
		app.Update(16);
		// Another key and a button that is pressed but not yet lifted must not end the error.
		keyboard->PressKey(PAD_KEY_WHIP);
		mouse->PressButton(0);
		app.Update(16);
		EXPECT_EQ(0, state->updates) << "held while the error is shown";
		ASSERT_NE(nullptr, CGameTasks::FindTaskByTag(TaskSaveError::kTag));
		if (round == 0)
			keyboard->PressKey(PAD_KEY_JUMP);
		else
			mouse->ReleaseButton(0);
		app.Update(16);
		EXPECT_EQ(nullptr, CGameTasks::FindTaskByTag(TaskSaveError::kTag)) << round;
		EXPECT_EQ(1, state->updates) << "the state runs again in the frame the error ends";
		EXPECT_FALSE(keyboard->IsAnyKeyDown()) << "the acknowledging keys are cleared";
		keyboard->ReleaseAllKeys();
		// In round 0 the button is still down here. It is lifted while no error is shown, so that
		// round 1 starts with a fresh press; the idle frame that follows updates the state, hence
		// the counter is reset after it.
		mouse->ReleaseButton(0);
		app.Update(16);
		state->updates = 0;
	}
	GSManager::DeleteSingleton();
	GSManager::SetStateCreator(nullptr);
	ReleaseAllSingleton();
}
