// The splash state: the language page on a first launch with an unsupported
// device language, the choice of a language, the ignored early taps and the
// tap that leads to the main menu.
#include "GameState/GSSplash.h"

#include "Common/ShellGlobals.h"

#include "../MenuTestEnv.h"

#include <gtest/gtest.h>

namespace
{
// Each test sets the language flag and writes the files it needs before it calls Enter(), so the
// state meets them on entry.
class SplashTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		menu.AddMenuBanks();
		qm_test::MenuTestEnv::LoadStrings();
		SetSaveFolder(menu.env.path("saves"));
		gSysLangNotSupport = false;
	}
	void TearDown() override { gSysLangNotSupport = false; }
	// Input is published before the update, so a touch set just before this call reaches the
	// splash in the same frame.
	void Frame()
	{
		menu.Publish();
		GSManager::GetSingletonPtr()->Update();
	}
	void Enter() { GSManager::GetSingletonPtr()->ChangeGameState(GS_SPLASH, nullptr, true); }
	// The cast is unchecked and holds only while the splash is the current state; once a tap may
	// have left it, ask StateId() instead.
	GSSplash* Splash() const
	{
		return static_cast<GSSplash*>(GSManager::GetSingletonPtr()->GetCurrentState());
	}
	int StateId() const { return GSManager::GetSingletonPtr()->GetCurrentState()->GetStateId(); }
	qm_test::MenuTestEnv menu;
};
} // namespace

TEST_F(SplashTest, LanguagePageOnlyOnAFirstLaunchWithAnUnsupportedLanguage)
{
	struct Case
	{
		bool unsupported;
		bool optionsExist;
		bool page;
	};
	// Both conditions are needed for the page. The third case has no options file either, yet
	// IsFirstLaunch() is expected false there, so that flag follows the page and not the missing
	// file alone.
	for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}})
	{
		SCOPED_TRACE(testing::Message() << c.unsupported << c.optionsExist);
		// The cases share one folder, and the file written for the second must not be found by the
		// third.
		std::filesystem::remove(menu.env.path("saves/option.sav"));
		if (c.optionsExist)
			menu.env.write("saves/option.sav",
			               std::string(1, '\1') + std::string(14, '\0')); // version 1, all zero
		gSysLangNotSupport = c.unsupported;
		menu.sounds.clear();
		// Recorded sounds and running music are both reset, so a count of 1 can only come from
		// this case's own entry.
		MenuSound::StopMusicForTest();
		Enter();
		EXPECT_EQ(Splash()->IsLangPageShown(), c.page);
		EXPECT_EQ(Splash()->IsFirstLaunch(), c.page);
		// The menu music holds back while the language page is up.
		EXPECT_EQ(menu.CountSound("MUSIC/m_menu"), c.page ? 0 : 1);
	}
}

TEST_F(SplashTest, ChoosingALanguageLoadsItsTableAndSplashPicture)
{
	// Ids 2, 3 and 4 share one picture, and 9 gets the same one as 0.
	for (auto [lang, file] : {std::pair{0, "free"},
	                          {1, "gratuit"},
	                          {2, "gratis"},
	                          {3, "gratis"},
	                          {4, "gratis"},
	                          {5, "muryou"},
	                          {9, "free"}})
		EXPECT_NE(std::string(GSSplash::GetSplashFile(lang)).find(file), std::string::npos) << lang;

	// Every entry reads "fr", so looking at string 0 is enough to tell that this table has
	// replaced the one loaded in SetUp().
	std::vector<std::string> french(LangMgr::kMenuStringCount, "fr");
	menu.env.write("data/texts/menustr_fr.bin", qm_test::stringTableBytes(french));
	gSysLangNotSupport = true;
	Enter();
	ASSERT_TRUE(Splash()->IsLangPageShown());
	EXPECT_STREQ(Splash()->GetPictureFile(), GSSplash::GetSplashFile(0));

	menu.TouchDown(300, 100); // French
	Frame();
	EXPECT_TRUE(Splash()->IsLangPageShown()) << "a held finger only marks the language";
	menu.TouchUp(300, 100);
	Frame();
	EXPECT_FALSE(Splash()->IsLangPageShown());
	EXPECT_EQ(LangMgr::GetLangId(), LangMgr::LANG_FR);
	EXPECT_STREQ(LangMgr::GetString(LangMgr::TEXT_MENU, 0), L"fr");
	EXPECT_STREQ(Splash()->GetPictureFile(), "data/TKV_splash_gratuit_480x320.png");
	// The whole list is compared, so order counts: the two click sounds come first and the music
	// starts only once a language is chosen.
	EXPECT_EQ(menu.sounds, (std::vector<std::string>{"SFX/BROWSE", "SFX/WORMHOP2", "MUSIC/m_menu"}));
	for (int i = 0; i < 30; ++i)
		Frame();
	EXPECT_EQ(StateId(), GS_SPLASH) << "the choosing release is not the splash tap";
}

TEST_F(SplashTest, ALanguageWithoutItsTableIsAResourceError)
{
	// The flag alone brings up the page here, as no options file has been written.
	gSysLangNotSupport = true;
	Enter();
	menu.TouchDown(200, 170); // Italian, no table written
	Frame();
	menu.TouchUp(200, 170);
	Frame();
	EXPECT_TRUE(IsResourceError());
}

TEST_F(SplashTest, TapsWithinTheFirst300msAreIgnored)
{
	Enter();
	// These five frames and the two of the tap together still fall inside the ignored time.
	for (int i = 0; i < 5; ++i)
		Frame();
	menu.TouchDown(240, 160);
	Frame();
	menu.TouchUp(240, 160);
	Frame();
	EXPECT_EQ(StateId(), GS_SPLASH);
	EXPECT_FALSE(Splash()->IsPromptShown());
	// Remembers whether the prompt was up in any of the 70 frames, so the test depends neither on
	// the frame it appears in nor on it being visible at the end.
	bool prompt = false;
	for (int i = 0; i < 70; ++i)
	{
		Frame();
		prompt = prompt || Splash()->IsPromptShown();
	}
	EXPECT_TRUE(prompt);
	menu.TouchDown(240, 160);
	Frame();
	menu.TouchUp(240, 160);
	Frame();
	EXPECT_EQ(StateId(), GS_MAIN_MENU);
}
