// Context menus and the menu bar: layout, highlighting and sub menus,
// choosing, closing, attributes and a missing skin.
#include "WidgetFixture.h"

using namespace zov;
using core::rect;
using test::mouseEvent;

namespace
{
// Drives context menus and the menu bar with mouse events posted to the device, so the
// environment's focus and hit testing take part as they do for real input. The menu font is
// replaced by the fixture's test font, which makes widths and row positions exact numbers. choices
// and chooser read log to tell how many items were chosen and which menu reported it. A context
// menu chooses on the release and then removes itself, while a bar chooses on the press and stays
// with its parent.
class MenuTest : public test::WidgetTest
{
protected:
	void SetUp() override
	{
		test::WidgetTest::SetUp();
		// Has to follow the base SetUp, because the environment and the font it uses are the
		// fixture's.
		env->getSkin()->setFont(font, gui::EGDF_MENU);
	}
	size_t choices() const { return log.count(gui::GUIEV_MENU_ITEM_SELECTED); }
	// Answers the first choice in the log, or null without one, so the tests check that there was
	// exactly one before relying on it.
	gui::IGUIElement* chooser() const
	{
		for (const auto& e : log.Events)
			if (e.Kind == gui::GUIEV_MENU_ITEM_SELECTED)
				return e.Caller;
		return nullptr;
	}
	bool post(const SEvent& e) { return device->postEventFromUser(e); }
	// A caption of the given pixel width in the 6-pixel test font.
	static std::wstring caption(s32 width) { return std::wstring(static_cast<size_t>(width / 6), L'x'); }
};
} // namespace

TEST_F(MenuTest, ContextMenuGrowsWithItsItems)
{
	const struct
	{
		// A menu is as wide as its widest caption plus 40, but at least 100: 72 gives 112, while
		// 48 would give 88 and is raised. The height is 3 above, 12 for each item, 10 for each
		// separator and 5 below, so two items and a separator make 42. An empty menu would be 8
		// high and is raised to 10.
		std::vector<s32> widths; // -1 for a separator
		s32 w, h;
	} cases[] = {{{}, 100, 10}, {{48}, 100, 20}, {{72}, 112, 20}, {{48, -1, 60}, 100, 42}};
	for (const auto& c : cases)
	{
		// The menu keeps the corner of this rectangle; its size is replaced by the one computed
		// from the items.
		gui::IGUIContextMenu* m = env->addContextMenu(rect<s32>(20, 30, 40, 40), panel);
		for (s32 w : c.widths)
			w < 0 ? m->addSeparator() : (void)m->addItem(caption(w).c_str(), 1);
		EXPECT_EQ(m->getAbsolutePosition(), rect<s32>(20, 30, 20 + c.w, 30 + c.h)) << c.widths.size();
		m->remove();
	}
	gui::IGUIContextMenu* m = env->addContextMenu(rect<s32>(0, 0, 10, 10), panel);
	m->addItem(L"a", 3);
	EXPECT_EQ(m->getItemCommandId(5), -1);
	// -1 as an unsigned index is 4294967295, which is what a caller passes when it forwards "no
	// selection".
	EXPECT_EQ(m->getSubMenu(static_cast<u32>(-1)), nullptr);
	EXPECT_EQ(m->getItemText(1), nullptr);
}

