/*
 * Checks the order in which the state manager enters, exits, resumes and deletes its states. A
 * creator set by the fixture makes it build recording states, which write each call with their id
 * into one shared log. A test performs a change, push or pop, then takes the log and compares it,
 * so both the order and the absence of a call are checked. The last tests put the game's own
 * creator back and look at the real states and at unknown ids.
 */
#include "GameState/GSManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every call of every recording state, in order ("Enter 6", "Exit 6", "Delete 6" ...).
std::vector<std::string> g_calls;

class RecordingState : public GameState
{
public:
	explicit RecordingState(int id) : GameState(id) {}
	// The id belongs to the base class, which is destroyed after this body, so it can still be
	// read here.
	~RecordingState() override { log("Delete"); }
	void Enter() override { log("Enter"); }
	void Exit() override { log("Exit"); }
	void Update() override { log("Update"); }
	void Draw() const override { log("Draw"); }
	void Resume() override { log("Resume"); }

private:
	void log(const char* what) const
	{
		g_calls.push_back(std::string(what) + " " + std::to_string(m_stateId));
	}
};

GameState* createRecording(GameStateName name)
{
	return new RecordingState(name);
}

class GSManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		g_calls.clear();
		// Must be set before the first change of state, or the manager would build the game's real
		// states.
		GSManager::SetStateCreator(createRecording);
		manager = GSManager::GetSingletonPtr();
	}
	void TearDown() override
	{
		GSManager::DeleteSingleton();
		// Null brings back the game's own creator for whatever test runs next in the process.
		GSManager::SetStateCreator(nullptr);
	}
	// Empties the log as it returns it, so each comparison covers only the calls since the last
	// take. A bare take() throws away the calls of the preparation.
	std::vector<std::string> take()
	{
		std::vector<std::string> calls;
		calls.swap(g_calls);
		return calls;
	}
	GSManager* manager = nullptr;
};
} // namespace

using Calls = std::vector<std::string>;

// With false as the last argument the old state is exited but stays alive as the previous state;
// with true it is deleted at once. Only one state is kept: the next change deletes it, without a
// second exit.
TEST_F(GSManagerTest, ChangeKeepingTheOldStateDeletesItAtTheNextChange)
{
	manager->ChangeGameState(GS_LOGO, nullptr, false);
	EXPECT_EQ(take(), (Calls{"Enter 0"}));
	manager->ChangeGameState(GS_LEGAL, nullptr, false);
	EXPECT_EQ(take(), (Calls{"Exit 0", "Enter 1"}));
	ASSERT_NE(manager->GetPreviousState(), nullptr);
	EXPECT_EQ(manager->GetPreviousState()->GetStateId(), GS_LOGO);

	manager->ChangeGameState(GS_SPLASH, nullptr, true);
	// The kept logo goes first (exited once only), then the legal screen is exited and deleted.
	EXPECT_EQ(take(), (Calls{"Delete 0", "Exit 1", "Delete 1", "Enter 2"}));
	EXPECT_EQ(manager->GetPreviousState(), nullptr);
	ASSERT_EQ(manager->GetStateStack().size(), 1u);
	EXPECT_EQ(manager->GetCurrentState()->GetStateId(), GS_SPLASH);
}

TEST_F(GSManagerTest, PushThenPopResumesTheStateBeneath)
{
	manager->ChangeGameState(GS_LEVEL, nullptr, true);
	manager->PushGameState(GS_IGM_MENU);
	EXPECT_EQ(take(), (Calls{"Enter 6", "Enter 4"}));
	EXPECT_EQ(manager->GetStateStack().size(), 2u);
	EXPECT_EQ(manager->GetCurrentState()->GetStateId(), GS_IGM_MENU);

	manager->Update();
	manager->Draw();
	EXPECT_EQ(take(), (Calls{"Update 4", "Draw 4"}));

	manager->PopGameState();
	// The level was never exited; it is resumed and current again.
	EXPECT_EQ(take(), (Calls{"Exit 4", "Delete 4", "Resume 6"}));
	ASSERT_EQ(manager->GetStateStack().size(), 1u);
	EXPECT_EQ(manager->GetCurrentState()->GetStateId(), GS_LEVEL);
	manager->Update();
	EXPECT_EQ(take(), (Calls{"Update 6"}));
}

