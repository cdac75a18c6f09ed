// The boss hint's set-up by class id and the back button's click.
#include "GameState/Hud/rqBossHintDialog.h"
#include "GameState/Menu/BackButton.h"
#include "GameState/Menu/CMenuState.h"
#include "GameState/Menu/CMenuStateMachine.h"

#include "../MenuTestEnv.h"

#include <gtest/gtest.h>

namespace
{
class BossHintTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		menu.AddMenuBanks();
		qm_test::MenuTestEnv::LoadStrings();
	}
	const wchar_t* Str(int i) { return LangMgr::GetString(LangMgr::TEXT_MENU, i); }
	// Declared before the hint, so the environment is built first and outlives it.
	qm_test::MenuTestEnv menu;
	rqBossHintDialog hint;
};
} // namespace

TEST_F(BossHintTest, SetBossIdPicksTheShortOrLongHintAndInitialisesOnce)
{
	// Ids without a hint are refused before any initialisation, so the count stays at 0.
	EXPECT_FALSE(hint.SetBossID(-1));
	EXPECT_FALSE(hint.SetBossID(23));
	EXPECT_EQ(hint.m_nInitCount, 0);

	EXPECT_TRUE(hint.SetBossID(24));
	// Setting the same id again succeeds but does not initialise a second time.
	EXPECT_TRUE(hint.SetBossID(24));
	EXPECT_EQ(hint.m_nInitCount, 1);
	EXPECT_EQ(hint.GetTitle(), Str(155));
	EXPECT_EQ(hint.GetText(), Str(156));
	EXPECT_EQ(hint.GetBtnNum(), 0);

	EXPECT_FALSE(hint.SetBossID(500));
	EXPECT_EQ(hint.m_nBossClassId, 24) << "a refused id leaves the box as it was";

	// With auto show on, Refresh() initialises again and swaps the short hint, string 156, for the
	// long pair 157 and 158.
	hint.m_bAutoShow = true;
	hint.Refresh();
	EXPECT_EQ(hint.m_nInitCount, 2);
	EXPECT_TRUE(hint.m_bRefreshed);
	EXPECT_EQ(hint.GetText(), Str(157));
	EXPECT_EQ(hint.GetText2(), Str(158));

	struct Row
	{
		int id, title, shortText, long1, long2;
	};
	// Looks the rows up directly, without setting up a box. In each row the four strings follow
	// one another, as with 155 to 158 for id 24.
	for (const Row& r :
	     {Row{26, 197, 198, 199, 200}, Row{98, 167, 168, 169, 170}, Row{138, 189, 190, 191, 192}})
	{
		const rqBossHintDialog::HintStrings* h = rqBossHintDialog::FindHint(r.id);
		// Fatal, because the lines below dereference the result.
		ASSERT_NE(h, nullptr);
		EXPECT_EQ(h->title, r.title);
		EXPECT_EQ(h->shortText, r.shortText);
		EXPECT_EQ(h->longText1, r.long1);
		EXPECT_EQ(h->longText2, r.long2);
	}
}

TEST_F(BossHintTest, RefreshGrowsTheTextBoxOnTheNextDraw)
{
	ASSERT_TRUE(hint.SetBossID(24));
	hint.Refresh();
	const zov::core::rect<int> before = hint.GetTextBox();
	hint.Draw();
	EXPECT_FALSE(hint.m_bRefreshed);
	// No font: no title rows, so the box grows by the fixed margins only.
	EXPECT_EQ(hint.GetTextBox().UpperLeftCorner.Y, std::max(50, before.UpperLeftCorner.Y - 20));
	EXPECT_EQ(hint.GetTextBox().LowerRightCorner.Y, before.LowerRightCorner.Y + 10);
	// The first draw cleared the refresh flag, so a second one must not grow the box again: the
	// bottom stays at +10 and does not reach +20.
	hint.Draw();
	EXPECT_EQ(hint.GetTextBox().LowerRightCorner.Y, before.LowerRightCorner.Y + 10);
}

TEST_F(BossHintTest, BackButtonPopsTheMenuPageOnlyAfterAClick)
{
	CMenuStateMachine machine;
	// The global points at a local object, so it must be reset before the test returns.
	g_mainMenuMachine = &machine;
	machine.PushState(new CMenuState());
	machine.PushState(new CMenuState());

	BackButton back;
	ASSERT_TRUE(back.Initialize());
	back.Update();
	EXPECT_EQ(machine.GetPendingPops(), 0);

	// A disabled button ignores the click altogether: no mark and no sound.
	back.m_bEnabled = false;
	back.OnClick();
	EXPECT_FALSE(back.IsClicked());
	EXPECT_TRUE(menu.sounds.empty());

	back.m_bEnabled = true;
	back.OnClick();
	EXPECT_TRUE(back.IsClicked());
	EXPECT_EQ(menu.sounds, (std::vector<std::string>{"SFX/BROWSE", "SFX/WORMHOP2"}));
	// The click only marks the button. Update() turns the mark into a pending pop, and the page
	// leaves the stack when the pending pops are carried out, which takes it from two pages to
	// one.
	back.Update();
	EXPECT_EQ(machine.GetPendingPops(), 1);
	PopPendingMenuStates();
	EXPECT_EQ(machine.GetStack().size(), 1u);

	// The arrow shows pressed while the touch is held in its logical corner.
	menu.TouchDown(30, 300);
	menu.Publish();
	EXPECT_EQ(BackButton::CurrentFrame(), 1);
	// The finger stays down and only the position changes, with no new publish, so the frame
	// follows the cursor at once.
	menu.mouse->SetCursor(100, 300);
	EXPECT_EQ(BackButton::CurrentFrame(), 0);

	machine.ClearAllState();
	g_mainMenuMachine = nullptr;
}