TEST_F(MenuTest, HoverOpensSubMenusAndAReleaseChoosesOnceThenCloses)
{
	gui::IGUIContextMenu* m = env->addContextMenu(rect<s32>(20, 30, 40, 40), panel);
	ASSERT_TRUE(env->hasFocus(m));
	m->addItem(L"plain", 1);
	m->addItem(L"more", 2, true, true);
	m->addItem(L"off", 3, false);
	gui::IGUIContextMenu* sub = m->getSubMenu(1);
	sub->addItem(L"deep", 20, true, false, true);
	sub->addSeparator();

	// Rows of 12 from y 33: "more" spans 45..57 absolute.
	post(mouseEvent(EMIE_MOUSE_MOVED, 50, 50));
	EXPECT_EQ(m->getSelectedItem(), 1);
	EXPECT_TRUE(sub->isVisible());
	// The sub menu overlaps its parent's right edge by 5 pixels and starts level with its row: 3
	// of border plus one row of 12 is 15.
	EXPECT_EQ(sub->getAbsolutePosition().UpperLeftCorner, core::position2di(20 + 100 - 5, 30 + 15));
	post(mouseEvent(EMIE_MOUSE_MOVED, 50, 36));
	// Moving to another row of the parent closes the sub menu.
	EXPECT_FALSE(sub->isVisible());

	// Disabled items and separators keep the menu open.
	post(mouseEvent(EMIE_MOUSE_MOVED, 50, 60));
	post(mouseEvent(EMIE_LMOUSE_LEFT_UP, 50, 60));
	EXPECT_EQ(m->getParent(), panel);

	// Into the sub menu: the release chooses "deep", reported by the sub menu.
	m->grab();
	// The sub menu was closed above, so the pointer passes over "more" again to open it before
	// moving in.
	post(mouseEvent(EMIE_MOUSE_MOVED, 50, 50));
	post(mouseEvent(EMIE_MOUSE_MOVED, 130, 50));
	// The sub menu starts at 115,45, so its first row spans y 48 to 60 and the point 130,50 lies
	// on "deep".
	EXPECT_EQ(sub->getSelectedItem(), 0);
	post(mouseEvent(EMIE_LMOUSE_LEFT_UP, 130, 50));
	ASSERT_EQ(choices(), 1u);
	EXPECT_EQ(chooser(), sub);
	EXPECT_EQ(sub->getItemCommandId(static_cast<u32>(sub->getSelectedItem())), 20);
	// The check mark is as it was set; choosing the item did not toggle it.
	EXPECT_TRUE(sub->isItemChecked(0));
	// The free-standing menu is gone.
	EXPECT_EQ(m->getParent(), nullptr);
	m->drop();
}

TEST_F(MenuTest, AReleaseOutsideClosesWithoutAChoice)
{
	gui::IGUIContextMenu* m = env->addContextMenu(rect<s32>(20, 30, 40, 40), panel);
	m->addItem(L"plain", 1);
	m->grab();
	// Highlights "plain" first, to show that a release outside does not choose the item
	// highlighted last.
	post(mouseEvent(EMIE_MOUSE_MOVED, 50, 36));
	post(mouseEvent(EMIE_LMOUSE_LEFT_UP, 300, 300));
	EXPECT_EQ(m->getParent(), nullptr);
	EXPECT_EQ(choices(), 0u);
	m->drop();
}

TEST_F(MenuTest, MenuBarLaysItemsSideBySideAndChoosesOnThePress)
{
	gui::IGUIContextMenu* bar = env->addMenu(panel);
	bar->addItem(caption(30).c_str(), -1, true, true);
	bar->addItem(caption(42).c_str(), -1, true, true);
	bar->addItem(L"plain", 5);
	// The bar ignores the width of its items and takes its parent's, 480.
	EXPECT_EQ(bar->getAbsolutePosition(), rect<s32>(0, 0, 480, 17));
	gui::IGUIContextMenu* file = bar->getSubMenu(0);
	gui::IGUIContextMenu* edit = bar->getSubMenu(1);
	file->addItem(L"open", 10);
	file->addItem(L"gone", 11, false);
	edit->addItem(L"copy", 20, true, false, true);

	// Press on the first item opens its drop-down below it.
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 10, 8));
	EXPECT_TRUE(file->isVisible());
	EXPECT_EQ(file->getAbsolutePosition().UpperLeftCorner, core::position2di(0, 17));
	// Moving along the bar switches drop-downs (second item spans 50..112).
	post(mouseEvent(EMIE_MOUSE_MOVED, 60, 8));
	// A bar item is its caption plus 20 wide: 30 makes 0 to 50, and 42 makes 50 to 112.
	EXPECT_FALSE(file->isVisible());
	EXPECT_TRUE(edit->isVisible());
	EXPECT_EQ(edit->getAbsolutePosition().UpperLeftCorner, core::position2di(50, 17));
	// Pressing the bar again closes it.
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 60, 8));
	EXPECT_FALSE(edit->isVisible());

	// A press on a disabled entry keeps the drop-down; an enabled one chooses it.
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 10, 8));
	// The drop-down starts at y 17 with 3 of border, so 14 further down is in its second row, the
	// disabled "gone", and 2 further down is in "open".
	post(mouseEvent(EMIE_MOUSE_MOVED, 30, 17 + 3 + 14));
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 30, 17 + 3 + 14));
	EXPECT_TRUE(file->isVisible());
	EXPECT_EQ(choices(), 0u);
	post(mouseEvent(EMIE_MOUSE_MOVED, 30, 17 + 3 + 2));
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 30, 17 + 3 + 2));
	ASSERT_EQ(choices(), 1u);
	EXPECT_EQ(chooser(), file);
	// A choice closes the drop-down and also takes the focus from the bar.
	EXPECT_FALSE(file->isVisible());
	EXPECT_FALSE(env->hasFocus(bar));

	// A plain bar item is highlighted but never chosen.
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 130, 8));
	EXPECT_EQ(bar->getSelectedItem(), 2);
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 300, 200));
	EXPECT_EQ(choices(), 1u);
	// The press outside ends the highlighting but does not remove the bar as it would a context
	// menu.
	EXPECT_EQ(bar->getParent(), panel);

	// The bar follows its parent's width.
	panel->setRelativePosition(rect<s32>(0, 0, 300, 320));
	EXPECT_EQ(bar->getAbsolutePosition().getWidth(), 300);
}

