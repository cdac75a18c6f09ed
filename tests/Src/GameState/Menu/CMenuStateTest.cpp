// The page base: visible-item walks, key navigation over hidden items, item
// layout rows and gaps, the touch choice with its half-second slide, swipes,
// and the slider.
#include "GameState/Menu/CMenuState.h"
#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/ScrollBar.h"

#include "Common/FadeInOut.h"
#include "Common/GameKeys.h"
#include "Common/Input/TouchPad.h"
#include "Common/ShellGlobals.h"

#include "../../MenuTestEnv.h"

#include <gtest/gtest.h>

namespace
{
// Notes the id and flags of each action instead of carrying it out, so a test can tell which item
// acted, how often and when.
class RecordingPage : public CMenuState
{
public:
	void DoAction(int id, int flags) override { actions.push_back({id, flags}); }
	std::vector<std::pair<int, int>> actions;
};

// Items with ids 10, 11, ...; those listed in hidden get the hidden flags.
void MakeItems(CMenuState& page, int n, std::initializer_list<int> hidden = {})
{
	// A failed ASSERT returns from this helper alone; the calling test goes on.
	ASSERT_EQ(page.CreateItems(n), 0);
	for (int i = 0; i < n; ++i)
	{
		// Ids differ from indices on purpose, so a page that passed an index where an id belongs
		// would be noticed: index 1 must report 11.
		page.m_pItems[i].id = 10 + i;
		// Drawing asserts that each item has a text, so none may stay null.
		page.m_pItems[i].text = L"ITEM";
	}
	for (int h : hidden)
		page.m_pItems[h].flags = TMenuItem::FLAGS_HIDDEN_ITEM;
}

class PageTest : public ::testing::Test
{
protected:
	// The swipe distances are globals and outlive a test, so a leftover swipe would move the next
	// page's selection.
	void SetUp() override { scrollScreen_x = scrollScreen_y = 0; }
	// Publishes input and runs the page's update.
	void Frame(int ms = 16)
	{
		menu.Publish(ms);
		page.Update();
	}
	// Declared before the page, the environment is built first and destroyed last, so it is there
	// for the page's whole life.
	qm_test::MenuTestEnv menu;
	RecordingPage page;
};
} // namespace

TEST_F(PageTest, CreateItemsDrawsLetterColoursWithoutEqualNeighbours)
{
	ASSERT_EQ(page.CreateItems(4), 0);
	EXPECT_EQ(page.m_nItems, 4);
	for (int i = 0; i < 4; ++i)
		for (int k = 0; k < TMenuItem::COLOUR_COUNT; ++k)
		{
			EXPECT_GE(page.m_pItems[i].colour[k], 0);
			EXPECT_LE(page.m_pItems[i].colour[k], 7);
			// The first letter has no left neighbour to differ from.
			if (k)
			{
				EXPECT_NE(page.m_pItems[i].colour[k], page.m_pItems[i].colour[k - 1]);
			}
		}
	// A count of 0 is refused with a negative result, and the four items made before are gone as
	// well.
	EXPECT_LT(page.CreateItems(0), 0);
	EXPECT_EQ(page.m_pItems, nullptr);
}

// A page shows its letters in the same colours on every visit: the items of a
// later page of its class (and those it makes again) keep the first ones'.
TEST_F(PageTest, LetterColoursStayTheSameBetweenVisits)
{
	class VisitedPage : public CMenuState
	{
	public:
		// The class name is what ties the visits together: each new page object with this name
		// gets the colours of the first.
		const char* GetClassName() const override { return "VisitedPage"; }
	};
	VisitedPage first;
	ASSERT_EQ(first.CreateItems(3), 0);
	for (int visit = 0; visit < 3; ++visit)
	{
		VisitedPage again;
		// The last visit makes five items instead of three. The first three must still match, so a
		// longer list may add colours but not draw the earlier ones afresh.
		ASSERT_EQ(again.CreateItems(visit == 2 ? 5 : 3), 0);
		for (int i = 0; i < 3; ++i)
			for (int k = 0; k < TMenuItem::COLOUR_COUNT; ++k)
				EXPECT_EQ(again.m_pItems[i].colour[k], first.m_pItems[i].colour[k]) << visit << " " << i;
	}
	// Another page class draws its own.
	ASSERT_EQ(page.CreateItems(3), 0);
	// Single letters may match by chance with eight colours, so the test fails only if the whole
	// row is equal.
	int same = 0;
	for (int k = 0; k < TMenuItem::COLOUR_COUNT; ++k)
		same += page.m_pItems[0].colour[k] == first.m_pItems[0].colour[k];
	EXPECT_LT(same, TMenuItem::COLOUR_COUNT);
}

