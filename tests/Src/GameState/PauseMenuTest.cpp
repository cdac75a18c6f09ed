// The pause menu over a test-built level: pushed by the pause key with the
// sounds paused, resumed, left through the confirmation by ending the level,
// and the confirmation declined.
#include "LevelMenusFixture.h"

#include "Common/GameKeys.h"
#include "GSPlaceholder.h"
#include "Game/CCurrentLevel.h"
#include "Game/MenuSound.h"
#include "Game/rqDialogBox.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSLevel.h"
#include "GameState/Menu/MSDialogConfirm.h"
#include "GameState/Menu/MSIGMMenu.h"
#include "Sound/CSoundManager.h"

#include <algorithm>
#include <cstring>

namespace
{
// The game's level, counting how often it is drawn.
class DrawnLevel final : public GSLevel
{
public:
	void Draw() const override
	{
		++draws;
		GSLevel::Draw();
	}
	static inline int draws = 0;
};

GameState* CreateDrawnLevelState(GameStateName name)
{
	return name == GS_LEVEL ? new DrawnLevel() : levelmenus::CreateLevelState(name);
}

class PauseMenuTest : public levelmenus::PausableLevelTest
{
protected:
	void SetUp() override
	{
		PausableLevelTest::SetUp();
		if (HasFatalFailure())
			return;
		GSManager::SetStateCreator(CreateDrawnLevelState);
		g_pausedByInterruption = false;
		level = StartTestLevel();
		ASSERT_TRUE(level->IsLoadingEnded());
	}
	void PressPause()
	{
		keyboard->PressKey(PAD_KEY_PAUSE);
		Frame();
		keyboard->ReleaseKey(PAD_KEY_PAUSE);
		Frame();
	}
	void Key(int code)
	{
		keyboard->PressKey(code);
		Frame();
		keyboard->ReleaseKey(code);
		Frame();
	}
	GSIGMMenu* Pause() const { return g_gsIGMMenu; }
	const char* TopPage() const
	{
		return g_gsIGMMenu && g_gsIGMMenu->GetCurrentState() ? g_gsIGMMenu->GetCurrentState()->GetClassName()
		                                                     : "";
	}

	GSLevel* level = nullptr;
};
} // namespace

TEST_F(PauseMenuTest, ThePauseKeyPushesThePauseMenuOverTheLevelAndResumeReturnsToIt)
{
	ASSERT_EQ(CCurrentLevel::m_Curlevel, level);
	PressPause();
	ASSERT_EQ(CurrentId(), GS_IGM_MENU);
	ASSERT_FALSE(IsResourceError());
	EXPECT_STREQ(TopPage(), "MSIGMMenu");
	EXPECT_TRUE(isPausing);
	EXPECT_TRUE(g_isInIGM);
	EXPECT_EQ(GSManager::GetSingletonPtr()->GetStateStack().size(), 2u);
	// The level is drawn under the pause page.
	const int drawn = DrawnLevel::draws;
	GSManager::GetSingletonPtr()->Draw();
	EXPECT_EQ(DrawnLevel::draws, drawn + 1);

	Pause()->GetCurrentState()->DoAction(0, 0);
	Frame();
	EXPECT_EQ(CurrentId(), GS_LEVEL);
	EXPECT_EQ(g_gsIGMMenu, nullptr);
	EXPECT_FALSE(isPausing);
	EXPECT_FALSE(g_isInIGM);
	EXPECT_FALSE(level->IsEnded());
}

TEST_F(PauseMenuTest, ALevelWithoutPauseMenuOnlyClearsTheKey)
{
	CCurrentLevel::m_curLevelType = LEVEL_TYPE_NO_PAUSE;
	PressPause();
	EXPECT_EQ(CurrentId(), GS_LEVEL);
	EXPECT_FALSE(keyboard->IsAnyKeyDown());
}

TEST_F(PauseMenuTest, ResumingAfterAnInterruptionClearsItAndLeavesTheMenu)
{
	PressPause();
	g_pausedByInterruption = true;
	CCurrentLevel::m_curLevelBG_Sound.clear();
	Pause()->GetCurrentState()->DoAction(0, 0);
	Frame();
	EXPECT_FALSE(g_pausedByInterruption);
	EXPECT_EQ(CurrentId(), GS_LEVEL);
}

TEST_F(PauseMenuTest, ConfirmingTheReturnEndsTheLevelWhichThenChangesToTheMainMenu)
{
	PressPause();
	Pause()->GetCurrentState()->DoAction(2, 0);
	ASSERT_STREQ(TopPage(), "MSDialogConfirmReturnMainMenu");
	auto* confirm = static_cast<MSDialogConfirm*>(Pause()->GetCurrentState());
	ASSERT_NE(confirm->GetDialog(), nullptr);
	EXPECT_TRUE(confirm->GetDialog()->IsShow());
	// "Yes" is the first button; the jump key takes the selected one.
	Key(PAD_KEY_LEFT);
	keyboard->PressKey(PAD_KEY_JUMP);
	Frame();
	EXPECT_EQ(Count("SFX/MENUOK"), 1);
	// The pause menu has gone; the level has ended but not yet changed the state.
	EXPECT_EQ(g_gsIGMMenu, nullptr);
	ASSERT_EQ(CurrentId(), GS_LEVEL);
	EXPECT_TRUE(level->IsEnded());
	EXPECT_FALSE(level->IsWon());
	EXPECT_EQ(CCurrentLevel::m_nextLevelId, -1);
	// The level's own update performs the change after its 1500 ms fade-out.
	EXPECT_NEAR(FramesUntilStateChanges(), 1500 / 16, 2);
	EXPECT_EQ(CurrentId(), GS_MAIN_MENU);
}

TEST_F(PauseMenuTest, DecliningClosesOnlyTheConfirmation)
{
	PressPause();
	Pause()->GetCurrentState()->DoAction(2, 0);
	Key(PAD_KEY_JUMP); // "no" is selected at the start
	EXPECT_STREQ(TopPage(), "MSIGMMenu");
	EXPECT_EQ(CurrentId(), GS_IGM_MENU);
	EXPECT_FALSE(level->IsEnded());
	EXPECT_EQ(Count("SFX/MENUOK"), 0);
}

TEST_F(PauseMenuTest, TheBackOfThePausePageResumesTheLevel)
{
	PressPause();
	Pause()->GetCurrentState()->OnBack();
	EXPECT_EQ(Count("SFX/BROWSE"), 1);
	EXPECT_EQ(Count("SFX/WORMHOP2"), 1);
	Frame();
	EXPECT_EQ(CurrentId(), GS_LEVEL);
	EXPECT_FALSE(isPausing);
}

TEST_F(PauseMenuTest, AMissingMenuBankClosesCleanly)
{
	std::filesystem::remove("data/2d/menu_resource.celpack");
	PressPause();
	EXPECT_TRUE(IsResourceError());
	EXPECT_EQ(Pause()->GetCurrentState(), nullptr);
	Frame();
	GSManager::GetSingletonPtr()->Draw();
	EXPECT_EQ(CurrentId(), GS_IGM_MENU);
}