TEST_F(MenuTest, AttributesRoundTripWithoutCheckMarksAndHugeCountsStayBounded)
{
	gui::IGUIContextMenu* m = env->addContextMenu(rect<s32>(0, 0, 10, 10), panel);
	m->addItem(L"one", 7, false, false, true);
	m->addSeparator();
	io::IAttributes* a = device->getFileSystem()->createEmptyAttributes();
	m->serializeAttributes(a);
	gui::IGUIContextMenu* copy = env->addContextMenu(rect<s32>(0, 0, 10, 10), panel);
	copy->deserializeAttributes(a);
	ASSERT_EQ(copy->getItemCount(), 2u);
	EXPECT_STREQ(copy->getItemText(0), L"one");
	EXPECT_EQ(copy->getItemCommandId(0), 7);
	// The disabled state is restored, while the check mark set on the same item is not.
	EXPECT_FALSE(copy->isItemEnabled(0));
	EXPECT_FALSE(copy->isItemChecked(0));
	EXPECT_EQ(copy->getItemCommandId(1), -1);

	a->setAttribute("ItemCount", 0x7fffffff);
	copy->deserializeAttributes(a);
	// A stored count far beyond the entries present must not create items without data behind
	// them.
	EXPECT_LE(copy->getItemCount(), a->getAttributeCount());
	a->drop();
}

TEST_F(MenuTest, WorkWithoutASkin)
{
	// Taken away before the menus are made, so layout, drawing and events all run without a skin
	// or its font.
	env->setSkin(nullptr);
	gui::IGUIContextMenu* bar = env->addMenu(panel);
	bar->addItem(L"File", -1, true, true);
	bar->getSubMenu(0)->addItem(L"open", 1);
	gui::IGUIContextMenu* m = env->addContextMenu(rect<s32>(20, 30, 40, 40), panel);
	m->addItem(L"x", 1);
	env->drawAll();
	post(mouseEvent(EMIE_MOUSE_MOVED, 25, 35));
	post(mouseEvent(EMIE_LMOUSE_LEFT_UP, 25, 35));
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 5, 5));
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 300, 300));
	env->drawAll();
	// Reaching this line is the result; nothing about the layout is checked without a skin.
	SUCCEED();
}

TEST_F(MenuTest, ADropDownNearTheBarsEndMovesLeftToStayInside)
{
	gui::IGUIContextMenu* bar = env->addMenu(panel);
	bar->addItem(caption(396).c_str(), -1, true, true); // spans 0..416
	bar->addItem(caption(30).c_str(), -1, true, true);  // spans 416..466
	gui::IGUIContextMenu* first = bar->getSubMenu(0);
	gui::IGUIContextMenu* last = bar->getSubMenu(1);
	first->addItem(L"open", 10);
	// The caption of 120 plus 40 makes a drop-down 160 wide. Placed under its item at 416 it would
	// end at 576, so it moves left to 320 to end at 480.
	last->addItem(caption(120).c_str(), 20);
	bar->addItem(L"x", 30); // lays the bar out again with the drop-downs filled
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 10, 8));
	EXPECT_EQ(first->getAbsolutePosition().UpperLeftCorner, core::position2di(0, 17));
	// A second press on the open item closes it, so the next press starts from a closed bar.
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 10, 8));
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 440, 8));
	ASSERT_TRUE(last->isVisible());
	const rect<s32> r = last->getAbsolutePosition();
	EXPECT_GE(r.getWidth(), 120);
	EXPECT_EQ(r.LowerRightCorner.X, 480) << "moved left just enough to end at the bar's end";
	EXPECT_EQ(r.UpperLeftCorner.Y, 17);
}
