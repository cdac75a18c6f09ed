// The combo box: selection without reports, the drop-down list's size and
// choices, keys and wheel, focus leaving the list, attributes, no skin.
#include "WidgetFixture.h"

#include <string>

using namespace zov;
using core::rect;
using test::keyEvent;
using test::mouseEvent;

namespace
{
// Drives the combo box by three routes: calls to its own methods, events handed straight to its
// OnEvent, and mouse events posted through the device so that the environment routes them. Boxes
// come from combo(), which puts them at one fixed place in the panel and empties the log, so the
// click positions and report counts in the tests rest on that state. Selections made by code must
// leave the log without a change report, while those made by mouse, key or wheel must add one.
class ComboBoxTest : public test::WidgetTest
{
protected:
	gui::CGUIComboBox* combo(s32 items)
	{
		auto* c = static_cast<gui::CGUIComboBox*>(env->addComboBox(rect<s32>(10, 10, 110, 30), panel, 5));
		// Each item's text is its own index, so the text shown reveals which item is selected.
		for (s32 i = 0; i < items; ++i)
			c->addItem(std::to_wstring(i).c_str());
		// Emptied last, so that changes() counts only what a test does after the box is filled.
		log.Events.clear();
		return c;
	}
	size_t changes() const { return log.count(gui::GUIEV_COMBO_BOX_CHANGED); }
	bool post(const SEvent& e) { return device->postEventFromUser(e); }
};
} // namespace

TEST_F(ComboBoxTest, AddingSelectsTheFirstItemSilentlyAndRemovalKeepsTheShownItem)
{
	gui::CGUIComboBox* c = combo(0);
	EXPECT_EQ(c->getSelected(), -1);
	EXPECT_EQ(c->getText(), nullptr);
	c->addItem(L"A");
	c->addItem(L"B");
	c->addItem(L"C");
	EXPECT_EQ(c->getSelected(), 0);
	EXPECT_STREQ(c->getText(), L"A");
	c->setSelected(2);
	// "C" slides from index 2 to 1, so the selected index must follow it while the text stays the
	// same.
	c->removeItem(0);
	EXPECT_EQ(c->getSelected(), 1);
	EXPECT_STREQ(c->getText(), L"C");
	// Two items remain, so 7 and -2 both lie outside -1 to 1 and must leave the selection at 1.
	c->setSelected(7);
	c->setSelected(-2);
	EXPECT_EQ(c->getSelected(), 1);
	// Removing the shown item itself leaves nothing selected, although "B" is still there.
	c->removeItem(1);
	EXPECT_EQ(c->getSelected(), -1);
	EXPECT_EQ(changes(), 0u);
}

TEST_F(ComboBoxTest, TheListOpensBelowAtMostFiveRowsHigh)
{
	const struct
	{
		// Rows are 16 pixels high: 8 items are cut to five rows, 5 × 16 = 80, and an empty list
		// still takes one row.
		s32 items, height;
	} cases[] = {{8, 80}, {0, 16}, {3, 48}};
	for (const auto& k : cases)
	{
		gui::CGUIComboBox* c = combo(k.items);
		c->openCloseMenu();
		gui::IGUIListBox* list = c->getDropList();
		ASSERT_NE(list, nullptr);
		EXPECT_EQ(list->getAbsolutePosition(), rect<s32>(10, 30, 110, 30 + k.height)) << k.items;
		EXPECT_TRUE(env->hasFocus(list));
		EXPECT_EQ(static_cast<gui::CGUIListBox*>(list)->getScrollBar()->isVisible(), k.items > 5);
		// The same call closes an open list, and the focus must return from the list to the box.
		c->openCloseMenu();
		EXPECT_EQ(c->getDropList(), nullptr);
		EXPECT_TRUE(env->hasFocus(c));
		c->remove();
	}
}

TEST_F(ComboBoxTest, TheListOpensAtItsTopWithNothingChosenElseAtTheChoice)
{
	const struct
	{
		s32 selected;
		bool scrolled;
	} cases[] = {{-1, false}, {0, false}, {7, true}};
	for (const auto& k : cases)
	{
		gui::CGUIComboBox* c = combo(8);
		// Adding items has already selected item 0, so -1 is needed to get a box with nothing
		// chosen.
		c->setSelected(k.selected);
		c->openCloseMenu();
		auto* list = static_cast<gui::CGUIListBox*>(c->getDropList());
		ASSERT_NE(list, nullptr);
		// Five of the eight rows fit, so item 7 is in view only if the list has scrolled.
		EXPECT_EQ(list->getScrollBar()->getPos() > 0, k.scrolled) << k.selected;
		c->remove();
	}
}

