// The list box: row height and scroll range, type-ahead, click timing, keys,
// item edits that keep the selection, GUI-file attributes and a missing skin.
#include "WidgetFixture.h"

#include <string>

using namespace zov;
using core::rect;
using test::keyEvent;
using test::mouseEvent;

namespace
{
// Drives list boxes with typed keys, clicks and direct calls, and compares the selection and the
// reports that reach log. Most checks rest on rows of 16 pixels in a box 100 high, which fix the
// scroll range, the page step and the row under a click. Type-ahead and repeated clicks depend on
// time, so those tests set the timer by hand before sending each event. Code that changes the
// selection directly reports nothing, so the log holds what user input caused. selectedText
// compares by text, which stays valid when edits shift the indices.
class ListBoxTest : public test::WidgetTest
{
protected:
	gui::CGUIListBox* list(std::initializer_list<const wchar_t*> items,
	                       const rect<s32>& r = rect<s32>(0, 0, 100, 100))
	{
		// Boxes made in one test share the id 3 and, by default, the same place, so the tests
		// address them by pointer.
		auto* l = static_cast<gui::CGUIListBox*>(env->addListBox(r, panel, 3));
		for (const wchar_t* i : items)
			l->addItem(i);
		return l;
	}
	std::wstring selectedText(gui::IGUIListBox* l) const
	{
		// The sign is tested before the cast, because -1 would turn into index 4294967295. No
		// selection gives an empty string, so callers can compare without a null check.
		const wchar_t* t =
		    l->getSelected() < 0 ? nullptr : l->getListItem(static_cast<u32>(l->getSelected()));
		return t ? t : L"";
	}
};
} // namespace

TEST_F(ListBoxTest, RowsAre4PixelsTallerThanTheFontAndTheBarScrollsTheRest)
{
	gui::CGUIListBox* l = list({});
	EXPECT_EQ(l->getItemHeight(), 16);
	EXPECT_FALSE(l->getScrollBar()->isVisible());
	for (int i = 0; i < 10; ++i)
		l->addItem(L"item");
	EXPECT_TRUE(l->getScrollBar()->isVisible());
	// Ten rows of 16 make 160 pixels, of which 100 fit, leaving 60 to scroll.
	EXPECT_EQ(l->getScrollBar()->getMax(), 60);

	// Selecting the last row scrolls it into view; no selection scrolls to the end.
	l->setSelected(9);
	EXPECT_EQ(l->getScrollBar()->getPos(), 60);
	l->setSelected(0);
	EXPECT_EQ(l->getScrollBar()->getPos(), 0);
	l->setSelected(-1);
	EXPECT_EQ(l->getScrollBar()->getPos(), 60);
	// Selecting from code is silent, so a handler that calls setSelected does not trigger itself.
	EXPECT_EQ(log.Events.size(), 0u);
}

TEST_F(ListBoxTest, TypeAheadMatchesPrefixesIgnoringLetterCase)
{
	// Each gap is the time since the previous letter. Repeating "a" steps through the matches and
	// wraps round to Apple. The run of equal letters counts as one, so a "v" 100 ms later searches
	// for "av" and finds Avocado. After 600 ms the prefix starts afresh, which is why "b" finds
	// banana, and "q" matches nothing and leaves it selected.
	const struct
	{
		const wchar_t* typed;
		u32 gapMs;
		const wchar_t* selected;
	} steps[] = {
	    {L"a", 0, L"Apple"},     {L"a", 100, L"Avocado"}, {L"a", 100, L"apricot"}, {L"a", 100, L"Apple"},
	    {L"v", 100, L"Avocado"}, {L"b", 600, L"banana"},  {L"q", 600, L"banana"},
	};
	gui::CGUIListBox* l = list({L"Apple", L"banana", L"Avocado", L"apricot"});
	u32 now = 100000;
	for (const auto& s : steps)
	{
		now += s.gapMs;
		os::Timer::setTime(now);
		// The letter is consumed even when no item matches.
		EXPECT_TRUE(l->OnEvent(typed(s.typed[0])));
		EXPECT_EQ(selectedText(l), s.selected) << "typed " << static_cast<char>(s.typed[0]);
	}
	// Each move reported one change; the repeated matches and the miss did not.
	EXPECT_EQ(log.kinds(), std::vector<s32>(6, gui::GUIEV_LISTBOX_CHANGED));

	// A prefix the selected item already matches keeps it.
	gui::CGUIListBox* birds = list({L"Avocado", L"avocet"});
	os::Timer::setTime(now += 1000);
	birds->OnEvent(typed(L'a'));
	os::Timer::setTime(now += 100);
	birds->OnEvent(typed(L'v'));
	EXPECT_EQ(selectedText(birds), L"Avocado");
}