TEST_F(PageTest, GetVisibleItemWalksOverHiddenItems)
{
	MakeItems(page, 6, {1, 2});
	struct Case
	{
		int from, pos, expected;
	};
	// Shown are 0, 3, 4 and 5. Counting starts at the item itself, so from 0 position 1 is 0 and
	// position 2 is 3; a hidden start counts from the next shown one. Negative positions walk back
	// the same way, and from 3, -2 gives 0. Too large a distance stops at the last shown item,
	// while a start beyond the list gives -1.
	for (const Case& c : {Case{0, 1, 0}, Case{0, 2, 3}, Case{1, 1, 3}, Case{0, 3, 4}, Case{0, 10, 5},
	                      Case{3, -1, 3}, Case{3, -2, 0}, Case{2, -1, 0}, Case{4, -5, 0}, Case{6, 1, -1}})
	{
		SCOPED_TRACE(testing::Message() << c.from << "," << c.pos);
		EXPECT_EQ(page.GetVisibleItem(c.from, c.pos), c.expected);
	}
	MakeItems(page, 3, {1, 2});
	EXPECT_EQ(page.GetVisibleItem(1, 1), 1) << "no shown item met: from itself";
	EXPECT_DEATH(page.GetVisibleItem(0, 0), "from >= 0 && pos != 0 && m_pItems");
}

TEST_F(PageTest, KeyNavigationSkipsHiddenItemsAndScrollsTheWindow)
{
	MakeItems(page, 5, {2});
	page.m_nWindowSize = 2;
	page.m_nFirstVisible = 0;
	page.m_nLastVisible = 1;
	page.m_nRememberedItem = 0;

	page.OnMenuDown();
	EXPECT_EQ(page.m_nRememberedItem, 1);
	// Keys move the remembered item and leave nothing highlighted, which m_nCurrentItem shows with
	// -1.
	EXPECT_EQ(page.m_nCurrentItem, -1);
	EXPECT_TRUE(menu.sounds.empty()) << "inside the window: no scroll, no sound";
	page.OnMenuDown();
	EXPECT_EQ(page.m_nRememberedItem, 3) << "the hidden item is skipped";
	EXPECT_EQ(page.m_nLastVisible, 3);
	// The window counts shown items, not indices: its two rows are 1 and 3, so it spans three
	// indices.
	EXPECT_EQ(page.m_nFirstVisible, 1);
	EXPECT_EQ(menu.CountSound("SFX/BROWSE"), 1);
	page.OnMenuDown();
	EXPECT_EQ(page.m_nRememberedItem, 4);
	EXPECT_EQ(page.m_nFirstVisible, 3);
	EXPECT_EQ(menu.CountSound("SFX/BROWSE"), 1) << "no sound on the list's last index";
	page.OnMenuDown();
	EXPECT_EQ(page.m_nRememberedItem, 4) << "stays on the last shown item";

	page.OnMenuUp();
	EXPECT_EQ(page.m_nRememberedItem, 3);
	page.OnMenuUp();
	EXPECT_EQ(page.m_nRememberedItem, 1);
	// Moving up to 1 leaves the window of 3 and 4, so 1 becomes its first row and 3 its last,
	// again two shown items.
	EXPECT_EQ(page.m_nFirstVisible, 1);
	EXPECT_EQ(page.m_nLastVisible, 3);
	EXPECT_EQ(menu.CountSound("SFX/BROWSE"), 2);
	page.OnMenuUp();
	EXPECT_EQ(page.m_nRememberedItem, 0);
	EXPECT_EQ(page.m_nFirstVisible, 0);
	EXPECT_EQ(menu.CountSound("SFX/BROWSE"), 2) << "no sound on index 0";
	page.OnMenuUp();
	EXPECT_EQ(page.m_nRememberedItem, 0);
}

