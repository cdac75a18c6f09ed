// The scroll bar: thumb geometry and pointer mapping, clamping, what reports a
// change, tray repeat on the real clock, short bars and a missing skin.
#include "WidgetFixture.h"

using namespace zov;
using core::rect;
using test::keyEvent;
using test::mouseEvent;

namespace
{
class ScrollBarTest : public test::WidgetTest
{
protected:
	gui::CGUIScrollBar* bar(bool horizontal, const rect<s32>& r)
	{
		return static_cast<gui::CGUIScrollBar*>(env->addScrollBar(horizontal, r, panel, 7));
	}
	size_t changes() const { return log.count(gui::GUIEV_SCROLL_BAR_CHANGED); }

	static u32 RealNow;
	static u32 realNow() { return RealNow; }
};
u32 ScrollBarTest::RealNow = 0;
} // namespace

TEST_F(ScrollBarTest, ThumbFollowsPositionAndPointerMapsBackToPosition)
{
	gui::CGUIScrollBar* b = bar(true, rect<s32>(0, 0, 200, 20));
	b->setPos(50);
	env->drawAll();
	EXPECT_EQ(b->getThumbRect(), rect<s32>(90, 0, 110, 20));

	// Grab the thumb and drag it: the pointer's offset maps to a position.
	const struct
	{
		s32 x, pos;
	} moves[] = {{100, 50}, {30, 0}, {170, 100}, {10, 0}, {199, 100}, {65, 25}};
	EXPECT_TRUE(b->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 100, 10)));
	for (const auto& m : moves)
	{
		EXPECT_TRUE(b->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, m.x, 10)));
		EXPECT_EQ(b->getPos(), m.pos) << "x " << m.x;
	}
	b->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, 65, 10));
	// Every move that changed the position reported once.
	EXPECT_EQ(changes(), 5u);
	// Released: moves are no longer the bar's.
	EXPECT_FALSE(b->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 100, 10)));

	// A vertical bar maps y the same way.
	gui::CGUIScrollBar* v = bar(false, rect<s32>(300, 50, 320, 250));
	v->setPos(50);
	env->drawAll();
	EXPECT_EQ(v->getThumbRect(), rect<s32>(300, 140, 320, 160));
}

TEST_F(ScrollBarTest, LimitsAndStepsAreClampedWithoutReports)
{
	gui::CGUIScrollBar* b = bar(false, rect<s32>(0, 0, 20, 200));
	const struct
	{
		s32 max, pos, wantMax, wantPos;
	} cases[] = {{100, 150, 100, 100},
	             {100, -1, 100, 0},
	             {-5, 3, 0, 0},
	             {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff}};
	for (const auto& c : cases)
	{
		b->setMax(c.max);
		b->setPos(c.pos);
		EXPECT_EQ(b->getMax(), c.wantMax);
		EXPECT_EQ(b->getPos(), c.wantPos);
	}
	b->setSmallStep(0);
	b->setLargeStep(-3);
	EXPECT_EQ(b->getSmallStep(), 10);
	EXPECT_EQ(b->getLargeStep(), 50);
	EXPECT_EQ(changes(), 0u);

	// A maximum of 0 disables both step buttons and hides the thumb.
	b->setMax(0);
	int enabledButtons = 0;
	for (gui::IGUIElement* c : b->getChildren())
		enabledButtons += c->isEnabled();
	EXPECT_EQ(enabledButtons, 0);
	env->drawAll();
	EXPECT_EQ(b->getThumbRect(), b->getAbsolutePosition());
}

TEST_F(ScrollBarTest, KeysButtonsAndWheelReportChanges)
{
	gui::CGUIScrollBar* b = bar(true, rect<s32>(0, 0, 200, 20));
	b->setMax(100);
	const struct
	{
		s32 key, pos;
	} keys[] = {{34, 50}, {39, 60}, {40, 70}, {35, 100}, {34, 100}, {37, 90}, {38, 80}, {33, 30}, {36, 0}};
	for (const auto& k : keys)
	{
		EXPECT_TRUE(b->OnEvent(keyEvent(k.key, true)));
		EXPECT_EQ(b->getPos(), k.pos) << "key " << k.key;
	}
	// A key that did not move (page down at the end) reports nothing.
	EXPECT_EQ(changes(), 8u);
	EXPECT_FALSE(b->OnEvent(keyEvent(35, false)));
	EXPECT_FALSE(b->OnEvent(keyEvent(65, true)));

	// The step buttons report even when the position cannot move.
	log.Events.clear();
	gui::IGUIElement* decrease = *b->getChildren().begin();
	SEvent clicked{};
	clicked.EventType = EET_GUI_EVENT;
	clicked.GUIEvent.Caller = decrease;
	clicked.GUIEvent.EventType = gui::GUIEV_BUTTON_CLICKED;
	EXPECT_TRUE(b->OnEvent(clicked));
	EXPECT_EQ(b->getPos(), 0);
	EXPECT_EQ(changes(), 1u);

	// The wheel acts only while focused, and reports even a move of nothing.
	EXPECT_FALSE(b->OnEvent(test::WidgetTest::wheel(-2.f)));
	env->setFocus(b);
	EXPECT_TRUE(b->OnEvent(test::WidgetTest::wheel(-2.f)));
	EXPECT_EQ(b->getPos(), 20);
	EXPECT_TRUE(b->OnEvent(test::WidgetTest::wheel(0.5f)));
	EXPECT_EQ(b->getPos(), 20);
	EXPECT_TRUE(b->OnEvent(test::WidgetTest::wheel(1e30f)));
	EXPECT_EQ(b->getPos(), 0);
	EXPECT_EQ(changes(), 4u);
}

