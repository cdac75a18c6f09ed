// The message box and the modal screen it sits on: layout from the message,
// answers by button and key, input blocked below, the blinking outline.
#include "WidgetFixture.h"

#include <string>

using namespace zov;
using core::rect;
using test::keyEvent;
using test::mouseEvent;

namespace
{
// Lines 20 pixels high, so that two lines make a 40-pixel message.
class TallFont : public test::FixedFont
{
public:
	// The width still comes from FixedFont; only the height is replaced.
	core::dimension2d<s32> getDimension(const wchar_t* text) const override
	{
		return core::dimension2d<s32>(FixedFont::getDimension(text).Width, 20);
	}
};

const wchar_t* const TwoLines = L"This message is long enough to wrap onto two lines";

// Answers are read from two logs: a modal box without a parent is checked through the
// environment's user receiver (answers), a box placed on the panel through the panel's log.
class MessageBoxTest : public test::WidgetTest
{
protected:
	// The base fixture has to run first because it provides env. Font and width are set before any
	// box exists, since the expected layouts depend on both.
	void SetUp() override
	{
		WidgetTest::SetUp();
		tall = new TallFont();
		env->getSkin()->setFont(tall);
		env->getSkin()->setSize(gui::EGDS_MESSAGE_BOX_WIDTH, 300);
		env->setUserEventReceiver(&answers);
	}
	void TearDown() override
	{
		// The base fixture is torn down before the test gives up its own reference to the font.
		// The null check covers a SetUp that stopped before the font was created, as TearDown
		// still runs then.
		WidgetTest::TearDown();
		if (tall)
			tall->drop();
	}
	gui::CGUIMessageBox* box(s32 flags, bool modal = true, gui::IGUIElement* parent = nullptr)
	{
		auto* b = static_cast<gui::CGUIMessageBox*>(
		    env->addMessageBox(L"Question", TwoLines, modal, flags, parent));
		// Clearing both logs drops whatever was reported while the box was being built, so a test
		// sees only events it caused.
		answers.Events.clear();
		log.Events.clear();
		return b;
	}
	// The answer kinds among what a log received.
	static std::vector<s32> answerKinds(const test::EventLog& l)
	{
		// Keeps the order of arrival and repeats, so a double answer would show up. The range test
		// relies on the four answer enumerators lying between YES and CANCEL.
		std::vector<s32> k;
		for (const auto& e : l.Events)
			if (e.Kind >= gui::GUIEV_MESSAGEBOX_YES && e.Kind <= gui::GUIEV_MESSAGEBOX_CANCEL)
				k.push_back(e.Kind);
		return k;
	}
	bool post(const SEvent& e) { return device->postEventFromUser(e); }

	TallFont* tall = nullptr;
	test::EventLog answers;
};
} // namespace

TEST_F(MessageBoxTest, SizesItselfToTheMessageAndCentresTheButtons)
{
	const struct
	{
		s32 flags;
		const wchar_t* first;
		const wchar_t* second;
	} cases[] = {{gui::EMBF_OK | gui::EMBF_CANCEL, L"OK", L"Cancel"},
	             {gui::EMBF_YES | gui::EMBF_NO, L"Yes", L"No"}};
	for (const auto& c : cases)
	{
		gui::CGUIMessageBox* b = box(c.flags);
		gui::IGUIElement* screen = b->getParent();
		ASSERT_NE(screen, nullptr);
		EXPECT_EQ(screen->getType(), gui::EGUIT_MODAL_SCREEN);
		EXPECT_EQ(screen->getAbsolutePosition(), rect<s32>(0, 0, 480, 320));
		EXPECT_EQ(screen->getChildren().size(), 1u);

		EXPECT_EQ(b->getType(), gui::EGUIT_MESSAGE_BOX);
		EXPECT_STREQ(b->getText(), L"Question");
		// The text is 300 - 2 × 40 = 220 pixels wide and two lines of 20 high, so it spans y 32 to
		// 72.
		EXPECT_EQ(b->getStaticText()->getRelativePosition(), rect<s32>(40, 32, 260, 72));
		// The height is 72 + 15 + 30 + 15 = 132, and centring 300 x 132 on 480 x 320 gives the
		// corner (90, 94).
		EXPECT_EQ(b->getRelativePosition(), rect<s32>(90, 94, 390, 226));
		// Getters of buttons that were not asked for return null, so only the two present are
		// collected, in left to right order.
		std::vector<gui::IGUIButton*> buttons;
		for (gui::IGUIButton* x :
		     {b->getOkButton(), b->getCancelButton(), b->getYesButton(), b->getNoButton()})
			if (x)
				buttons.push_back(x);
		ASSERT_EQ(buttons.size(), 2u);
		// Each 80-pixel button counts with a 15-pixel gap: (300 - 2 × 95) / 2 = 55 for the first,
		// 55 + 95 = 150 for the second.
		EXPECT_EQ(buttons[0]->getRelativePosition(), rect<s32>(55, 87, 135, 117));
		EXPECT_EQ(buttons[1]->getRelativePosition(), rect<s32>(150, 87, 230, 117));
		EXPECT_STREQ(buttons[0]->getText(), c.first);
		EXPECT_STREQ(buttons[1]->getText(), c.second);
		EXPECT_TRUE(env->hasFocus(buttons[0]));
		// The window's restore and minimize buttons are gone, its close button stays.
		EXPECT_EQ(b->getChildren().size(), 4u);
		EXPECT_EQ(b->getCloseButton()->getParent(), b);
		screen->remove();
	}
}