TEST_F(PageTest, RowsTakeTheFontHeightAndAWiderGapForTwoOrThreeRows)
{
	menu.AddFonts();
	struct Case
	{
		int lastVisible;
		int gap;
	};
	// Glyph height 30; the base gap 20.
	for (const Case& c : {Case{1, 30}, Case{2, 24}, Case{3, 20}})
	{
		SCOPED_TRACE(c.lastVisible);
		MakeItems(page, c.lastVisible + 1);
		page.m_nFirstVisible = 0;
		page.m_nLastVisible = c.lastVisible;
		page.DrawAllMenuItems(0, 0, 640, 200, 20, nullptr, FONT_ALIGN_CENTER, nullptr);
		// The touch area reaches beyond the text: 303 to each side, 51 above the row's y and 71
		// below it, here from 149 to 271.
		EXPECT_EQ(page.m_pItems[0].rect, zov::core::rect<float>(640 - 303, 200 - 51, 640 + 303, 200 + 71));
		// The next row lies one gap and one glyph height lower: with two rows its top is 200 + 30
		// + 30 - 51 = 209.
		EXPECT_EQ(page.m_pItems[1].rect.UpperLeftCorner.Y, 200.f + c.gap + 30 - 51);
	}
	// A hidden item is not drawn and leaves no gap.
	MakeItems(page, 3, {1});
	page.m_nLastVisible = 2;
	page.DrawAllMenuItems(0, 0, 640, 200, 20, nullptr, FONT_ALIGN_CENTER, nullptr);
	EXPECT_EQ(page.m_pItems[1].rect, zov::core::rect<float>(0, 0, 0, 0));
	// Item 2 moves up into the second row, at 200 + 24 + 30 - 51 = 203. The gap is still that of
	// three rows, since the hidden item counts in the visible range.
	EXPECT_EQ(page.m_pItems[2].rect.UpperLeftCorner.Y, 200.f + 24 + 30 - 51);

	page.m_pItems[0].text = nullptr;
	EXPECT_DEATH(page.DrawAllMenuItems(0, 0, 640, 200, 20, nullptr, FONT_ALIGN_CENTER, nullptr),
	             "m_pItems\\[i\\].text");
}

TEST_F(PageTest, AReleaseOnTheHighlightedItemActsAfterHalfASecondAndAnyFade)
{
	MakeItems(page, 3);
	page.m_nLastVisible = 2;
	page.m_nCurrentItem = -1;
	// Touches are tested against the rectangles that drawing sets, so the page must be drawn
	// before the first touch.
	page.DrawAllMenuItems(0, 0, 640, 200, 200, nullptr, FONT_ALIGN_CENTER, nullptr);
	// No font: rows 240 apart at y 200, 440, 680; logical y 196 is design y 441.
	menu.TouchDown(240, 196);
	Frame();
	EXPECT_EQ(page.m_nCurrentItem, 1);
	menu.TouchUp(240, 196);
	Frame();
	EXPECT_EQ(page.m_nActivation, 1);
	EXPECT_EQ(menu.sounds, (std::vector<std::string>{"SFX/BROWSE", "SFX/MENUOK"}));

	// A fade of 1000 ms outlasts the half second of the slide, so the two waits can be told apart.
	// The cap of 200 frames ends the loop if no action ever comes.
	menu.app->GetFade()->fadeIn(1000);
	int frames = 0;
	while (page.actions.empty() && frames < 200)
	{
		// Touches while activating change nothing.
		menu.TouchDown(240, 30);
		Frame();
		zov::video::SColor colour;
		// The fade is stepped by hand at the same 16 ms as Frame, so both clocks agree; 1000 ms
		// are passed after 63 frames.
		menu.app->GetFade()->advance(16, colour);
		++frames;
	}
	EXPECT_GE(frames * 16, 1000) << "the action waits for the fade";
	// Exactly one entry, with id 11 for index 1: the later touches neither repeated the action nor
	// changed its item.
	EXPECT_EQ(page.actions, (std::vector<std::pair<int, int>>{{11, 0}}));
	EXPECT_EQ(page.m_nActivation, 0);
	EXPECT_EQ(page.m_nWobblePeriod, 60);
}

TEST_F(PageTest, OnlyAHighlightedTouchChoosesAndSwipesClearOrMove)
{
	MakeItems(page, 3);
	page.m_nLastVisible = 2;
	page.m_nWindowSize = 3;
	page.m_nCurrentItem = -1;
	page.DrawAllMenuItems(0, 0, 640, 200, 200, nullptr, FONT_ALIGN_CENTER, nullptr);
	// Down between the rows, lifted over one: nothing is chosen.
	menu.TouchDown(240, 130);
	Frame();
	EXPECT_EQ(page.m_nCurrentItem, -1);
	menu.TouchUp(240, 196);
	Frame();
	EXPECT_EQ(page.m_nActivation, 0);

	// Slid from item 0 to item 2 and lifted there.
	menu.TouchDown(240, 89);
	Frame();
	EXPECT_EQ(page.m_nCurrentItem, 0);
	menu.TouchDown(240, 302);
	// Move and release arrive in one frame, so the page must look up the item again at the release
	// instead of keeping the one highlighted before.
	menu.TouchUp(240, 302);
	Frame();
	EXPECT_EQ(page.m_nCurrentItem, 2) << "the item under the finger at release";
	EXPECT_EQ(page.m_nActivation, 1);

	// A fresh page is needed, because the first one is now activating and ignores input.
	RecordingPage other;
	MakeItems(other, 3);
	other.m_nLastVisible = 2;
	other.m_nWindowSize = 3;
	scrollScreen_x = 5;
	scrollScreen_y = 4;
	menu.Publish();
	other.Update();
	EXPECT_EQ(other.m_nCurrentItem, -1);
	EXPECT_EQ(other.m_nRememberedItem, 1);
	// The page uses up the swipe by zeroing both distances; otherwise the same swipe would move
	// the selection again on the next update.
	EXPECT_EQ(scrollScreen_x, 0);
	EXPECT_EQ(scrollScreen_y, 0);
	scrollScreen_y = -3;
	other.Update();
	EXPECT_EQ(other.m_nRememberedItem, 1) << "three points is not a swipe";
}