TEST_F(ScrollBarTest, HeldTrayStepsTowardThePointerOncePer200RealMilliseconds)
{
	gui::CGUIScrollBar* b = bar(true, rect<s32>(0, 0, 200, 20));
	b->setMax(200);
	b->setLargeStep(30);
	env->drawAll();
	os::Timer::setRealTimeSource(&realNow);
	RealNow = 10000;
	// Pointer at x 170 means position 200 × (170 − 30) / 140 = 200.
	ASSERT_TRUE(b->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 170, 10)));
	const struct
	{
		u32 advance;
		s32 pos;
	} frames[] = {{0, 30}, {100, 30}, {101, 60}, {200, 60}, {1, 90}};
	for (const auto& f : frames)
	{
		RealNow += f.advance;
		env->drawAll();
		EXPECT_EQ(b->getPos(), f.pos) << "at " << RealNow;
	}
	// Outside the bar the steps pause; back inside they resume.
	b->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 170, 60));
	RealNow += 1000;
	env->drawAll();
	EXPECT_EQ(b->getPos(), 90);
	b->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, 80, 10));
	// Position under x 80 is 71; the step stops exactly there.
	RealNow += 1000;
	env->drawAll();
	EXPECT_EQ(b->getPos(), 71);
	b->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, 80, 10));
	RealNow += 1000;
	env->drawAll();
	EXPECT_EQ(b->getPos(), 71);
	os::Timer::setRealTimeSource(nullptr);
}

TEST_F(ScrollBarTest, ShortBarsAndAMissingSkinNeitherDivideByZeroNorCrash)
{
	// Length 60 = 3 × thickness leaves no tray for the thumb: every pointer
	// offset maps to 0, so a held tray walks the position down to 0.
	for (const rect<s32>& r : {rect<s32>(0, 0, 60, 20), rect<s32>(0, 0, 30, 20), rect<s32>(0, 0, 20, 20)})
	{
		gui::CGUIScrollBar* b = bar(true, r);
		b->setPos(50);
		env->drawAll();
		ASSERT_TRUE(b->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 1, 10)));
		env->drawAll();
		b->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, r.getWidth() - 1, 10));
		b->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, r.getWidth() - 1, 10));
		EXPECT_EQ(b->getPos(), 0) << r.getWidth();
		b->remove();
	}

	env->setSkin(nullptr);
	gui::CGUIScrollBar* b = bar(false, rect<s32>(0, 0, 20, 200));
	env->drawAll();
	click(b, 10, 100);
	b->setRelativePosition(rect<s32>(0, 0, 200, 20));
	env->drawAll();
	EXPECT_EQ(b->getPos(), 0);
}

TEST_F(ScrollBarTest, LoadingHorizontalReplacesTheButtonsForTheNewOrientation)
{
	gui::CGUIScrollBar* b = bar(false, rect<s32>(0, 0, 200, 20));
	io::IAttributes* a = device->getFileSystem()->createEmptyAttributes();
	b->serializeAttributes(a);
	a->setAttribute("Horizontal", true);
	a->setAttribute("Max", 40);
	a->setAttribute("Value", 90);
	b->deserializeAttributes(a);
	a->drop();
	EXPECT_TRUE(b->isHorizontal());
	EXPECT_EQ(b->getPos(), 40);
	ASSERT_EQ(b->getChildren().size(), 2u);
	EXPECT_EQ((*b->getChildren().begin())->getRelativePosition(), rect<s32>(0, 0, 20, 20));
	EXPECT_EQ((*b->getChildren().getLast())->getRelativePosition(), rect<s32>(180, 0, 200, 20));
}
