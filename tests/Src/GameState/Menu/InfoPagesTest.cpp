// The info, help and credits pages on the main menu's page stack: the help
// arrows and their narrower back area, the credits' scrolling, and the link
// item, which shows only its loading animation while the request runs and
// its connection-error alert as a dialog box.
#include "../LevelMenusFixture.h"

#include "Common/GameKeys.h"
#include "Game/MenuSound.h"
#include "Game/TutorialPages.h"
#include "Game/rqDialogBox.h"
#include "GameState/GSMainMenu.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MSCreditsMenu.h"
#include "GameState/Menu/MSHelpMenu.h"
#include "GameState/Menu/MSInfoMenu.h"
#include "Online/InfoLink.h"
#include "Online/LinkRequest.h"

#include <algorithm>
#include <string>
#include <thread>

namespace
{
class InfoPagesTest : public levelmenus::LevelMenusTest
{
protected:
	void SetUp() override
	{
		LevelMenusTest::SetUp();
		MenuSound::SetPlayer([this](const char* name) { sounds.emplace_back(name); });
		levelmenus::WriteBank("menu_resource", "menu_resource.png", 40, 4);
		levelmenus::WriteBank("new_loading_b", "new_loading_b.png", 1, 1);
		// The main menu's own sprites are not loaded: the pages live on its stack.
		menu = new GSMainMenu();
	}
	void TearDown() override
	{
		menu->ClearAllState();
		delete menu;
		InfoLink::Shutdown();
		MenuSound::SetPlayer({});
		LevelMenusTest::TearDown();
	}
	// One frame of the main menu's page stack.
	void PageFrame(int ms = 16)
	{
		app->GetTimer()->Tick(ms);
		InputManager::GetSingletonPtr()->Update();
		if (menu->GetCurrentState())
			menu->GetCurrentState()->Update();
		PopPendingMenuStates();
	}
	void PageTap(int x, int y)
	{
		mouse->SetCursor(x, y);
		mouse->PressButton(0);
		PageFrame();
		mouse->ReleaseButton(0);
		PageFrame();
	}
	int Count(const std::string& name) const { return int(std::count(sounds.begin(), sounds.end(), name)); }

	GSMainMenu* menu = nullptr;
	std::vector<std::string> sounds;
};
} // namespace

TEST_F(InfoPagesTest, HelpArrowsTurnThroughEveryStartPictureInOrderAndStopAtTheEnds)
{
	// Each numbered picture is a page, none skipped: the number shown on page n is n + 1.
	for (int page = 0; page < TutorialPages::PAGE_COUNT; ++page)
	{
		const std::string number = (page < 9 ? "0" : "") + std::to_string(page + 1);
		EXPECT_EQ(std::string(TutorialPages::k_TUTORAL_NAME[page]), "data/2d/tutorial_" + number + ".png");
	}
	auto* help = new MSHelpMenu();
	menu->PushState(help);
	EXPECT_EQ(help->GetPage(), 0);
	PageTap(117, 300); // no previous arrow on the first page
	EXPECT_EQ(help->GetPage(), 0);
	const int last = TutorialPages::PAGE_COUNT - 1;
	for (int i = 1; i <= last + 2; ++i)
		PageTap(197, 300);
	EXPECT_EQ(help->GetPage(), last);
	EXPECT_EQ(Count("SFX/BROWSE"), last);
	PageTap(197, 200); // above the arrows
	PageTap(117, 300);
	EXPECT_EQ(help->GetPage(), last - 1);
}

TEST_F(InfoPagesTest, HelpBackAreaIsNarrowerThanTheOtherPages)
{
	menu->PushState(new MSInfoMenu());
	auto* help = new MSHelpMenu();
	menu->PushState(help);
	PageTap(5, 300);
	PageFrame();
	ASSERT_EQ(menu->GetCurrentState(), help);
	PageTap(65, 300);
	PageFrame();
	ASSERT_EQ(menu->GetCurrentState(), help);
	PageTap(30, 300);
	PageFrame();
	EXPECT_STREQ(menu->GetCurrentState()->GetClassName(), "MSInfoMenu");
}

TEST_F(InfoPagesTest, CreditsScrollAtOneHundredFiftyUnitsASecond)
{
	auto* credits = new MSCreditsMenu();
	menu->PushState(credits);
	const float start = credits->m_fTextY;
	EXPECT_EQ(start, 720 - 54);
	for (int i = 0; i < 50; ++i)
		PageFrame(20);
	EXPECT_NEAR(credits->m_fTextY, start - 150.f, 0.01f);
	EXPECT_FALSE(credits->m_bFinished);
}

TEST_F(InfoPagesTest, TheLinkItemShowsItsAlertAsADialogWhenTheRequestFails)
{
	// The exchange fails at once, as with no network; the menu learns of it on a frame.
	LinkRequestPlatform platform = InfoLink::MakePlatform();
	platform.fetch = [](const std::string&, std::string&, std::string& error)
	{
		error = "Could not resolve host";
		return false;
	};
	InfoLink::SetRequest(std::make_unique<CLinkRequest>(LinkRequestSettings{}, platform));
	auto* info = new MSInfoMenu();
	menu->PushState(info);
	info->DoAction(1, 0);
	EXPECT_TRUE(info->IsSocialRequestRunning());
	while (info->IsSocialRequestRunning())
	{
		PageFrame();
		std::this_thread::yield();
	}
	PageFrame();
	ASSERT_NE(info->GetAlert(), nullptr);
	EXPECT_TRUE(info->GetAlert()->IsShow());
	EXPECT_EQ(info->GetAlert()->GetText(),
	          L"Cannot connect to server. No network found. Please try again later.");
	EXPECT_EQ(info->m_nCurrentItem, -1);
	// The alert's one button closes it.
	keyboard->PressKey(PAD_KEY_JUMP);
	PageFrame();
	keyboard->ReleaseKey(PAD_KEY_JUMP);
	PageFrame();
	EXPECT_FALSE(info->GetAlert()->IsShow());
}

TEST_F(InfoPagesTest, EnterTurnsTheHelpPagesAndLeavesAfterTheLast)
{
	menu->PushState(new MSInfoMenu());
	auto* help = new MSHelpMenu();
	menu->PushState(help);
	for (int page = 1; page < TutorialPages::PAGE_COUNT; ++page)
	{
		keyboard->PressKey(PAD_KEY_OK);
		PageFrame();
		keyboard->ReleaseKey(PAD_KEY_OK);
		PageFrame();
		ASSERT_EQ(help->GetPage(), page);
	}
	keyboard->PressKey(PAD_KEY_OK);
	PageFrame();
	keyboard->ReleaseKey(PAD_KEY_OK);
	PageFrame();
	PageFrame();
	EXPECT_STREQ(menu->GetCurrentState()->GetClassName(), "MSInfoMenu");
}