TEST_F(PageTest, AnInterruptedApplicationDropsTheChoice)
{
	MakeItems(page, 1);
	// A chosen item is set up directly, as a release would leave it.
	page.m_nCurrentItem = 0;
	page.m_nActivation = 1;
	g_isInterrupted = true;
	// Forty frames of 16 ms make 640 ms, past the half second after which the action would
	// otherwise run.
	for (int i = 0; i < 40; ++i)
		Frame();
	// The flag is global, so it is cleared before the checks and cannot reach later tests.
	g_isInterrupted = false;
	EXPECT_TRUE(page.actions.empty());
	EXPECT_EQ(page.m_nActivation, 0);
}

TEST(ScrollBarTest, ValueStaysOnTheBarWhetherSetDraggedOrKeyed)
{
	qm_test::MenuTestEnv menu;
	// Frame 12 (the fill) is 225 wide: a bar of 225 / 2.25 - 20 = 80 points.
	std::string m = "image bar.png\nmodule s 0 0 0 10 10\nmodule w 0 0 0 225 20\n";
	// Twenty-five frames are written so that index 12 exists. It alone uses the wide module, and a
	// width taken from another frame would give a different bar.
	for (int i = 0; i < 25; ++i)
		m += "frame f" + std::to_string(i) + "\n  piece " + (i == 12 ? "w" : "s") + " 0 0\n";
	menu.AddBank("data/2d/main_menu2.celpack", m);

	ScrollBar bar;
	ASSERT_TRUE(bar.Init(450, 270));
	EXPECT_FLOAT_EQ(bar.GetBarWidth(), 80.f);
	for (auto [in, out] : {std::pair{-5, 0}, {70, 70}, {81, 80}, {1000, 80}})
	{
		bar.SetValue(in);
		EXPECT_EQ(bar.GetValue(), out) << in;
	}

	// The knob of value 0 sits at logical (450 * 4 / 9 - 25, 270 * 4 / 9 + 15) = (175, 135).
	bar.SetValue(0);
	// x 230 is 55 points right of the knob but still within the 80 points of the bar, so a touch
	// on the bar does not make the knob jump there.
	menu.TouchDown(230, 135);
	menu.Publish();
	bar.Update();
	EXPECT_FALSE(bar.IsDragging()) << "a touch away from the knob";
	// The finger must be lifted and the bar updated, so that the next touch counts as a new press.
	menu.TouchUp(230, 135);
	menu.Publish();
	bar.Update();

	menu.TouchDown(180, 140);
	menu.Publish();
	bar.Update();
	ASSERT_TRUE(bar.IsDragging());
	menu.mouse->SetCursor(200, 140);
	menu.Publish();
	bar.Update();
	// The value follows the movement since the grab, 200 - 180 = 20, and not the finger's distance
	// from the knob's origin, which would give 25.
	EXPECT_EQ(bar.GetValue(), 20);
	// This is 80 points left of the grab, so the value would be -80 and stops at 0.
	menu.mouse->SetCursor(100, 140);
	menu.Publish();
	bar.Update();
	EXPECT_EQ(bar.GetValue(), 0) << "dragged past the start";
	menu.keyboard->PressKey(PAD_KEY_LEFT);
	menu.Publish();
	bar.Update();
	EXPECT_EQ(bar.GetValue(), 0) << "keyed past the start";
	menu.keyboard->ReleaseKey(PAD_KEY_LEFT);
	// 500 - 180 = 320 points to the right, held at the bar's width of 80.
	menu.mouse->SetCursor(500, 140);
	menu.Publish();
	bar.Update();
	EXPECT_EQ(bar.GetValue(), 80) << "dragged past the end";
	menu.TouchUp(500, 140);
	menu.Publish();
	bar.Update();
	EXPECT_FALSE(bar.IsDragging());
}
