// What a dialog box stands over follows the menu states' lives: a box drawn
// over a menu that is gone would draw a deleted menu's background.
#include "Game/IDialogBackdrop.h"
#include "Game/rqDialogBox.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSMainMenu.h"

#include <gtest/gtest.h>

TEST(DialogBackdrop, ABoxStandsOverAMenuStateOnlyWhileTheStateExists)
{
	ASSERT_EQ(rqDialogBox::GetMainMenu(), nullptr);
	ASSERT_FALSE(rqDialogBox::IsOverPauseMenu());
	{
		GSMainMenu menu;
		EXPECT_EQ(rqDialogBox::GetMainMenu(), static_cast<const IDialogBackdrop*>(&menu));
		{
			GSIGMMenu pause;
			EXPECT_TRUE(rqDialogBox::IsOverPauseMenu());
			EXPECT_EQ(rqDialogBox::GetMainMenu(), static_cast<const IDialogBackdrop*>(&menu));
		}
		EXPECT_FALSE(rqDialogBox::IsOverPauseMenu());
	}
	EXPECT_EQ(rqDialogBox::GetMainMenu(), nullptr);
}

TEST(DialogBackdrop, AMenuStateMadeBeforeTheOldOneGoesKeepsTheBox)
{
	auto* first = new GSMainMenu();
	auto* second = new GSMainMenu();
	delete first;
	EXPECT_EQ(rqDialogBox::GetMainMenu(), static_cast<const IDialogBackdrop*>(second));
	delete second;
	EXPECT_EQ(rqDialogBox::GetMainMenu(), nullptr);

	auto* pause = new GSIGMMenu();
	auto* next = new GSIGMMenu();
	delete pause;
	EXPECT_TRUE(rqDialogBox::IsOverPauseMenu());
	delete next;
	EXPECT_FALSE(rqDialogBox::IsOverPauseMenu());
}