TEST_F(MessageBoxTest, ReturnAnswersOnceAndTheScreenBlocksEverythingBelowUntilThen)
{
	gui::IGUIButton* below = env->addButton(rect<s32>(10, 10, 60, 40), panel, 7);
	gui::CGUIMessageBox* b = box(gui::EMBF_OK | gui::EMBF_CANCEL);
	// The answer takes box and screen out of the tree, and both are inspected afterwards, so the
	// test holds its own references until the drops below.
	b->grab();
	gui::IGUIElement* screen = b->getParent();
	screen->grab();

	// A click on the button below reaches the screen only; the focus stays in the screen.
	post(mouseEvent(EMIE_MOUSE_MOVED, 20, 20));
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 20, 20));
	post(mouseEvent(EMIE_LMOUSE_LEFT_UP, 20, 20));
	EXPECT_TRUE(log.Events.empty());
	EXPECT_FALSE(env->setFocus(below));
	EXPECT_FALSE(below->isPressed());
	EXPECT_EQ(env->getFocus(), screen);

	// Back to the OK button, then Return down and up.
	env->setFocus(b->getOkButton());
	// The press alone gives no answer; the box waits for the release.
	post(keyEvent(13, true));
	EXPECT_TRUE(answerKinds(answers).empty());
	post(keyEvent(13, false));
	EXPECT_EQ(answerKinds(answers), std::vector<s32>{gui::GUIEV_MESSAGEBOX_OK});
	ASSERT_FALSE(answers.Events.empty());
	EXPECT_EQ(answers.Events.back().Caller, b);
	EXPECT_EQ(b->getParent(), nullptr);
	EXPECT_EQ(screen->getParent(), nullptr);
	b->drop();
	screen->drop();

	// The same click as before now arrives at the button, which shows that only the screen was
	// holding it back.
	post(mouseEvent(EMIE_MOUSE_MOVED, 20, 20));
	post(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 20, 20));
	post(mouseEvent(EMIE_LMOUSE_LEFT_UP, 20, 20));
	EXPECT_EQ(log.reports(), std::vector<s32>{gui::GUIEV_BUTTON_CLICKED});
}

