// Input routing through the device, focus, tab order, tool tips and the root
// following the screen's orientation.
#include "GuiTestHelpers.h"

#include <gtest/gtest.h>

#include <cwchar>

using namespace zov;
using core::rect;
using gui::IGUIElement;

namespace
{
constexpr s32 KeyTab = 9;

class GUIRoutingTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		device = test::createTestDevice(video::EDK_NULL, core::dimension2d<s32>(320, 480), &user);
		ASSERT_NE(device, nullptr);
		env = device->getGUIEnvironment();
	}
	void TearDown() override
	{
		if (device)
			device->drop();
	}

	// An element that reports every GUI event to `panelLog` first.
	using Panel = test::LogPanel;

	Panel* panel(const rect<s32>& r, IGUIElement* parent = nullptr)
	{
		Panel* p = new Panel(env, parent ? parent : env->getRootGUIElement(), r, panelLog);
		p->drop();
		return p;
	}

	bool post(const SEvent& e) { return device->postEventFromUser(e); }

	test::EventLog user;
	test::EventLog panelLog;
	ZovDevice* device = nullptr;
	gui::IGUIEnvironment* env = nullptr;
};
} // namespace

TEST_F(GUIRoutingTest, PressAndReleaseOnAButtonClicksIt)
{
	Panel* parent = panel(rect<s32>(0, 0, 200, 200));
	gui::IGUIButton* button = env->addButton(rect<s32>(10, 10, 60, 40), parent, 5, L"OK");

	EXPECT_TRUE(post(test::mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 20, 20)));
	EXPECT_TRUE(button->isPressed());
	EXPECT_EQ(env->getFocus(), button);
	EXPECT_TRUE(post(test::mouseEvent(EMIE_LMOUSE_LEFT_UP, 21, 21)));
	EXPECT_FALSE(button->isPressed());

	// The button's own hover and focus events travel up to the user receiver too.
	const std::vector<s32> expected = {gui::GUIEV_ELEMENT_HOVERED, gui::GUIEV_ELEMENT_FOCUSED,
	                                   gui::GUIEV_BUTTON_CLICKED};
	EXPECT_EQ(panelLog.kinds(), expected);
	EXPECT_EQ(user.kinds(), expected);
	for (const auto& e : user.Events)
		EXPECT_EQ(e.Caller, button);
	// The user receiver saw the raw mouse events first (the device asks it before the GUI).
	EXPECT_EQ(user.OtherEvents, 2);
}

TEST_F(GUIRoutingTest, DraggingOutBeforeTheReleaseCancelsTheClick)
{
	gui::IGUIButton* button = env->addButton(rect<s32>(10, 10, 60, 40), panel(rect<s32>(0, 0, 200, 200)));
	post(test::mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 20, 20));
	post(test::mouseEvent(EMIE_MOUSE_MOVED, 150, 150));
	post(test::mouseEvent(EMIE_LMOUSE_LEFT_UP, 150, 150));
	EXPECT_FALSE(button->isPressed());
	// Coming back does not press it again.
	post(test::mouseEvent(EMIE_MOUSE_MOVED, 20, 20));
	EXPECT_FALSE(button->isPressed());
	for (const auto& e : user.Events)
		EXPECT_NE(e.Kind, gui::GUIEV_BUTTON_CLICKED);
}

TEST_F(GUIRoutingTest, ReturnOnAFocusedButtonClicksOnRelease)
{
	gui::IGUIButton* button = env->addButton(rect<s32>(10, 10, 60, 40));
	ASSERT_TRUE(env->setFocus(button));
	EXPECT_TRUE(post(test::keyEvent(13, true)));
	EXPECT_TRUE(button->isPressed());
	EXPECT_TRUE(post(test::keyEvent(13, false)));
	EXPECT_FALSE(button->isPressed());
	EXPECT_EQ(user.kinds().back(), gui::GUIEV_BUTTON_CLICKED);
}

TEST_F(GUIRoutingTest, AConsumedFocusLostKeepsTheFocus)
{
	Panel* keeper = panel(rect<s32>(0, 0, 100, 100));
	Panel* other = panel(rect<s32>(150, 150, 250, 250));
	ASSERT_TRUE(env->setFocus(keeper));
	panelLog.Consume = {gui::GUIEV_ELEMENT_FOCUS_LOST};

	EXPECT_FALSE(env->setFocus(other));
	EXPECT_FALSE(env->removeFocus(keeper));
	post(test::mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 300, 300));
	EXPECT_EQ(env->getFocus(), keeper);

	// Removing another element's focus clears it without asking.
	EXPECT_TRUE(env->removeFocus(other));
	EXPECT_EQ(env->getFocus(), nullptr);

	// Consuming the focused event refuses the focus.
	panelLog.Consume = {gui::GUIEV_ELEMENT_FOCUSED};
	EXPECT_FALSE(env->setFocus(other));
	EXPECT_EQ(env->getFocus(), nullptr);
	// Focusing the root removes the focus.
	panelLog.Consume.clear();
	ASSERT_TRUE(env->setFocus(other));
	EXPECT_TRUE(env->setFocus(env->getRootGUIElement()));
	EXPECT_EQ(env->getFocus(), nullptr);
}

