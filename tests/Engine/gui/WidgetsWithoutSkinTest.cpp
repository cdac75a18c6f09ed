// Without a skin the check box, fader, edit box, spin box, image and mesh
// viewer still build, lay out, draw and take clicks and keys.
#include "WidgetFixture.h"

using namespace zov;
using core::rect;
using test::keyEvent;
using test::mouseEvent;

namespace
{
class WidgetsWithoutSkinTest : public test::WidgetTest
{
};
} // namespace

TEST_F(WidgetsWithoutSkinTest, EveryWidgetDrawsAndTakesInput)
{
	env->setSkin(nullptr);
	for (const char* type : {"checkBox", "inOutFader", "editBox", "spinBox", "image", "meshViewer"})
	{
		gui::IGUIElement* e = env->addGUIElement(type);
		ASSERT_NE(e, nullptr) << type;
		e->setRelativePosition(rect<s32>(10, 10, 110, 40));
		if (e->getType() == gui::EGUIT_IN_OUT_FADER)
			static_cast<gui::IGUIInOutFader*>(e)->fadeOut(100);
		env->getRootGUIElement()->updateAbsolutePosition();
		env->drawAll();
		for (s32 x : {15, 60, 105})
		{
			env->postEventFromUser(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, x, 20));
			env->postEventFromUser(mouseEvent(EMIE_MOUSE_MOVED, x + 2, 22));
			env->postEventFromUser(mouseEvent(EMIE_LMOUSE_LEFT_UP, x + 2, 22));
		}
		env->setFocus(e);
		env->postEventFromUser(typed(L'5'));
		env->postEventFromUser(keyEvent(13, true));
		env->postEventFromUser(keyEvent(13, false));
		env->drawAll();
		e->remove();
	}

	// Without a skin the spin box's buttons carry text and still step.
	auto* s = static_cast<gui::CGUISpinBox*>(env->addSpinBox(L"1", rect<s32>(10, 10, 110, 40)));
	EXPECT_STREQ(s->getUpButton()->getText(), L"+");
	EXPECT_STREQ(s->getDownButton()->getText(), L"-");
	EXPECT_EQ(s->getUpButton()->getRelativePosition(), rect<s32>(84, 0, 100, 15));
	const core::position2d<s32> c = s->getUpButton()->getAbsolutePosition().getCenter();
	env->postEventFromUser(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, c.X, c.Y));
	env->postEventFromUser(mouseEvent(EMIE_LMOUSE_LEFT_UP, c.X, c.Y));
	EXPECT_STREQ(s->getText(), L"2.000000");
}
