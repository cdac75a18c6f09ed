// The level's on-screen pad and music player: the pad's touches
// become the level's keys (its pause button pauses the level), its button
// mode follows the level type, and the music player shows its icon while
// the level plays, hides under the pause menu and after the level, and
// comes back after a lost life.
#include "LevelMenusFixture.h"

#include "AI/Hero/CWorm.h"
#include "Common/GameKeys.h"
#include "Common/IPhonePad.h"
#include "Common/Input/TouchPad.h"
#include "GSPlaceholder.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/MenuSound.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSLevel.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "MediaPlayer/MusicLibrary.h"
#include "Sound/CSoundManager.h"
#include "Sound/SoundEngine.h"

#include <string>
#include <tuple>

namespace
{
class LevelOverlaysTest : public levelmenus::LevelMenusTest
{
protected:
	void SetUp() override
	{
		LevelMenusTest::SetUp();
		GSManager::SetStateCreator(levelmenus::CreateLevelState);
		MenuSound::SetPlayer([](const char*) {});
		levelmenus::WriteBank("menu_resource", "menu_resource.png", 40, 4);
		levelmenus::WriteBank("main_menu2", "main_menu2.png", 25, 2, 2, 512);
		levelmenus::WriteBank("stick_buttons", "stick_buttons.png", 50, 0);
		touchPad = static_cast<TouchPad*>(
		    InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_TOUCHPAD, "TOUCHPAD_0"));
		g_isInterrupted = false;
		ASSERT_TRUE(CSoundManager::GetSingletonPtr()->StartUp());
		std::vector<qm_test::TestLevelEntry> entries;
		// The race and the duel show their tutorial pictures, as the game's do.
		for (auto [name, type, rules] : {std::tuple{"normal", LEVEL_TYPE_NORMAL, ""},
		                                 {"race", LEVEL_TYPE_SPACE_RACE, "tutorial_page = 2"},
		                                 {"no_pause", LEVEL_TYPE_NO_PAUSE, ""},
		                                 {"bungee", LEVEL_TYPE_BUNGEE, "tutorial_page = 5"}})
		{
			entries.push_back(qm_test::LevelEntry(name, true, type));
			entries.back().files = "testLevel";
			entries.back().rules = rules;
		}
		MakeTestLevel(entries);
	}
	void TearDown() override
	{
		GSManager::DeleteSingleton();
		InGameMediaPlayer::DeleteSingleton();
		CMusicLibrary::SetSharedFolder("");
		CSoundManager::DeleteSingleton();
		MenuSound::SetPlayer({});
		GSManager::SetStateCreator(nullptr);
		LevelMenusTest::TearDown();
	}
	// Level `index` of the table, entered but not loaded yet.
	GSLevel* EnterLevel(int index)
	{
		CCurrentLevel::m_nextLevelId = index;
		GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
		return static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState());
	}
	// The player over an empty music folder.
	InGameMediaPlayer* MusicPlayer()
	{
		IPHONE_SYSTEM_VERSION = 3;
		CMusicLibrary::SetSharedFolder(m_dir.path().string());
		return InGameMediaPlayer::GetSingletonPtr();
	}

	TouchPad* touchPad = nullptr;
};
} // namespace

TEST_F(LevelOverlaysTest, ThePadsTouchesAreTheLevelsKeysAndItsPauseButtonPauses)
{
	GSLevel* level = StartTestLevel();
	ASSERT_TRUE(level->IsLoadingEnded());
	ASSERT_NE(level->GetPad(), nullptr);
	touchPad->touchBegan(423, 300, 0.0, 1, 423, 300, 1);
	Frame();
	Frame();
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_JUMP));
	touchPad->touchEnded(0, 0, 0.0, 1, 0, 0, 1);
	Frame();
	Frame();
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_JUMP));

	touchPad->touchBegan(449, 30, 0.0, 1, 449, 30, 2);
	Frame();
	touchPad->touchEnded(0, 0, 0.0, 1, 0, 0, 2);
	Frame();
	Frame();
	EXPECT_EQ(CurrentId(), GS_IGM_MENU);
	EXPECT_TRUE(touchPad->GetTouches().empty()) << "pausing forgets the touches";
}

TEST_F(LevelOverlaysTest, ThePadsButtonModeFollowsTheLevelType)
{
	const struct
	{
		int type;
		int mode;
	} cases[] = {
	    {LEVEL_TYPE_NORMAL, BUTTON_MODE_NORMAL},
	    {LEVEL_TYPE_SPACE_RACE, BUTTON_MODE_TILT},
	    {LEVEL_TYPE_NO_PAUSE, BUTTON_MODE_TILT},
	    {LEVEL_TYPE_BUNGEE, BUTTON_MODE_RIDE_C},
	};
	for (int i = 0; i < 4; ++i)
	{
		GSLevel* level = EnterLevel(i);
		EXPECT_EQ(CCurrentLevel::m_curLevelType, cases[i].type);
		EXPECT_EQ(level->GetPad()->GetButtonMode(), cases[i].mode) << "level type " << cases[i].type;
		EXPECT_EQ(level->GetHudCount(), 1);
	}
}