TEST_F(GUIRoutingTest, TabWalksTheTabOrder)
{
	// Buttons take tab orders 0, 1, 2 in creation order; the group holds its own cycle.
	gui::IGUIButton* b0 = env->addButton(rect<s32>(0, 0, 10, 10));
	gui::IGUIButton* b1 = env->addButton(rect<s32>(20, 0, 30, 10));
	gui::IGUIButton* b2 = env->addButton(rect<s32>(40, 0, 50, 10));
	EXPECT_EQ(b2->getTabOrder(), 2);
	Panel* group = panel(rect<s32>(0, 100, 100, 200));
	group->setTabStop(true);
	group->setTabGroup(true);
	group->setTabOrder(0);
	gui::IGUIButton* g0 = env->addButton(rect<s32>(0, 0, 10, 10), group);
	gui::IGUIButton* g1 = env->addButton(rect<s32>(20, 0, 30, 10), group);
	EXPECT_EQ(g1->getTabOrder(), 1);

	struct Case
	{
		IGUIElement* from;
		bool shift;
		bool control;
		IGUIElement* to;
	};
	const Case cases[] = {
	    {nullptr, false, false, b0}, {b0, false, false, b1},   {b2, false, false, b0},
	    {b0, true, false, b2},       {g0, false, false, g1},   {g1, false, false, g0},
	    {b1, false, true, group},    {g0, false, true, group},
	};
	for (const Case& c : cases)
	{
		env->removeFocus(env->getFocus());
		if (c.from)
		{
			ASSERT_TRUE(env->setFocus(c.from));
		}
		post(test::keyEvent(KeyTab, true, c.shift, c.control));
		EXPECT_EQ(env->getFocus(), c.to) << "from " << (c.from ? c.from->getTabOrder() : -1) << " shift "
		                                 << c.shift << " control " << c.control;
	}
}

TEST_F(GUIRoutingTest, TabWithoutTabStops)
{
	Panel* p = panel(rect<s32>(0, 0, 50, 50));
	ASSERT_TRUE(env->setFocus(p));
	post(test::keyEvent(KeyTab, true));
	EXPECT_EQ(env->getFocus(), p);
	post(test::keyEvent(KeyTab, true, false, true));
	EXPECT_EQ(env->getFocus(), nullptr);
}

TEST_F(GUIRoutingTest, TheRootNeverPassesMouseOrKeyEventsOn)
{
	// Nothing is focused or hovered but the root: nothing consumes, the receiver only sees them first.
	user.OtherEvents = 0;
	EXPECT_FALSE(post(test::mouseEvent(EMIE_MOUSE_MOVED, 5, 5)));
	EXPECT_FALSE(post(test::keyEvent(65, true)));
	EXPECT_EQ(user.OtherEvents, 2);
	IGUIElement* root = env->getRootGUIElement();
	EXPECT_FALSE(root->OnEvent(test::mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 5, 5)));
	EXPECT_FALSE(root->OnEvent(test::keyEvent(65, true)));
	EXPECT_EQ(user.OtherEvents, 2);

	// A GUI event raised by the root stays inside; others reach the receiver.
	SEvent e{};
	e.EventType = EET_GUI_EVENT;
	e.GUIEvent.Caller = root;
	e.GUIEvent.EventType = gui::GUIEV_ELEMENT_HOVERED;
	root->OnEvent(e);
	EXPECT_TRUE(user.Events.empty());
	e.GUIEvent.Caller = nullptr;
	root->OnEvent(e);
	EXPECT_EQ(user.Events.size(), 1u);
}