// Keys go straight to the box, so focus plays no part. A release counts only if it matches the
// last press: in Y down, Escape down, Y up, the Escape press displaces Y and nothing is answered.
// A key whose button is absent, such as Y on an OK box, is ignored, while Escape cancels even
// without a Cancel button.
TEST_F(MessageBoxTest, AKeyAnswersOnlyWhenItsPressWasSeen)
{
	const s32 ok = gui::EMBF_OK, yesNo = gui::EMBF_YES | gui::EMBF_NO;
	const struct
	{
		s32 flags;
		std::vector<std::pair<s32, bool>> keys;
		std::vector<s32> answer;
	} cases[] = {
	    {ok, {{13, true}, {13, false}}, {gui::GUIEV_MESSAGEBOX_OK}},
	    {ok, {{13, false}}, {}},
	    {yesNo, {{'Y', true}, {'Y', false}}, {gui::GUIEV_MESSAGEBOX_YES}},
	    {yesNo, {{'N', true}, {'N', false}}, {gui::GUIEV_MESSAGEBOX_NO}},
	    {yesNo, {{'Y', true}, {27, true}, {'Y', false}}, {}},
	    {yesNo, {{27, true}, {27, false}}, {gui::GUIEV_MESSAGEBOX_CANCEL}},
	    {ok, {{'Y', true}, {'Y', false}}, {}},
	};
	int n = 0;
	for (const auto& c : cases)
	{
		gui::CGUIMessageBox* b = box(c.flags, false, panel);
		b->grab();
		for (const auto& [key, down] : c.keys)
			b->OnEvent(keyEvent(key, down));
		EXPECT_EQ(answerKinds(log), c.answer) << "case " << n;
		// The box leaves its parent exactly when it has answered.
		EXPECT_EQ(b->getParent() == nullptr, !c.answer.empty()) << "case " << n;
		// Takes an unanswered box off the panel before the next case adds its own.
		b->remove();
		b->drop();
		++n;
	}
}

// Cancel is reported although the box was built with a Yes button only, and the window's own close
// event must not reach the panel.
TEST_F(MessageBoxTest, TheCloseButtonAnswersCancel)
{
	gui::CGUIMessageBox* b = box(gui::EMBF_YES, false, panel);
	const core::position2d<s32> c = b->getCloseButton()->getAbsolutePosition().getCenter();
	click(b->getCloseButton(), c.X, c.Y);
	EXPECT_EQ(answerKinds(log), std::vector<s32>{gui::GUIEV_MESSAGEBOX_CANCEL});
	for (const auto& e : log.Events)
		EXPECT_NE(e.Kind, gui::GUIEV_ELEMENT_CLOSED);
	EXPECT_TRUE(panel->getChildren().empty());
}

TEST(ModalScreen, APressBesideTheDialogBlinksItsOutlineFor300Ms)
{
	test::DrawRecorder* driver = new test::DrawRecorder(core::dimension2d<s32>(480, 320));
	gui::CGUIEnvironment* env = new gui::CGUIEnvironment(nullptr, driver, nullptr);
	gui::IGUIWindow* w = env->addWindow(rect<s32>(100, 100, 200, 200), true);
	gui::IGUIElement* screen = w->getParent();
	ASSERT_NE(screen, nullptr);
	EXPECT_TRUE(env->hasFocus(w));

	// Set before the press, because the blink is timed from the press.
	os::Timer::setTime(100000); // period 1428: even
	env->postEventFromUser(mouseEvent(EMIE_MOUSE_MOVED, 10, 10));
	env->postEventFromUser(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 10, 10));
	EXPECT_EQ(env->getFocus(), screen);
	const u32 highlight = env->getSkin()->getColor(gui::EGDC_3D_HIGH_LIGHT).color();
	// The outline shows in odd 70 ms periods of the clock: 100070 / 70 = 1429 gives a frame,
	// 100140 / 70 = 1430 none. 100350 falls in period 1433, also odd, but lies past the 300 ms and
	// stays dark.
	const struct
	{
		u32 time;
		bool frame;
	} cases[] = {{100000, false}, {100070, true},  {100140, false},         {100210, true},
	             {100299, false}, {100350, false}, {100300 + 70 * 5, false}};
	for (const auto& c : cases)
	{
		os::Timer::setTime(c.time);
		driver->clearDraws();
		screen->draw();
		// The outline is a highlight fill one pixel larger than the window on each side, looked
		// for among all fills of this one draw.
		bool framed = false;
		for (const auto& f : driver->Fills)
			framed |= f.Rect == rect<s32>(99, 99, 201, 201) && f.Color[0] == highlight;
		EXPECT_EQ(framed, c.frame) << c.time;
	}

	// Covering the parent: the screen follows a resized root.
	screen->getParent()->setRelativePosition(rect<s32>(0, 0, 320, 480));
	// Checked without drawing in between, so the resize itself must update the screen.
	EXPECT_EQ(screen->getAbsolutePosition(), rect<s32>(0, 0, 320, 480));

	env->drop();
	driver->drop();
}