// A duel's round end shows the menu title of the next round's level (the
// table's levels from the duel's first round on); other levels show none. The bungee levels
// stand past the levels titled by the string table, so their titles are the
// table's own.
TEST_F(LevelOverlaysTest, ARoundEndShowsTheNextRoundsTitleInTheDuelOnly)
{
	std::vector<qm_test::TestLevelEntry> entries;
	constexpr int kDuel = CLevelTable::kLastStringTitleLevel + 1;
	for (int i = 0; i < kDuel; ++i)
		entries.push_back(qm_test::LevelEntry("plain_" + std::to_string(i)));
	for (auto [name, title] :
	     {std::pair{"bungee_01", "Round one"}, {"bungee_02", "Round two"}, {"bungee_03", "Round three"}})
	{
		entries.push_back(qm_test::LevelEntry(name, true, LEVEL_TYPE_BUNGEE));
		entries.back().title = title;
		entries.back().rules = "duel_round = " + std::to_string(entries.size() - kDuel - 1);
	}
	for (qm_test::TestLevelEntry& e : entries)
		e.files = "testLevel";
	MakeTestLevel(entries);

	GSLevel* duel = EnterLevel(kDuel);
	EXPECT_EQ(duel->GetRoundTitle(), nullptr);
	duel->EndRound();
	ASSERT_NE(duel->GetRoundTitle(), nullptr);
	EXPECT_STREQ(duel->GetRoundTitle(), L"Round two");
	duel->EndRound();
	ASSERT_NE(duel->GetRoundTitle(), nullptr);
	EXPECT_STREQ(duel->GetRoundTitle(), L"Round three");
	// Past the table's last level there is no title to show.
	duel->EndRound();
	EXPECT_EQ(duel->GetRoundTitle(), nullptr);

	GSLevel* plain = EnterLevel(0);
	plain->EndRound();
	EXPECT_EQ(plain->GetRoundTitle(), nullptr);
}

TEST_F(LevelOverlaysTest, TheMusicPlayerShowsItsIconWhileTheLevelPlays)
{
	InGameMediaPlayer* player = MusicPlayer();
	ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
	Frame();
	player->Update(16);
	EXPECT_EQ(player->GetState(), InGameMediaPlayer::STATE_ICON);

	keyboard->PressKey(PAD_KEY_PAUSE);
	Frame();
	keyboard->ReleaseKey(PAD_KEY_PAUSE);
	Frame();
	ASSERT_EQ(CurrentId(), GS_IGM_MENU);
	player->Update(16);
	EXPECT_EQ(player->GetState(), InGameMediaPlayer::STATE_HIDDEN);

	GSManager::GetSingletonPtr()->ChangeGameState(GS_MAIN_MENU, nullptr, true);
	player->Update(16);
	EXPECT_EQ(player->GetState(), InGameMediaPlayer::STATE_HIDDEN);
}

TEST_F(LevelOverlaysTest, AnInterruptionWhileLoadingPausesTheLevelWhenItsPlayStarts)
{
	InGameMediaPlayer* player = MusicPlayer();
	GSLevel* level = EnterLevel(0);
	g_isInterrupted = true;
	const int frames = FramesUntilStateChanges(40);
	g_isInterrupted = false;
	EXPECT_EQ(CurrentId(), GS_IGM_MENU);
	EXPECT_EQ(frames, GSLevel::kLastStep + 2) << "every loading step, then the start of play";
	EXPECT_TRUE(level->IsLoadingEnded());
	player->Update(16);
	EXPECT_EQ(player->GetState(), InGameMediaPlayer::STATE_HIDDEN);
}

// A lost life, shown or a fall, hides the player's icon no longer than the
// death takes: the reborn level shows it again.
TEST_F(LevelOverlaysTest, TheMusicPlayersIconComesBackAfterALostLife)
{
	for (const bool shown : {true, false})
	{
		SCOPED_TRACE(shown ? "death by lost health" : "fall");
		InGameMediaPlayer* player = MusicPlayer();
		qm_test::WriteColourBank("die", 64, 64, 0xFF4040, 3, 3, 15);
		GSLevel* level = StartTestLevel();
		ASSERT_TRUE(level->IsLoadingEnded());
		Frame();
		player->Update(16);
		ASSERT_EQ(player->GetState(), InGameMediaPlayer::STATE_ICON);
		CWorm* hero = level->GetMainWorm(0);
		hero->SetLives(3);
		level->GetWorld().KillMainPlayer(0);
		if (!shown)
			hero->SetHP(50);
		for (int i = 0; i < 300 && !hero->IsActive(); ++i)
		{
			DrawnFrame();
			player->Update(16);
		}
		ASSERT_TRUE(hero->IsActive());
		for (int i = 0; i < 5; ++i)
		{
			DrawnFrame();
			player->Update(16);
		}
		EXPECT_EQ(player->GetState(), InGameMediaPlayer::STATE_ICON);
		GSManager::GetSingletonPtr()->ChangeGameState(GS_MAIN_MENU, nullptr, true);
		Frame();
	}
}
