// The spin box: stepping with its buttons, formats by decimal places, the
// range check on Return and on steps, how its text reads as a number, and the
// decimal places it accepts.
#include "WidgetFixture.h"

#include <cwchar>
#include <limits>
#include <string>

using namespace zov;
using core::rect;
using test::keyEvent;
using test::mouseEvent;

namespace
{
constexpr s32 SpinKeyReturn = 13;

class SpinBoxTest : public test::WidgetTest
{
protected:
	gui::CGUISpinBox* spin(const wchar_t* text)
	{
		return static_cast<gui::CGUISpinBox*>(env->addSpinBox(text, rect<s32>(20, 20, 120, 40), panel, 9));
	}
	// Clicks a button through the environment, as a pointer would.
	void clickButton(gui::IGUIElement* button)
	{
		const core::position2d<s32> c = button->getAbsolutePosition().getCenter();
		env->postEventFromUser(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, c.X, c.Y));
		env->postEventFromUser(mouseEvent(EMIE_LMOUSE_LEFT_UP, c.X, c.Y));
	}
	// Types into the spin box's edit box and presses Return.
	void enter(gui::CGUISpinBox* s, const wchar_t* text)
	{
		env->setFocus(s->getEditBox());
		s->getEditBox()->setText(L"");
		for (const wchar_t* c = text; *c; ++c)
			env->postEventFromUser(typed(*c));
		env->postEventFromUser(keyEvent(SpinKeyReturn, true));
		env->postEventFromUser(keyEvent(SpinKeyReturn, false));
	}
	size_t changes(gui::IGUIElement* caller) const { return log.count(gui::GUIEV_SPINBOX_CHANGED, caller); }
	static std::wstring text(gui::IGUIElement* e) { return e->getText(); }
};
} // namespace

TEST_F(SpinBoxTest, ButtonsStepTheValueAndReportIt)
{
	gui::CGUISpinBox* s = spin(L"2");
	// Buttons sit at the right edge, split at half the height; the field takes the rest.
	const s32 w = env->getSkin()->getSize(gui::EGDS_SCROLLBAR_SIZE);
	EXPECT_EQ(s->getUpButton()->getRelativePosition(), rect<s32>(100 - w, 0, 100, 10));
	EXPECT_EQ(s->getDownButton()->getRelativePosition(), rect<s32>(100 - w, 11, 100, 20));
	EXPECT_EQ(s->getEditBox()->getRelativePosition(), rect<s32>(0, 0, 100 - w - 1, 20));
	EXPECT_EQ(text(s), L"2");

	clickButton(s->getUpButton());
	EXPECT_EQ(text(s), L"3.000000");
	EXPECT_EQ(changes(s), 1u);
	s->setStepSize(0.5f);
	clickButton(s->getDownButton());
	EXPECT_EQ(text(s), L"2.500000");
	EXPECT_EQ(changes(s), 2u);
	// The buttons' own clicks end at the spin box.
	for (const auto& e : log.Events)
		EXPECT_NE(e.Kind, gui::GUIEV_BUTTON_CLICKED);

	// A disabled spin box passes the clicks on unhandled.
	s->setEnabled(false);
	clickButton(s->getUpButton());
	EXPECT_EQ(text(s), L"2.500000");
	EXPECT_EQ(changes(s), 2u);
}

TEST_F(SpinBoxTest, DecimalPlacesAndRangeShapeTheText)
{
	gui::CGUISpinBox* s = spin(L"3.14159");
	s->setDecimalPlaces(2);
	EXPECT_EQ(text(s), L"3.14");
	s->setDecimalPlaces(0);
	EXPECT_EQ(text(s), L"3");

	s->setDecimalPlaces(-1);
	s->setRange(0.f, 10.f);
	s->setValue(10.f);
	clickButton(s->getUpButton());
	EXPECT_EQ(text(s), L"10.000000");

	const struct
	{
		const wchar_t* typed;
		const wchar_t* after;
	} entries[] = {
	    {L"12", L"10.000000"}, {L"-3", L"0.000000"}, {L"5abc", L"5abc"}, {L"abc", L"abc"}, {L"", L""},
	};
	for (const auto& e : entries)
	{
		const size_t before = changes(s);
		enter(s, e.typed);
		EXPECT_EQ(text(s), e.after) << e.typed;
		EXPECT_EQ(changes(s), before + 1) << e.typed;
	}

	// Typing without Return neither clamps nor reports.
	const size_t before = changes(s);
	env->setFocus(s->getEditBox());
	env->postEventFromUser(typed(L'7'));
	EXPECT_EQ(text(s), L"7");
	EXPECT_EQ(changes(s), before);
}

TEST_F(SpinBoxTest, TextReadsAsANumberUpToTheFirstOtherCharacter)
{
	const struct
	{
		const wchar_t* text;
		f32 value;
	} cases[] = {{L"-2.5", -2.5f}, {L"1.5e2", 150.f}, {L"1e2", 1.f},
	             {L"abc", 0.f},    {L"", 0.f},        {L"42x", 42.f}};
	gui::CGUISpinBox* s = spin(L"0");
	for (const auto& c : cases)
	{
		s->getEditBox()->setText(c.text);
		EXPECT_FLOAT_EQ(s->getValue(), c.value) << std::wstring(c.text).size();
	}
}

TEST_F(SpinBoxTest, DecimalPlacesOutsideTheFormatsRangeAreClamped)
{
	const struct
	{
		s32 asked;
		s32 kept;
	} cases[] = {{-1, -1}, {-7, -1}, {3, 3}, {1000, gui::CGUISpinBox::MaxDecimalPlaces}};
	for (const auto& c : cases)
	{
		gui::CGUISpinBox* s = spin(L"0");
		s->setDecimalPlaces(c.asked);
		EXPECT_EQ(s->getDecimalPlaces(), c.kept) << c.asked;
		// The largest float still fits with every kept format.
		s->setValue(std::numeric_limits<f32>::max());
		const std::wstring t = text(s);
		EXPECT_FALSE(t.empty()) << c.asked;
		EXPECT_LT(t.size(), 100u) << c.asked;
		EXPECT_EQ(t.substr(0, 5), L"34028") << c.asked;
		s->remove();
	}
}