// Refusing keeps the stack from becoming empty, and the state that stays gets no call, not even a
// resume.
TEST_F(GSManagerTest, PopOfTheOnlyStateIsRefused)
{
	manager->ChangeGameState(GS_MAIN_MENU, nullptr, true);
	take();
	manager->PopGameState();
	EXPECT_TRUE(take().empty());
	ASSERT_NE(manager->GetCurrentState(), nullptr);
	EXPECT_EQ(manager->GetCurrentState()->GetStateId(), GS_MAIN_MENU);
}

// The states leave from the top down, and the level under the menu is exited without being resumed
// first.
TEST_F(GSManagerTest, ChangeOverAPushedStateUnwindsToTheBottomFirst)
{
	manager->ChangeGameState(GS_LEVEL, nullptr, true);
	manager->PushGameState(GS_IGM_MENU);
	take();
	manager->ChangeGameState(GS_MAIN_MENU, nullptr, true);
	EXPECT_EQ(take(), (Calls{"Exit 4", "Delete 4", "Exit 6", "Delete 6", "Enter 3"}));
	EXPECT_EQ(manager->GetStateStack().size(), 1u);
}

TEST_F(GSManagerTest, PushAfterAKeepingChangeLosesNoState)
{
	manager->ChangeGameState(GS_LOGO, nullptr, false);
	manager->ChangeGameState(GS_LEVEL, nullptr, false);
	take();
	// A push also gives up the kept state, here the logo, before the new one is entered. The level
	// stays on the stack and gets no exit.
	manager->PushGameState(GS_IGM_MENU);
	// The kept logo is deleted instead of being dropped unowned.
	EXPECT_EQ(take(), (Calls{"Delete 0", "Enter 4"}));
}

TEST_F(GSManagerTest, DestructionExitsAndDeletesFromTheTopDown)
{
	manager->ChangeGameState(GS_LEVEL, nullptr, true);
	manager->PushGameState(GS_IGM_MENU);
	take();
	GSManager::DeleteSingleton();
	EXPECT_EQ(take(), (Calls{"Exit 4", "Delete 4", "Exit 6", "Delete 6"}));
	EXPECT_EQ(GSManager::msSingleton, nullptr);

	// A state a change kept alive was exited already: it is only deleted.
	manager = GSManager::GetSingletonPtr();
	manager->ChangeGameState(GS_LOGO, nullptr, false);
	manager->ChangeGameState(GS_LEVEL, nullptr, false);
	take();
	GSManager::DeleteSingleton();
	EXPECT_EQ(take(), (Calls{"Exit 6", "Delete 6", "Delete 0"}));
}

TEST_F(GSManagerTest, StatesOfEveryIdAreCreatedByTheGame)
{
	GSManager::SetStateCreator(nullptr);
	for (GameStateName name :
	     {GS_LOGO, GS_LEGAL, GS_SPLASH, GS_MAIN_MENU, GS_IGM_MENU, GS_LEVEL, GS_CONTINUE, GS_SUMMARY, GS_QPM})
	{
		// Created directly and never handed to the manager, so the test deletes it itself.
		GameState* state = GSManager::CreateGameState(name);
		ASSERT_NE(state, nullptr) << name;
		EXPECT_EQ(state->GetStateId(), name);
		delete state;
	}
}

using GSManagerDeathTest = GSManagerTest;

// EXPECT_DEATH runs its statement in a separate process, so this manager is untouched. The
// recording creator would accept 11, so there the stop has to come from the manager. For 5,
// between the menu's 4 and the level's 6, the game's own creator is put back first.
TEST_F(GSManagerDeathTest, UnknownIdsStopTheProgram)
{
	EXPECT_DEATH(manager->ChangeGameState(static_cast<GameStateName>(11), nullptr, true), "");
	GSManager::SetStateCreator(nullptr);
	EXPECT_DEATH(GSManager::CreateGameState(static_cast<GameStateName>(5)), "");
}
