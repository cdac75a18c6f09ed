// Tab controls, their pages and tool bars: page switching and its report,
// header hits, scroll buttons, page numbering, files and a missing skin.
#include "FakeTexture.h"
#include "MemoryFiles.h"
#include "WidgetFixture.h"

using namespace zov;
using core::rect;
using test::mouseEvent;

namespace
{
// Drives a tab control or tool bar placed in the logging panel and checks the page state, the
// geometry and the reports that reach the log. The helper `tabs()` builds a control, fills it and
// then empties the log, so `tabChanges()` counts only what a test causes afterwards.
// `visibility()` turns the pages into flags that can be compared in one step. Mouse events go
// straight to the control's `OnEvent`, so their coordinates are absolute, and the panel's origin
// at (0, 0) makes them equal to the control's own.
class TabControlTest : public test::WidgetTest
{
protected:
	// Headers are 6 × caption length + 20 wide, from x 2 of the control.
	gui::CGUITabControl* tabs(std::initializer_list<const wchar_t*> captions, s32 width = 300)
	{
		auto* t = static_cast<gui::CGUITabControl*>(env->addTabControl(rect<s32>(0, 0, width, 200), panel));
		for (const wchar_t* c : captions)
			t->addTab(c);
		log.Events.clear();
		return t;
	}
	size_t tabChanges() const { return log.count(gui::GUIEV_TAB_CHANGED); }
	std::vector<bool> visibility(gui::CGUITabControl* t) const
	{
		std::vector<bool> v;
		// A number without a page gives a null tab and counts as hidden, so the flags stay aligned
		// with the page numbers.
		for (s32 i = 0; i < t->getTabCount(); ++i)
			v.push_back(t->getTab(i) && t->getTab(i)->isVisible());
		return v;
	}
};
} // namespace

TEST_F(TabControlTest, TheFirstPageShowsAndAnotherPageReportsOnce)
{
	gui::CGUITabControl* t = tabs({L"one", L"two", L"three"});
	EXPECT_EQ(t->getActiveTab(), 0);
	EXPECT_EQ(visibility(t), (std::vector<bool>{true, false, false}));
	EXPECT_EQ(tabChanges(), 0u);
	// Choosing the page that is already active succeeds but reports nothing; numbers outside 0..2
	// are refused.
	EXPECT_TRUE(t->setActiveTab(0));
	EXPECT_EQ(tabChanges(), 0u);
	EXPECT_FALSE(t->setActiveTab(3));
	EXPECT_FALSE(t->setActiveTab(-1));
	EXPECT_EQ(t->getTab(-1), nullptr);

	// Headers: one 2..40, two 40..78, three 78..116; a shared edge picks the left.
	const struct
	{
		s32 x, y;
		bool consumed;
		s32 active;
	} releases[] = {
	    {50, 10, true, 1}, {40, 10, true, 0}, {100, 34, true, 2}, {200, 10, false, 2}, {50, 100, false, 2}};
	// The rows run in order on one control, so each starts from the page the last one left: two,
	// one, three, then two misses that keep three.
	for (const auto& r : releases)
	{
		// The press is consumed even at (50, 100), away from the headers; the release decides
		// whether a page is picked.
		EXPECT_TRUE(t->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, r.x, r.y)));
		EXPECT_EQ(t->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, r.x, r.y)), r.consumed) << r.x;
		EXPECT_EQ(t->getActiveTab(), r.active) << r.x;
	}
	EXPECT_EQ(tabChanges(), 3u);
	EXPECT_EQ(visibility(t), (std::vector<bool>{false, false, true}));
}

TEST_F(TabControlTest, OverflowingHeadersShowScrollButtons)
{
	gui::CGUITabControl* t = tabs({L"aaaaaaaaaa", L"bbbbbbbbbb", L"cccccccccc"}, 200);
	// 2 + 3 × 80 > 200.
	EXPECT_TRUE(t->areScrollButtonsShown());
	// 37.5 is cut to a whole 37.
	EXPECT_EQ(t->getButtonAreaWidth(), 37); // 15 × 2.5
	SEvent clicked{};
	clicked.EventType = EET_GUI_EVENT;
	clicked.GUIEvent.EventType = gui::GUIEV_BUTTON_CLICKED;
	// The caller tells the control which of its two buttons was clicked.
	clicked.GUIEvent.Caller = t->getScrollRightButton();
	EXPECT_TRUE(t->OnEvent(clicked));
	EXPECT_EQ(t->getFirstShownTab(), 1);
	EXPECT_TRUE(t->OnEvent(clicked));
	// From the second page on, 2 + 2 × 80 = 162 pixels are needed and 200 - 37 = 163 remain.
	EXPECT_EQ(t->getFirstShownTab(), 1); // the rest fits beside the buttons
	clicked.GUIEvent.Caller = t->getScrollLeftButton();
	t->OnEvent(clicked);
	// The second click finds the first page already in front and stays at 0.
	t->OnEvent(clicked);
	EXPECT_EQ(t->getFirstShownTab(), 0);

	// At 400 the 242 pixels of headers fit, and the resize alone, with no drawing, hides the
	// buttons.
	t->setRelativePosition(rect<s32>(0, 0, 400, 200));
	EXPECT_FALSE(t->areScrollButtonsShown());
	EXPECT_FALSE(t->getScrollLeftButton()->isVisible());
	t->setTabHeight(20);
	EXPECT_EQ(t->getButtonAreaWidth(), 40);
}

