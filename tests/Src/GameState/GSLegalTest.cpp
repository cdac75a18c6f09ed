/*
 * Runs the legal screen inside a real application and state manager, without the game's own main
 * loop. Each frame ticks the clock, updates the current state and draws the fade, in that order,
 * so the tests can count frames to measure how long the screen and its fade last. A resource error
 * must stop the countdown.
 */
#include "GameState/GSLegal.h"

#include "Common/FadeInOut.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "GameState/GSManager.h"

#include "../GameTestEnv.h"

#include <gtest/gtest.h>

namespace
{
class GSLegalTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		app = new CApplication();
		Root::GetSingletonPtr()->SetApplication(app);
	}
	void TearDown() override
	{
		// The manager goes first, so that the states it still holds end while the application
		// exists.
		GSManager::DeleteSingleton();
		delete app;
	}
	// One frame as the application runs it: clock, state update, fade.
	void frame(int ms)
	{
		app->GetTimer()->Tick(ms);
		GSManager::GetSingletonPtr()->Update();
		app->GetFade()->draw();
	}
	int currentId() const { return GSManager::GetSingletonPtr()->GetCurrentState()->GetStateId(); }

	qm_test::GameTestEnv env;
	CApplication* app = nullptr;
};
} // namespace

TEST_F(GSLegalTest, ShowsForThreeSecondsOfGameTimeThenFadesToTheSplash)
{
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEGAL, nullptr, false);
	int shown = 0;
	while (currentId() == GS_LEGAL && !app->GetFade()->getMode())
	{
		frame(1000); // slow frames count as 60 ms
		++shown;
	}
	// 50 frames of 60 ms make the 3000 ms.
	EXPECT_EQ(shown, 50);
	EXPECT_EQ(app->GetFade()->getMode(), FadeInOut::MODE_FADE_OUT);
	EXPECT_EQ(app->GetFade()->getEndColor().color(), 0xFF000000u);

	int fading = 0;
	while (currentId() == GS_LEGAL)
	{
		frame(16);
		++fading;
	}
	EXPECT_EQ(currentId(), GS_SPLASH);
	// The last shown frame already ran 60 ms of the fade.
	EXPECT_GE(60 + fading * 16, 500);
	// In whole frames this allows 28 or 29: 60 + 28 * 16 = 508 and 60 + 29 * 16 = 524.
	EXPECT_LE(60 + fading * 16, 500 + 2 * 16);
}

TEST_F(GSLegalTest, FreezesOnAResourceError)
{
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEGAL, nullptr, false);
	auto* legal = static_cast<GSLegal*>(GSManager::GetSingletonPtr()->GetCurrentState());
	frame(16);
	EXPECT_EQ(legal->GetRemainingTime(), GSLegal::kShowTimeMs - 16);
	SetResourceError();
	frame(16);
	// The second frame takes nothing off.
	EXPECT_EQ(legal->GetRemainingTime(), GSLegal::kShowTimeMs - 16);
}
