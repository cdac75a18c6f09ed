// The whole way in on a fixed 16 ms clock: logo, legal screen, splash and a
// tap to the main menu, with the menu music started once.
#include "FontFixture.h"

#include "Common/FadeInOut.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Mouse.h"
#include "Common/ShellGlobals.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/MenuSound.h"
#include "GameState/GSManager.h"
#include "GameState/GSSplash.h"

#include "../MenuTestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Runs the real application object, timer, input devices and state manager, with sounds recorded
// by name instead of played.
class StartFlowTest : public qm_test::HeadlessGameTest
{
protected:
	void SetUp() override
	{
		HeadlessGameTest::SetUp();
		// A fatal assertion in the base only returns from the base's SetUp(), so without this
		// check the set-up would go on with no device.
		if (HasFatalFailure())
			return;
		m_app = new CApplication();
		Root::GetSingletonPtr()->SetApplication(m_app);
		InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0");
		m_mouse = static_cast<Mouse*>(
		    InputManager::GetSingletonPtr()->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
		// The player captures this fixture, so TearDown() has to replace it before the fixture
		// goes away.
		MenuSound::SetPlayer([this](const char* n) { m_sounds.emplace_back(n); });
		// The paths are relative and land in the temporary folder that the base made current, so
		// the files can only be written after its SetUp().
		for (const char* png :
		     {"data/vantorix_logo.png", "data/legal_en.png", "data/TKV_splash_free_480x320.png"})
			fontfixture::WritePng(png, 32, 32);
		for (const char* bank :
		     {"data/2d/bax_logo_iphone.celpack", "data/2d/menu_resource.celpack", "data/2d/main_menu.celpack",
		      "data/2d/main_menu2.celpack", "data/2d/splash.celpack", "data/2d/twitter.celpack"})
			AddBank(bank);
		qm_test::MenuTestEnv::LoadStrings();
		SetSaveFolder((m_dir.path() / "saves").string());
	}
	// The states and managers go first, then the application, and last the base, which releases
	// Root and the device.
	void TearDown() override
	{
		GSManager::DeleteSingleton();
		MenuSound::SetPlayer({});
		FontManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		InputManager::DeleteSingleton();
		delete m_app;
		HeadlessGameTest::TearDown();
	}
	void AddBank(const char* file)
	{
		bankfixture::WriteBank(file, qm_test::MenuBankManifest(40, 5));
		ASSERT_TRUE(CelbankManager::GetSingletonPtr()->CreateCelbank(file, file, false));
	}
	void Frame()
	{
		// The clock moves first, so the input and the state of this frame already work with the
		// new time.
		m_app->GetTimer()->Tick(16);
		InputManager::GetSingletonPtr()->Update();
		GSManager::GetSingletonPtr()->Update();
		m_app->GetFade()->draw();
	}
	int StateId() const { return GSManager::GetSingletonPtr()->GetCurrentState()->GetStateId(); }
	// Milliseconds of 16 ms frames until the state is no longer `id`.
	int RunWhile(int id)
	{
		int ms = 0;
		// The limit of 20000 ms (1250 frames) ends the loop if the state never changes; the
		// caller's check of the next state then fails instead of the test hanging.
		while (StateId() == id && ms < 20000)
		{
			Frame();
			ms += 16;
		}
		return ms;
	}
	// Press and release each get a frame of their own, so the state sees both; a tap therefore
	// takes 32 ms.
	void Tap()
	{
		m_mouse->SetCursor(240, 160);
		m_mouse->PressButton(0);
		Frame();
		m_mouse->ReleaseButton(0);
		Frame();
	}

	CApplication* m_app = nullptr;
	Mouse* m_mouse = nullptr;
	std::vector<std::string> m_sounds;
};
} // namespace

TEST_F(StartFlowTest, LogoLegalSplashAndATapToTheMainMenu)
{
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LOGO, nullptr, false);
	ASSERT_FALSE(IsResourceError());
	const int logo = RunWhile(GS_LOGO);
	// Time passes in steps of 16 ms, so the first total that reaches 5500 is 344 frames, or 5504
	// ms. The upper bound of 5548 lets it take up to 346 frames, or 5536 ms.
	EXPECT_GE(logo, 5000 + 500);
	EXPECT_LE(logo, 5000 + 500 + 3 * 16);
	ASSERT_EQ(StateId(), GS_LEGAL);
	RunWhile(GS_LEGAL);
	ASSERT_EQ(StateId(), GS_SPLASH);
	EXPECT_EQ(m_sounds, (std::vector<std::string>{"MUSIC/m_menu"}));
	Tap();
	EXPECT_EQ(StateId(), GS_SPLASH) << "too early";
	// With the 32 ms of the first tap these 320 ms make 352 ms on the splash, past the 300 ms in
	// which taps are ignored.
	for (int i = 0; i < 20; ++i)
		Frame();
	Tap();
	EXPECT_EQ(StateId(), GS_MAIN_MENU);
	// Gives the main menu some frames in which a second start of the music would show up in the
	// count.
	for (int i = 0; i < 10; ++i)
		Frame();
	EXPECT_EQ(std::count(m_sounds.begin(), m_sounds.end(), "MUSIC/m_menu"), 1) << "the music plays on";
	EXPECT_FALSE(IsResourceError());
}

TEST_F(StartFlowTest, AMissingLogoClosesCleanly)
{
	std::filesystem::remove("data/vantorix_logo.png");
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LOGO, nullptr, false);
	EXPECT_TRUE(IsResourceError());
	// After the error one more update and one draw must still run, and the logo stays the current
	// state.
	Frame();
	GSManager::GetSingletonPtr()->Draw();
	EXPECT_EQ(StateId(), GS_LOGO);
}