TEST_F(ListBoxTest, ASecondClickWithin500msIsSelectedAgain)
{
	const struct
	{
		u32 gapMs;
		s32 second;
	} cases[] = {{300, gui::GUIEV_LISTBOX_SELECTED_AGAIN}, {600, gui::GUIEV_LISTBOX_CHANGED}};
	// Both clicks hit row 1. After 300 ms the second counts as a repeat, and after 600 ms it is
	// reported as a change although the selected row is the same.
	for (const auto& c : cases)
	{
		gui::CGUIListBox* l = list({L"one", L"two", L"three"});
		// Drops the reports of the previous case, so the list compared below holds two entries.
		log.Events.clear();
		os::Timer::setTime(200000);
		click(l, 50, 20); // row 1
		os::Timer::setTime(200000 + c.gapMs);
		click(l, 50, 20);
		EXPECT_EQ(l->getSelected(), 1);
		EXPECT_EQ(log.kinds(), (std::vector<s32>{gui::GUIEV_LISTBOX_CHANGED, c.second})) << c.gapMs;
		l->remove();
	}

	// Dragging with the button held selects silently; the release reports.
	gui::CGUIListBox* l = list({L"one", L"two", L"three"});
	log.Events.clear();
	os::Timer::setTime(300000);
	l->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 50, 5));
	// y 40 divided by the row height of 16 is 2.5, so the pointer is on row 2.
	l->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 50, 40));
	EXPECT_EQ(l->getSelected(), 2);
	EXPECT_TRUE(log.Events.empty());
	os::Timer::setTime(300100);
	l->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, 50, 40));
	// The release finds row 2 already selected by the drag, within the last 100 ms, so the first
	// report of this box is already a repeat.
	EXPECT_EQ(log.kinds(), std::vector<s32>{gui::GUIEV_LISTBOX_SELECTED_AGAIN});

	// Return or space released always reports a repeated choice.
	log.Events.clear();
	EXPECT_TRUE(l->OnEvent(keyEvent(13, false)));
	EXPECT_TRUE(l->OnEvent(keyEvent(32, false)));
	EXPECT_EQ(log.kinds(), std::vector<s32>(2, gui::GUIEV_LISTBOX_SELECTED_AGAIN));
}

TEST_F(ListBoxTest, NavigationKeysClampToTheItems)
{
	gui::CGUIListBox* empty = list({});
	// Home, End, Up, Down, Page Up and Page Down. An empty list consumes them but keeps -1 and
	// reports nothing.
	for (s32 key : {36, 35, 38, 40, 33, 34})
		EXPECT_TRUE(empty->OnEvent(keyEvent(key, true)));
	EXPECT_EQ(empty->getSelected(), -1);
	EXPECT_TRUE(log.Events.empty());
	// A release inside an empty list still reports.
	click(empty, 50, 50);
	EXPECT_EQ(empty->getSelected(), -1);
	EXPECT_EQ(log.kinds(), std::vector<s32>{gui::GUIEV_LISTBOX_CHANGED});

	std::initializer_list<const wchar_t*> twenty = {L"0", L"1", L"2", L"3", L"4", L"5", L"6",
	                                                L"7", L"8", L"9", L"a", L"b", L"c", L"d",
	                                                L"e", L"f", L"g", L"h", L"i", L"j"};
	gui::CGUIListBox* l = list(twenty);
	const struct
	{
		// Starting without a selection, Down picks row 0. A page is 100 / 16 = 6 whole rows, so
		// Page Down gives 6 and then 12, and Page Up from 19 gives 13. Up at the first row and
		// Down at the last one stay where they are.
		s32 key, selected;
	} keys[] = {{40, 0}, {38, 0}, {34, 6}, {34, 12}, {35, 19}, {40, 19}, {33, 13}, {36, 0}};
	for (const auto& k : keys)
	{
		EXPECT_TRUE(l->OnEvent(keyEvent(k.key, true)));
		EXPECT_EQ(l->getSelected(), k.selected) << "key " << k.key;
	}
	// Left and right are neither navigation nor characters.
	EXPECT_FALSE(l->OnEvent(keyEvent(37, true)));
}

