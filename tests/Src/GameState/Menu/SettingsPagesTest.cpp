// The settings pages inside the pause menu: the music slider lets the paused
// music play for a moment, the effects slider sounds once when let go, the
// reorientation switch takes one tap per eleven frames, the hidden corner
// toggles invulnerability, and every page's exit stores the options.
#include "../LevelMenusFixture.h"

#include "Common/Accelerometer.h"
#include "Common/GameKeys.h"
#include "Common/Input/TouchPad.h"
#include "Common/LangMgr.h"
#include "GSPlaceholder.h"
#include "Game/Save/CSaveState.h"
#include "Game/MenuSound.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSLevel.h"
#include "GameState/Menu/MSControlMenu.h"
#include "GameState/Menu/MSNewLanguageMenu.h"
#include "GameState/Menu/MSNewSettingMenu.h"
#include "GameState/Menu/MSOptionMenu.h"
#include "GameState/Menu/ScrollBar.h"
#include "Sound/CSoundManager.h"

#include <algorithm>

namespace
{
// Runs the pages where a player can reach them during a level: a started level with the pause menu
// pushed on top, whose page stack takes the page under test.
class SettingsPagesTest : public levelmenus::PausableLevelTest
{
protected:
	void SetUp() override
	{
		PausableLevelTest::SetUp();
		// A failed ASSERT in the base SetUp ends only that function, so it has to be asked for
		// here before a level is started on a broken base.
		if (HasFatalFailure())
			return;
		ASSERT_TRUE(StartTestLevel()->IsLoadingEnded());
		GSManager::GetSingletonPtr()->PushGameState(GS_IGM_MENU);
		ASSERT_NE(g_gsIGMMenu, nullptr);
	}
	template <class Page>
	Page* Open()
	{
		// The machine takes over the page and deletes it when it is popped, so the returned
		// pointer must not be used after Back.
		auto* page = new Page();
		g_gsIGMMenu->PushState(page);
		return page;
	}
	void Back()
	{
		// PopState only counts the pop. The frame carries it out and runs the page's Exit, which
		// stores the options.
		g_gsIGMMenu->PopState();
		Frame();
	}
	// Drags the knob of a slider at design (x, y) with the value v by dx points over n frames.
	void Drag(const ScrollBar& bar, int dx, int n)
	{
		// The start is worked out once, as the value changes during the drag. A slider at x 450
		// with value 0 has its knob at 450 * 4 / 9 - 25 = 175.
		const int tx = bar.m_nValue + bar.m_nX * 4 / 9 - 25;
		const int ty = bar.m_nY * 4 / 9 + 15;
		// The knob must be grabbed in a frame of its own before it can be moved. The steps
		// multiply before they divide, so the last one lands exactly on dx: -100 over 5 frames
		// goes by 20 points each.
		Hold(tx, ty);
		for (int i = 1; i <= n; ++i)
			Hold(tx + dx * i / n, ty);
	}
};
} // namespace

TEST_F(SettingsPagesTest, AMusicChangeInThePauseMenuPlaysThePausedMusicForThirtyFrames)
{
	auto* page = Open<MSOptionMenu>();
	ASSERT_FALSE(IsResourceError());
	ScrollBar* music = page->GetMusicSlider();
	ASSERT_NE(music, nullptr);
	EXPECT_EQ(music->GetValue(), int(music->GetBarWidth())) << "a volume of 1 fills the bar";
	ASSERT_TRUE(isPausing);
	// The frame that moves the knob is the first of the thirty.
	Drag(*music, -40, 1);
	int playing = isPausing ? 0 : 1;
	Release(0, 0);
	playing += isPausing ? 0 : 1;
	EXPECT_FLOAT_EQ(CSoundManager::GetSingletonPtr()->GetBGMVolume(), float(music->GetValue()) / 265.f);
	// Forty more frames outlast the preview, so its end is sure to be seen.
	for (int i = 0; i < 40; ++i)
	{
		Frame();
		playing += isPausing ? 0 : 1;
	}
	// Each sample is taken after a frame has run. The last preview frame has already set the pause
	// again by then, so one fewer than the full count is seen playing.
	EXPECT_EQ(playing, MSOptionMenu::MUSIC_PREVIEW_FRAMES - 1);
	EXPECT_TRUE(isPausing);
	EXPECT_EQ(Count("SFX/MENUBAR"), 0);
}

TEST_F(SettingsPagesTest, TheEffectsSliderSoundsOnceWhenLetGoAndItsVolumeIsStored)
{
	auto* page = Open<MSOptionMenu>();
	ScrollBar* effects = page->GetEffectsSlider();
	Drag(*effects, -100, 5);
	EXPECT_EQ(Count("SFX/MENUBAR"), 0) << "dragging alone plays nothing";
	Release(0, 0);
	// Two further frames would reveal a sound that repeats after the release.
	Frame();
	Frame();
	EXPECT_EQ(Count("SFX/MENUBAR"), 1);
	const float volume = CSoundManager::GetSingletonPtr()->GetSFXVolume();
	EXPECT_LT(volume, 1.f);
	Back();
	// The stored options are those the slider left, not those read on entry.
	CSaveState::GetOptionData() = OPTION_DATA{};
	ASSERT_TRUE(CSaveState::ReadOptionData());
	// Volumes are stored as whole thousandths with the rest cut off: 0.6226 becomes 622. The
	// untouched music volume of 1 is stored as 1000.
	EXPECT_EQ(CSaveState::GetOptionData().values[OPTION_DATA::SFX_VOLUME], int(volume * 1000));
	EXPECT_EQ(CSaveState::GetOptionData().values[OPTION_DATA::BGM_VOLUME], 1000);
}

