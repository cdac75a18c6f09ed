// The window: caption buttons at its right edge, closing that the parent may
// refuse, coming to the front, dragging inside the parent, tab order.
#include "WidgetFixture.h"

using namespace zov;
using core::rect;
using test::mouseEvent;

namespace
{
// Makes windows as children of the fixture's panel and hands them mouse events directly; the tests
// then read positions, the event log and the panel's child order.
class WindowTest : public test::WidgetTest
{
protected:
	// The log is emptied after the window is made, so log.reports() covers what a test does next
	// and not events from the creation.
	gui::IGUIWindow* window(const rect<s32>& r = rect<s32>(10, 10, 210, 110))
	{
		gui::IGUIWindow* w = env->addWindow(r, false, L"Title", panel, 3);
		log.Events.clear();
		return w;
	}
	// Drops the result of OnEvent; a test that needs to know whether the event was handled calls
	// OnEvent itself.
	static void press(gui::IGUIElement* e, EMOUSE_INPUT_EVENT kind, s32 x, s32 y)
	{
		e->OnEvent(mouseEvent(kind, x, y));
	}
};
} // namespace

TEST_F(WindowTest, CaptionButtonsKeepTheirDistanceToTheRightEdge)
{
	gui::IGUIWindow* w = window();
	ASSERT_EQ(env->getSkin()->getSize(gui::EGDS_WINDOW_BUTTON_WIDTH), 15);
	// The window is 200 wide, so a button 15 wide that ends 4 before the right edge spans 181 to
	// 196. The other two follow with gaps of 2, at 164 and 147, and are laid out even though they
	// are hidden.
	EXPECT_EQ(w->getCloseButton()->getRelativePosition(), rect<s32>(181, 3, 196, 18));
	EXPECT_EQ(w->getMaximizeButton()->getRelativePosition(), rect<s32>(164, 3, 179, 18));
	EXPECT_EQ(w->getMinimizeButton()->getRelativePosition(), rect<s32>(147, 3, 162, 18));
	EXPECT_TRUE(w->getCloseButton()->isVisible());
	EXPECT_FALSE(w->getMaximizeButton()->isVisible());
	EXPECT_FALSE(w->getMinimizeButton()->isVisible());
	for (gui::IGUIElement* b : {static_cast<gui::IGUIElement*>(w->getCloseButton()),
	                            static_cast<gui::IGUIElement*>(w->getMinimizeButton())})
	{
		EXPECT_TRUE(b->isSubElement());
		EXPECT_FALSE(b->isTabStop());
	}
	EXPECT_STREQ(w->getCloseButton()->getToolTipText().c_str(), L"Close");

	w->setRelativePosition(rect<s32>(10, 10, 260, 150));
	// The width is now 250, and 250 - 4 - 15 = 231.
	EXPECT_EQ(w->getCloseButton()->getRelativePosition(), rect<s32>(231, 3, 246, 18));
	EXPECT_TRUE(w->isTabGroup());
	EXPECT_TRUE(w->isTabStop());
}

TEST_F(WindowTest, TheParentDecidesWhetherAClosedWindowGoes)
{
	for (bool keep : {true, false})
	{
		gui::IGUIWindow* w = window();
		// This extra reference keeps w valid after closing has taken it out of the panel, so its
		// parent can still be read; drop() gives it back.
		w->grab();
		log.Consume.clear();
		if (keep)
			log.Consume.push_back(gui::GUIEV_ELEMENT_CLOSED);
		// The window starts at 10, 10, so on screen the button covers 191, 13 to 206, 28 and the
		// click lands inside it.
		click(w->getCloseButton(), 195, 20);
		EXPECT_EQ(log.reports(), std::vector<s32>{gui::GUIEV_ELEMENT_CLOSED}) << keep;
		EXPECT_EQ(log.Events.back().Caller, w);
		EXPECT_EQ(w->getParent(), keep ? panel : nullptr) << keep;
		w->remove();
		w->drop();
	}
}