TEST_F(ListBoxTest, ItemEditsKeepTheSelectionInsideTheItems)
{
	gui::CGUIListBox* l = list({L"a", L"b", L"c", L"d"});
	l->setSelected(2);
	l->removeItem(0);
	// Removing an item before the selected one moves the selection from index 2 to 1, so it stays
	// on "c".
	EXPECT_EQ(selectedText(l), L"c");
	l->removeItem(1);
	// Removing the selected item clears the selection; it does not pass to a neighbour.
	EXPECT_EQ(l->getSelected(), -1);
	l->removeItem(40);
	// Index 40 does not exist, so that call removes nothing and "b" and "d" remain.
	EXPECT_EQ(l->getItemCount(), 2u);

	// Inserting past the end appends.
	EXPECT_EQ(l->insertItem(99, L"z", -1), 2);
	EXPECT_EQ(l->insertItem(0, L"first", -1), 0);
	ASSERT_EQ(l->getItemCount(), 4u);
	EXPECT_STREQ(l->getListItem(0), L"first");
	EXPECT_STREQ(l->getListItem(3), L"z");
	EXPECT_EQ(l->getListItem(4), nullptr);

	l->setItemOverrideColor(1, gui::EGUI_LBC_TEXT, video::SColor(0xff102030));
	l->swapItems(1, 3);
	// The override colour travels with its item through the swap, from 1 to 3. An unknown row or
	// colour kind answers false.
	EXPECT_TRUE(l->hasItemOverrideColor(3, gui::EGUI_LBC_TEXT));
	EXPECT_FALSE(l->hasItemOverrideColor(1, gui::EGUI_LBC_TEXT));
	EXPECT_FALSE(l->hasItemOverrideColor(9, gui::EGUI_LBC_TEXT));
	EXPECT_FALSE(l->hasItemOverrideColor(3, static_cast<gui::EGUI_LISTBOX_COLOR>(7)));
}

TEST_F(ListBoxTest, DrawsSelectedRowInHighlightColours)
{
	gui::CGUIListBox* l = list({L"one", L"two"});
	l->setItemOverrideColor(0, gui::EGUI_LBC_TEXT, video::SColor(0xff00ff00));
	l->setSelected(1);
	env->drawAll();
	ASSERT_EQ(font->Drawn.size(), 2u);
	EXPECT_EQ(font->Drawn[0].Color, 0xff00ff00u);
	EXPECT_EQ(font->Drawn[1].Color, env->getSkin()->getColor(gui::EGDC_HIGH_LIGHT_TEXT).color());
	// Row 1 spans y 16 to 32, and its text starts 7 pixels in from the left edge.
	EXPECT_EQ(font->Drawn[1].Rect, rect<s32>(7, 16, 100, 32));
}

TEST_F(ListBoxTest, AttributesRoundTripAndHugeCountsStayBounded)
{
	gui::CGUIListBox* l = list({L"plain", L"green"});
	l->setItemOverrideColor(1, gui::EGUI_LBC_TEXT, video::SColor(0xff00ff00));
	io::IAttributes* a = device->getFileSystem()->createEmptyAttributes();
	l->serializeAttributes(a);

	gui::CGUIListBox* copy = list({L"old"});
	copy->deserializeAttributes(a);
	// Loading replaces the items; "old" is gone and not kept in front of the two.
	ASSERT_EQ(copy->getItemCount(), 2u);
	EXPECT_STREQ(copy->getListItem(1), L"green");
	EXPECT_FALSE(copy->hasItemOverrideColor(0, gui::EGUI_LBC_TEXT));
	EXPECT_TRUE(copy->hasItemOverrideColor(1, gui::EGUI_LBC_TEXT));
	EXPECT_EQ(copy->getItemOverrideColor(1, gui::EGUI_LBC_TEXT).color(), 0xff00ff00u);
	EXPECT_EQ(copy->getIcon(1), -1);

	// The count comes from the file and may not fit the entries stored. One value is far too large
	// and the other negative, which would be huge as an unsigned number; the item count must stay
	// within the number of attributes.
	for (s32 count : {0x7fffffff, -5})
	{
		a->setAttribute("ItemCount", count);
		copy->deserializeAttributes(a);
		EXPECT_LE(copy->getItemCount(), a->getAttributeCount());
	}
	a->drop();
}

TEST_F(ListBoxTest, WorksWithoutASkin)
{
	env->setSkin(nullptr);
	gui::IGUIListBox* l = env->addListBox(rect<s32>(0, 0, 100, 100), panel);
	l->addItem(L"x");
	env->drawAll();
	click(l, 10, 10);
	l->OnEvent(typed(L'x'));
	// The click on the first row and the typed "x" both lead to the one item.
	EXPECT_EQ(l->getSelected(), 0);
}
