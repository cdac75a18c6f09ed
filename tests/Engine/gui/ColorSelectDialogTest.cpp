// The colour-select dialog: placement of its rows, a scroll bar writing its
// edit box, the shared ring texture, OK and Cancel, dragging.
#include "WidgetFixture.h"

#include <string>

using namespace zov;
using core::rect;
using test::mouseEvent;

namespace
{
// Opens the dialog on a parent that fills a 1024 by 768 screen, and offers helpers to find its
// labels and press its buttons.
class ColorSelectDialogTest : public test::WidgetTest
{
protected:
	void SetUp() override
	{
		WidgetTest::SetUp();
		// A screen as large as the parent, so that clicks reach every part of the dialog.
		env->getRootGUIElement()->setRelativePosition(rect<s32>(0, 0, 1024, 768));
		big = new Panel(env, env->getRootGUIElement(), rect<s32>(0, 0, 1024, 768), log);
		// The root element holds its own reference, so big stays valid for the tests.
		big->drop();
	}
	gui::CGUIColorSelectDialog* dialog()
	{
		auto* d =
		    static_cast<gui::CGUIColorSelectDialog*>(env->addColorSelectDialog(L"Colour", false, big, 2));
		// Whatever was logged while the dialog opened is discarded, so the tests see only what
		// they cause themselves.
		log.Events.clear();
		return d;
	}
	// The dialog's label child over exactly this rectangle, or null.
	static gui::IGUIElement* labelAt(gui::IGUIElement* d, const rect<s32>& r)
	{
		// Labels are looked up by type and exact position relative to the dialog, so a label that
		// is off by one pixel counts as absent.
		for (gui::IGUIElement* e : d->getChildren())
			if (e->getType() == gui::EGUIT_STATIC_TEXT && e->getRelativePosition() == r)
				return e;
		return nullptr;
	}
	static void press(gui::IGUIButton* b)
	{
		// Mouse events use screen coordinates, hence the absolute position.
		const core::position2d<s32> c = b->getAbsolutePosition().getCenter();
		click(b, c.X, c.Y);
	}

	Panel* big = nullptr;
};
} // namespace

TEST_F(ColorSelectDialogTest, IsCentredWithItsRowsInPlace)
{
	gui::CGUIColorSelectDialog* d = dialog();
	// The dialog is 350 by 300, so its corner is at (1024 - 350) / 2 = 337 and (768 - 300) / 2 =
	// 234.
	EXPECT_EQ(d->getAbsolutePosition(), rect<s32>(337, 234, 687, 534));
	EXPECT_EQ(d->getCloseButton()->getRelativePosition(), rect<s32>(331, 3, 346, 18));
	EXPECT_EQ(d->getOKButton()->getRelativePosition(), rect<s32>(270, 30, 340, 50));
	EXPECT_EQ(d->getCancelButton()->getRelativePosition(), rect<s32>(270, 55, 340, 75));
	// OK lies on top of everything else.
	EXPECT_EQ(*d->getChildren().getLast(), d->getOKButton());
	ASSERT_EQ(d->getRowCount(), 7u);

	const u32 hue = 4;
	EXPECT_EQ(d->getEditBox(hue)->getRelativePosition(), rect<s32>(195, 205, 230, 225));
	EXPECT_EQ(d->getScrollBar(hue)->getRelativePosition(), rect<s32>(250, 209, 310, 221));
	// The limit depends on the row: 360 degrees for hue, 255 for row 0 and 100 for saturation.
	EXPECT_EQ(d->getScrollBar(hue)->getMax(), 360);
	EXPECT_EQ(d->getScrollBar(0)->getMax(), 255);
	EXPECT_EQ(d->getScrollBar(5)->getMax(), 100);
	gui::IGUIElement* before = labelAt(d, rect<s32>(180, 205, 195, 225));
	// The label behind the edit box starts 2 pixels past its right edge, at 230 + 2 = 232.
	gui::IGUIElement* after = labelAt(d, rect<s32>(232, 205, 247, 225));
	ASSERT_NE(before, nullptr);
	ASSERT_NE(after, nullptr);
	EXPECT_STREQ(before->getText(), L"H:");
	EXPECT_STREQ(after->getText(), L"\u00B0");
	EXPECT_EQ(labelAt(d, rect<s32>(72, 165, 87, 185)), nullptr); // alpha has no label after its bar
	for (gui::IGUIElement* e : d->getChildren())
		EXPECT_TRUE(e->isSubElement());
}

TEST_F(ColorSelectDialogTest, AScrollBarWritesItsValueIntoItsRowOnly)
{
	gui::CGUIColorSelectDialog* d = dialog();
	const u32 saturation = 5;
	gui::IGUIScrollBar* bar = d->getScrollBar(saturation);
	bar->setPos(40);
	SEvent e{};
	e.EventType = EET_GUI_EVENT;
	// The event carries no row number, so the caller is what tells the dialog which edit box to
	// write.
	e.GUIEvent.Caller = bar;
	e.GUIEvent.EventType = gui::GUIEV_SCROLL_BAR_CHANGED;
	EXPECT_TRUE(d->OnEvent(e));
	// The other boxes keep their 0: moving one bar doesn't recalculate the remaining rows.
	for (u32 row = 0; row < d->getRowCount(); ++row)
		EXPECT_STREQ(d->getEditBox(row)->getText(), row == saturation ? L"40" : L"0") << row;
	// The dialog handles the change itself and passes nothing on to its parent.
	EXPECT_TRUE(log.reports().empty());
}

TEST_F(ColorSelectDialogTest, OkAcceptsCancelAndCloseCancelAndTheDialogGoes)
{
	const struct
	{
		int button;
		// Results are reported with the file dialog's events: selected stands for OK, cancelled
		// for both other buttons.
		s32 kind;
	} cases[] = {{0, gui::GUIEV_FILE_SELECTED},
	             {1, gui::GUIEV_FILE_DIALOG_CANCELLED},
	             {2, gui::GUIEV_FILE_DIALOG_CANCELLED}};
	for (const auto& c : cases)
	{
		// A new dialog is needed per case, as pressing any of the three buttons closes it.
		gui::CGUIColorSelectDialog* d = dialog();
		gui::IGUIButton* b[] = {d->getOKButton(), d->getCancelButton(), d->getCloseButton()};
		press(b[c.button]);
		EXPECT_EQ(log.reports(), std::vector<s32>{c.kind}) << c.button;
		// The dialog has already left its parent, so d is only compared as a pointer and must not
		// be dereferenced.
		EXPECT_EQ(log.Events.back().Caller, d);
		EXPECT_TRUE(big->getChildren().empty());
	}
}

TEST_F(ColorSelectDialogTest, APressDragsAndTheReleaseGivesUpTheFocus)
{
	gui::CGUIColorSelectDialog* d = dialog();
	d->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 400, 240));
	EXPECT_TRUE(env->hasFocus(d));
	// Moves the dialog by the distance from the press, 10 right and 10 down, so 337, 234 becomes
	// 347, 244.
	d->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 410, 250));
	d->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 1024, 250)); // on the parent's edge: stays
	// Had the second move counted, the dialog would have gone another 614 pixels to the right.
	EXPECT_EQ(d->getAbsolutePosition(), rect<s32>(347, 244, 697, 544));
	d->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, 410, 250));
	EXPECT_EQ(env->getFocus(), nullptr);
	// The release ended the drag, so a further move is not consumed.
	EXPECT_FALSE(d->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 420, 260)));
}