TEST(GUIToolTip, AppearsAfterItsDelayInsideTheRootAndGoesWithTheHover)
{
	test::DrawRecorder* driver = new test::DrawRecorder(core::dimension2d<s32>(320, 480));
	gui::CGUIEnvironment* env = new gui::CGUIEnvironment(nullptr, driver, nullptr);
	// The recording driver loads no images: give the skin a font of its own.
	gui::IGUIFont* font = nullptr;
	{
		struct FixedFont : gui::IGUIFont
		{
			void draw(const wchar_t*, const rect<s32>&, video::SColor, bool, bool, const rect<s32>*) override
			{
			}
			void draw(const char*, const rect<s32>&, video::SColor, bool, bool, const rect<s32>*) override {}
			void drawInTexture(const wchar_t*, video::ITexture*, const rect<s32>&, video::SColor, bool,
			                   bool) override
			{
			}
			void drawInTexture(const char*, video::ITexture*, const rect<s32>&, video::SColor, bool,
			                   bool) override
			{
			}
			core::dimension2d<s32> getDimension(const wchar_t* t) const override
			{
				return {static_cast<s32>(std::wcslen(t)) * 6, 10};
			}
			core::dimension2d<s32> getDimension(const char*) const override { return {0, 0}; }
			s32 getCharacterFromPos(const wchar_t*, s32) const override { return -1; }
			void setKerningWidth(s32) override {}
			void setKerningHeight(s32) override {}
			void setBorder(s32, video::SColor) override {}
			s32 getKerningWidth(const wchar_t*, const wchar_t*) const override { return 0; }
			s32 getKerningHeight() const override { return 0; }
			void setTracking(s32) override {}
			s32 getTracking() const override { return 0; }
		};
		font = new FixedFont();
	}
	env->getSkin()->setFont(font);
	font->drop();

	// A button at the right edge: its tip would stick out and is moved inside.
	gui::IGUIButton* right =
	    env->addButton(rect<s32>(250, 100, 320, 130), nullptr, 1, L"R", L"a long tip text");
	gui::IGUIButton* left = env->addButton(rect<s32>(0, 100, 60, 130), nullptr, 2, L"L", L"tip");

	os::Timer::setTime(60000);
	env->postEventFromUser(test::mouseEvent(EMIE_MOUSE_MOVED, 5, 5));
	env->setToolTipLastTime(60000);
	os::Timer::setTime(100200);
	env->postEventFromUser(test::mouseEvent(EMIE_MOUSE_MOVED, 315, 110));
	EXPECT_EQ(env->getHovered(), right);
	EXPECT_EQ(env->getToolTipLastTime(), 60500u);
	EXPECT_EQ(env->getToolTip(), nullptr);

	env->drawAll();
	gui::IGUIStaticText* tip = env->getToolTip();
	ASSERT_NE(tip, nullptr);
	EXPECT_STREQ(tip->getText(), L"a long tip text");
	// 15 characters of 6 pixels plus 2 x 2 of margin above the pointer, moved left to the root's edge,
	// then fitted to the height of the wrapped text.
	const rect<s32>& r = tip->getAbsolutePosition();
	EXPECT_EQ(r.UpperLeftCorner, core::position2di(226, 99));
	EXPECT_EQ(r.LowerRightCorner.X, 320);
	EXPECT_EQ(r.getHeight(), tip->getTextHeight());
	EXPECT_EQ(env->getRootGUIElement()->getChildren().size(), 3u);

	// A hover change removes the tip and adds 500 to the last time.
	env->postEventFromUser(test::mouseEvent(EMIE_MOUSE_MOVED, 10, 110));
	EXPECT_EQ(env->getHovered(), left);
	EXPECT_EQ(env->getToolTip(), nullptr);
	EXPECT_EQ(env->getToolTipLastTime(), 61000u);
	EXPECT_EQ(env->getRootGUIElement()->getChildren().size(), 2u);

	// With a recent last time the next tip waits the whole delay.
	env->setToolTipLastTime(50000);
	env->postEventFromUser(test::mouseEvent(EMIE_MOUSE_MOVED, 300, 110));
	EXPECT_EQ(env->getToolTipLastTime(), 100200u);
	env->drawAll();
	EXPECT_EQ(env->getToolTip(), nullptr);
	os::Timer::setTime(101200);
	env->drawAll();
	EXPECT_NE(env->getToolTip(), nullptr);

	env->drop();
	driver->drop();
}

TEST(GUIOrientation, QuarterTurnsSwapTheRootAtTheNextDraw)
{
	struct Case
	{
		video::E_ORTHO_ORIENTATION orientation;
		rect<s32> root;
	};
	const Case cases[] = {{video::EOO_270, {0, 0, 480, 320}},
	                      {video::EOO_90, {0, 0, 480, 320}},
	                      {video::EOO_0, {0, 0, 320, 480}}};
	for (const Case& c : cases)
	{
		test::DrawRecorder* driver = new test::DrawRecorder(core::dimension2d<s32>(320, 480));
		gui::CGUIEnvironment* env = new gui::CGUIEnvironment(nullptr, driver, nullptr);
		gui::IGUIButton* corner = env->addButton(rect<s32>(300, 460, 320, 480));
		corner->setAlignment(gui::EGUIA_LOWERRIGHT, gui::EGUIA_LOWERRIGHT, gui::EGUIA_LOWERRIGHT,
		                     gui::EGUIA_LOWERRIGHT);
		driver->setOrthoOrientation(c.orientation);
		env->drawAll();
		EXPECT_EQ(env->getRootGUIElement()->getAbsolutePosition(), c.root) << c.orientation;
		EXPECT_EQ(corner->getAbsolutePosition().LowerRightCorner,
		          core::position2di(c.root.LowerRightCorner.X, c.root.LowerRightCorner.Y));
		env->drop();
		driver->drop();
	}
}