TEST_F(SettingsPagesTest, SevenReleasesInTheCornerToggleInvulnerability)
{
	Open<MSOptionMenu>();
	// The flag is global and may have either value here, so the test compares against it instead
	// of expecting true or false.
	const bool before = g_bUnlimitHP;
	for (int i = 0; i < 6; ++i)
		Tap(20, 20);
	EXPECT_EQ(g_bUnlimitHP, before);
	Tap(20, 20);
	EXPECT_NE(g_bUnlimitHP, before);
	EXPECT_EQ(Count("SFX/GROOVY1"), 1);
}

TEST_F(SettingsPagesTest, TheReorientationSwitchTakesOneTapPerElevenFrames)
{
	auto* page = Open<MSControlMenu>();
	ASSERT_FALSE(IsResourceError());
	const int x = page->GetSwitchX() / 2;
	std::vector<int> toggles;
	bool state = IsReorientationEnabled();
	// A tap takes two frames, one for the press and one for the release, so the frame number grows
	// by 2.
	for (int frame = 0; frame < 60; frame += 2)
	{
		Tap(x, 150);
		if (IsReorientationEnabled() != state)
		{
			state = IsReorientationEnabled();
			toggles.push_back(frame);
		}
	}
	ASSERT_GE(toggles.size(), 3u);
	for (size_t i = 1; i < toggles.size(); ++i)
		EXPECT_GE(toggles[i] - toggles[i - 1], 11);
	// Taps fall on even frame numbers, so the first one the switch can accept after a wait of
	// eleven frames comes at 12.
	EXPECT_LE(toggles[1] - toggles[0], 12);
}

TEST_F(SettingsPagesTest, TheControlPageStoresLayoutSensorAndSwitchOnExit)
{
	auto* page = Open<MSControlMenu>();
	// Starting from mode 0 makes sure that the 1 expected below was set by this touch.
	touchpad_mode = 0;
	Hold(280, 250); // the floating stick inside the pause menu
	Release(280, 250);
	EXPECT_EQ(touchpad_mode, 1);
	ScrollBar* slider = page->GetSlider();
	Drag(*slider, -30, 3);
	Release(0, 0);
	Frame();
	EXPECT_EQ(Count("SFX/MENUBAR"), 1);
	// The live values are noted before the page closes, for comparison with what its exit writes.
	const float sensor = GetMotionSensor();
	const bool reorient = IsReorientationEnabled();
	Back();
	CSaveState::GetOptionData() = OPTION_DATA{};
	ASSERT_TRUE(CSaveState::ReadOptionData());
	const OPTION_DATA& read = CSaveState::GetOptionData();
	EXPECT_EQ(read.values[OPTION_DATA::CONTROL_MODE], 1);
	// The sensor value is shifted by 0.5 and stored in thousandths: 0 is written as 500 and -0.25
	// as 250.
	EXPECT_EQ(read.values[OPTION_DATA::MOTION_SENSOR], int((sensor + 0.5f) * 1000));
	EXPECT_EQ(read.values[OPTION_DATA::REORIENTATION], reorient ? 1 : 0);
}

TEST_F(SettingsPagesTest, ALanguageWhoseTableIsMissingKeepsTheCurrentOne)
{
	auto* page = Open<MSNewLanguageMenu>();
	LangMgr::SetLangId(LangMgr::LANG_EN);
	// The switch is refused when the new table cannot be loaded: the language id stays English,
	// and no confirming sound is played.
	page->ChangeLanguage(LangMgr::LANG_DE);
	EXPECT_EQ(LangMgr::GetLangId(), LangMgr::LANG_EN);
	EXPECT_EQ(Count("SFX/BROWSE"), 0);
}

TEST_F(SettingsPagesTest, TheSettingsPageOpensItsSubPagesOnTheMachineItRunsOn)
{
	auto* settings = Open<MSNewSettingMenu>();
	const struct
	{
		int id;
		const char* page;
	} cases[] = {{0, "MSOptionMenu"}, {1, "MSControlMenu"}, {2, "MSNewLanguageMenu"}};
	for (const auto& c : cases)
	{
		settings->DoAction(c.id, 0);
		EXPECT_STREQ(g_gsIGMMenu->GetCurrentState()->GetClassName(), c.page);
		Back();
		// The same settings object comes back, since the sub-page was pushed above it and did not
		// replace it.
		EXPECT_EQ(g_gsIGMMenu->GetCurrentState(), settings);
	}
	// The pages were opened and closed without a change, and the options file is there all the
	// same.
	EXPECT_TRUE(std::filesystem::exists(SAVE_OPTION_FILE_NAME));
}