TEST_F(TabControlTest, RemovingAndInsertingPagesRenumbersThem)
{
	gui::CGUITabControl* t = tabs({L"a", L"b"});
	// The page left over takes number 0 and becomes the active one.
	t->removeChild(t->getTab(0));
	ASSERT_EQ(t->getTabCount(), 1);
	EXPECT_EQ(t->getTab(0)->getNumber(), 0);
	EXPECT_STREQ(t->getTab(0)->getText(), L"b");
	EXPECT_EQ(t->getActiveTab(), 0);

	const struct
	{
		s32 number;
		std::vector<const wchar_t*> order;
	} cases[] = {
	    {0, {L"new", L"b"}},  // the number is taken: the former owner moves to the end
	    {-1, {L"b", L"new"}}, // unplaced pages append
	    {-7, {L"b", L"new"}}, // so do numbers that name no place
	    {3, {L"b", nullptr, nullptr, L"new"}},
	};
	for (const auto& c : cases)
	{
		gui::CGUITabControl* fresh = tabs({L"b"});
		// The page is built with its number beforehand, so `addTab` has to reconcile that number
		// with the page "b" already at 0.
		auto* page = new gui::CGUITab(c.number, env, fresh, rect<s32>(0, 0, 10, 10), -1);
		page->setText(L"new");
		fresh->addTab(page);
		// Gives up the creation reference; the page lives on through the control and is read
		// below.
		page->drop();
		ASSERT_EQ(fresh->getTabCount(), static_cast<s32>(c.order.size())) << c.number;
		for (size_t i = 0; i < c.order.size(); ++i)
		{
			gui::IGUITab* tab = fresh->getTab(static_cast<s32>(i));
			if (!c.order[i])
				EXPECT_EQ(tab, nullptr);
			else
			{
				ASSERT_NE(tab, nullptr);
				EXPECT_STREQ(tab->getText(), c.order[i]);
				EXPECT_EQ(tab->getNumber(), static_cast<s32>(i));
			}
		}
		// Number 3 leaves empty places at 1 and 2, and drawing has to get past them.
		env->drawAll();
		fresh->remove();
	}
}

TEST_F(TabControlTest, TheSavedVisiblePageIsActiveAgainAfterLoading)
{
	gui::CGUITabControl* t = tabs({L"one", L"two", L"three"});
	t->setActiveTab(2);
	test::MemoryWriteFile* out = new test::MemoryWriteFile();
	ASSERT_TRUE(env->saveGUI(out, t));
	// Removed before loading, so the tab control found in the panel below can only be the loaded
	// one.
	t->remove();
	test::MemoryReadFile* in = new test::MemoryReadFile("tabs.xml", out->text());
	ASSERT_TRUE(env->loadGUI(in, panel));
	in->drop();
	out->drop();
	gui::CGUITabControl* loaded = nullptr;
	for (gui::IGUIElement* e : panel->getChildren())
		if (e->getType() == gui::EGUIT_TAB_CONTROL)
			loaded = static_cast<gui::CGUITabControl*>(e);
	ASSERT_NE(loaded, nullptr);
	ASSERT_EQ(loaded->getTabCount(), 3);
	EXPECT_EQ(loaded->getActiveTab(), 2);
	EXPECT_STREQ(loaded->getTab(1)->getText(), L"two");
}

TEST_F(TabControlTest, ToolBarsStackBelowFullWidthBarsAndLineUpButtons)
{
	gui::IGUIElement* menu = env->addMenu(panel);
	env->getSkin()->setFont(font, gui::EGDF_MENU);
	// The menu settles its height while drawing; the tool bars added next are placed below that
	// height.
	menu->draw();
	ASSERT_EQ(menu->getAbsolutePosition().LowerRightCorner.Y, 17);
	const s32 h = env->getSkin()->getSize(gui::EGDS_MENU_HEIGHT);
	gui::IGUIToolBar* first = env->addToolBar(panel);
	gui::IGUIToolBar* second = env->addToolBar(panel);
	EXPECT_EQ(first->getAbsolutePosition(), rect<s32>(0, 17, 480, 17 + h));
	EXPECT_EQ(second->getAbsolutePosition(), rect<s32>(0, 17 + h, 480, 17 + 2 * h));

	auto* image = new test::FakeTexture("icon");
	image->Size = core::dimension2d<s32>(16, 16);
	gui::IGUIButton* a = first->addButton(1, nullptr, nullptr, image);
	gui::IGUIButton* b = first->addButton(2, nullptr, nullptr, image);
	gui::IGUIButton* text = first->addButton(3, L"Save");
	// An image button is 16 + 8 wide and 16 + 6 high, with 3 pixels between buttons: 8 + 24 + 3 =
	// 35. The text button measures its caption the same way, 4 × 6 + 8 by 12 + 6.
	EXPECT_EQ(a->getRelativePosition(), rect<s32>(8, 2, 32, 24));
	EXPECT_EQ(b->getRelativePosition(), rect<s32>(35, 2, 59, 24));
	EXPECT_EQ(text->getRelativePosition(), rect<s32>(62, 2, 62 + 24 + 8, 20));

	image->drop();
	EXPECT_TRUE(first->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 300, 20)));
	EXPECT_FALSE(first->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 300, 200)));
	// The bar follows its parent's width without being touched itself.
	panel->setRelativePosition(rect<s32>(0, 0, 250, 320));
	EXPECT_EQ(first->getAbsolutePosition().getWidth(), 250);
}

TEST_F(TabControlTest, WorkWithoutASkin)
{
	env->setSkin(nullptr);
	gui::IGUITabControl* t = env->addTabControl(rect<s32>(0, 0, 200, 100), panel);
	// Without a skin no page is handed back, so callers have to check the result before using it.
	EXPECT_EQ(t->addTab(L"x"), nullptr);
	EXPECT_EQ(t->getTabHeight(), 32);
	gui::IGUIToolBar* bar = env->addToolBar(panel);
	bar->addButton(1, L"t");
	env->drawAll();
	click(t, 10, 10);
	click(bar, 10, 0);
	SUCCEED();
}