TEST_F(WindowTest, ADisabledWindowPassesTheCloseClickOn)
{
	gui::IGUIWindow* w = window();
	w->setEnabled(false);
	w->getCloseButton()->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 195, 20));
	w->getCloseButton()->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, 195, 20));
	// The button's own report reaches the log instead of GUIEV_ELEMENT_CLOSED, and the window
	// keeps its parent.
	EXPECT_EQ(log.reports(), std::vector<s32>{gui::GUIEV_BUTTON_CLICKED});
	EXPECT_EQ(w->getParent(), panel);
}

TEST_F(WindowTest, FocusingAChildBringsTheWindowToTheFront)
{
	gui::IGUIWindow* first = window();
	gui::IGUIButton* inner = env->addButton(rect<s32>(10, 30, 60, 50), first, 9);
	gui::IGUIWindow* second = window(rect<s32>(50, 50, 250, 150));
	// The last child is the one in front, and a new window starts there.
	EXPECT_EQ(*panel->getChildren().getLast(), second);
	EXPECT_GT(second->getTabOrder(), first->getTabOrder());
	env->setFocus(inner);
	EXPECT_EQ(*panel->getChildren().getLast(), first);
	// A press anywhere on a window also brings it up.
	press(second, EMIE_LMOUSE_PRESSED_DOWN, 100, 100);
	EXPECT_EQ(*panel->getChildren().getLast(), second);
}

TEST_F(WindowTest, ADragFollowsThePointerOnlyInsideTheParent)
{
	gui::IGUIWindow* w = window();
	// The window moves by the distance from the last accepted point. From 50, 50 to 60, 70 is 10,
	// 20, which takes the corner from 10, 10 to 20, 30. Moves outside leave that point at 60, 70,
	// so the return to 100, 100 adds 40, 30 and gives 60, 60.
	press(w, EMIE_LMOUSE_PRESSED_DOWN, 50, 50);
	const struct
	{
		s32 x, y;
		rect<s32> expected;
	} steps[] = {
	    {60, 70, rect<s32>(20, 30, 220, 130)},
	    {480, 100, rect<s32>(20, 30, 220, 130)}, // on the parent's edge: outside
	    {600, 100, rect<s32>(20, 30, 220, 130)},
	    {100, 100, rect<s32>(60, 60, 260, 160)}, // back inside: the whole distance
	    {100, 0, rect<s32>(60, 60, 260, 160)},
	};
	for (const auto& s : steps)
	{
		// While the drag lasts a move counts as handled even when the window stays where it is.
		EXPECT_TRUE(w->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, s.x, s.y)));
		EXPECT_EQ(w->getAbsolutePosition(), s.expected) << s.x << "," << s.y;
	}
	press(w, EMIE_LMOUSE_LEFT_UP, 100, 100);
	EXPECT_FALSE(w->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 150, 150)));
	EXPECT_EQ(w->getAbsolutePosition(), rect<s32>(60, 60, 260, 160));

	// Losing the focus ends a drag as well.
	press(w, EMIE_LMOUSE_PRESSED_DOWN, 100, 100);
	SEvent lost{};
	lost.EventType = EET_GUI_EVENT;
	lost.GUIEvent.Caller = w;
	lost.GUIEvent.EventType = gui::GUIEV_ELEMENT_FOCUS_LOST;
	w->OnEvent(lost);
	w->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 150, 150));
	EXPECT_EQ(w->getAbsolutePosition(), rect<s32>(60, 60, 260, 160));
}

TEST_F(WindowTest, TheCaptionIsDrawnInTheWindowFontBesideTheButtons)
{
	env->getSkin()->setFont(font, gui::EGDF_WINDOW);
	gui::IGUIWindow* w = window();
	font->Drawn.clear();
	w->draw();
	ASSERT_FALSE(font->Drawn.empty());
	EXPECT_EQ(font->Drawn[0].Str, L"Title");
	const s32 right = w->getAbsolutePosition().LowerRightCorner.X;
	// The window ends at 210 and its close button starts at 191, so a caption that ends by 190
	// stays clear of the button.
	EXPECT_LE(font->Drawn[0].Rect.LowerRightCorner.X, right - 20);

	w->setText(nullptr);
	font->Drawn.clear();
	w->draw();
	for (const auto& t : font->Drawn)
		EXPECT_NE(t.Str, L"Title");
}