TEST_F(ComboBoxTest, AReleaseOnARowChoosesItClosesTheListAndReportsOnce)
{
	gui::CGUIComboBox* c = combo(8);
	// Release on the box opens the list (through the environment's routing).
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 50, 20));
	post(mouseEvent(EMIE_LMOUSE_LEFT_UP, 50, 20));
	ASSERT_NE(c->getDropList(), nullptr);
	// Third row: y 30 + 2 × 16 + 5.
	for (s32 round = 0; round < 2; ++round)
	{
		// The first round uses the list that the click opened; choosing closes it, so the second
		// round has to open it again.
		if (!c->getDropList())
			c->openCloseMenu();
		post(mouseEvent(EMIE_MOUSE_MOVED, 50, 67));
		post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 50, 67));
		post(mouseEvent(EMIE_LMOUSE_LEFT_UP, 50, 67));
		EXPECT_EQ(c->getSelected(), 2);
		EXPECT_EQ(c->getDropList(), nullptr);
		EXPECT_TRUE(env->hasFocus(c));
		// Choosing the selected row again reports again.
		EXPECT_EQ(changes(), static_cast<size_t>(round + 1));
	}

	// Focus moving elsewhere closes the list; escape closes it too.
	c->openCloseMenu();
	env->setFocus(panel);
	EXPECT_EQ(c->getDropList(), nullptr);
	c->openCloseMenu();
	// Focus on the box itself must not close its list, which leaves escape a list to close.
	env->setFocus(c);
	EXPECT_NE(c->getDropList(), nullptr);
	EXPECT_TRUE(c->OnEvent(keyEvent(27, true)));
	EXPECT_EQ(c->getDropList(), nullptr);
	// Still the two from the rounds above: closing the list without a choice reports nothing.
	EXPECT_EQ(changes(), 2u);
}

TEST_F(ComboBoxTest, KeysAndWheelStepTheSelectionAndReportOnlyMoves)
{
	gui::CGUIComboBox* c = combo(4);
	const struct
	{
		SEvent event;
		s32 selected;
		bool consumed;
	} steps[] = {
	    {test::WidgetTest::wheel(1.f), 0, false},
	    {test::WidgetTest::wheel(-1.f), 1, false},
	    {keyEvent(38, true), 0, true},
	    {keyEvent(38, true), 0, true},
	    {keyEvent(35, true), 3, true},
	    {test::WidgetTest::wheel(-1.f), 3, false},
	    {keyEvent(36, true), 0, true},
	    {keyEvent(34, true), 3, true},
	    {keyEvent(65, true), 3, false},
	};
	// Each step starts from the selection the one before it left. The wheel is never consumed,
	// even when it moves the selection, while the arrow, Home, End and page keys are consumed even
	// at an end.
	for (const auto& s : steps)
	{
		EXPECT_EQ(c->OnEvent(s.event), s.consumed);
		EXPECT_EQ(c->getSelected(), s.selected);
	}
	// The moves are 0 to 1, 1 to 0, 0 to 3, 3 to 0 and 0 to 3; the other four steps change
	// nothing.
	EXPECT_EQ(changes(), 5u);

	// Return held shows the button pressed; its release opens the list.
	EXPECT_TRUE(c->OnEvent(keyEvent(13, true)));
	EXPECT_TRUE(c->getOpenButton()->isPressed());
	EXPECT_TRUE(c->OnEvent(keyEvent(13, false)));
	EXPECT_NE(c->getDropList(), nullptr);
	EXPECT_FALSE(c->getOpenButton()->isPressed());
}

TEST_F(ComboBoxTest, AttributesKeepItemsAndOutOfRangeSelectionsAreIgnored)
{
	gui::CGUIComboBox* c = combo(3);
	c->setSelected(2);
	io::IAttributes* a = device->getFileSystem()->createEmptyAttributes();
	c->serializeAttributes(a);
	EXPECT_EQ(a->getAttributeAsStringW("Caption"), core::stringw(L"2"));

	const struct
	{
		s32 count, selected;
		u32 items;
		s32 wantSelected;
	} cases[] = {{3, -1, 3, -1}, {3, 2, 3, 2}, {3, 9, 3, 0}, {0x7fffffff, 1, 0, 1}, {-4, 1, 0, -1}};
	// Only the count and selection are overwritten, so the three saved item texts serve every
	// case. Selection 9 is ignored and leaves item 0, chosen by the adding, while -1 does clear
	// it.
	for (const auto& k : cases)
	{
		a->setAttribute("ItemCount", k.count);
		a->setAttribute("Selected", k.selected);
		gui::CGUIComboBox* loaded = combo(0);
		loaded->deserializeAttributes(a);
		// A count outside 0 to 99 has no exact result here; the items made must only not outnumber
		// the attributes present.
		if (k.count >= 0 && k.count < 100)
			EXPECT_EQ(loaded->getItemCount(), k.items);
		else
			EXPECT_LE(loaded->getItemCount(), a->getAttributeCount());
		EXPECT_EQ(loaded->getSelected(), k.wantSelected) << k.count << " " << k.selected;
		loaded->remove();
	}
	a->drop();
}

TEST_F(ComboBoxTest, WorksWithoutASkin)
{
	// Done before the box is made, so that building it also runs without a skin.
	env->setSkin(nullptr);
	gui::CGUIComboBox* c = combo(3);
	env->drawAll();
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 50, 20));
	post(mouseEvent(EMIE_LMOUSE_LEFT_UP, 50, 20));
	ASSERT_NE(c->getDropList(), nullptr);
	env->drawAll();
	// One pixel below the box's lower edge at 30, so the click meets the first row without relying
	// on a row height.
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 50, 31));
	post(mouseEvent(EMIE_LMOUSE_LEFT_UP, 50, 31));
	EXPECT_EQ(c->getDropList(), nullptr);
}
