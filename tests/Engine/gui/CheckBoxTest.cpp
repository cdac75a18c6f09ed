// The check box: what toggles it (a completed click or key press) and what
// does not, the report to the parent, and where square, mark and caption go.
#include "SkinRecorder.h"
#include "WidgetFixture.h"

using namespace zov;
using core::rect;
using test::keyEvent;
using test::mouseEvent;

namespace
{
// Key codes in the form in which key events carry them.
constexpr s32 KeyReturn = 13, KeyEscape = 27, KeySpace = 32;

// Adds a recording skin to the widget fixture, so that drawing can be checked as a list of panes
// and icons. The base class supplies the environment, panel, font and log.
class CheckBoxTest : public test::WidgetTest
{
protected:
	void SetUp() override
	{
		test::WidgetTest::SetUp();
		skin = new test::SkinRecorder(device->getVideoDriver());
		skin->setFont(font);
		env->setSkin(skin);
		// The environment keeps its own reference, so the skin pointer stays usable in the tests.
		skin->drop();
	}
	gui::IGUICheckBox* box(bool checked = false)
	{
		return env->addCheckBox(checked, rect<s32>(10, 10, 110, 40), panel, 3, L"Sound");
	}
	size_t changes() const { return log.count(gui::GUIEV_CHECKBOX_CHANGED); }
	// Goes through the environment rather than straight to the box, so finding the element under
	// the cursor and handling focus are tested too.
	void post(EMOUSE_INPUT_EVENT kind, s32 x, s32 y) { env->postEventFromUser(mouseEvent(kind, x, y)); }

	test::SkinRecorder* skin = nullptr;
};
} // namespace

TEST_F(CheckBoxTest, ClickTogglesOnlyWhenReleasedInside)
{
	gui::IGUICheckBox* b = box();
	post(EMIE_LMOUSE_PRESSED_DOWN, 20, 20);
	EXPECT_EQ(env->getFocus(), b);
	post(EMIE_LMOUSE_LEFT_UP, 20, 20);
	EXPECT_TRUE(b->isChecked());
	ASSERT_EQ(changes(), 1u);
	EXPECT_EQ(log.Events.back().Caller, b);
	// The box gives the focus up after every click.
	EXPECT_EQ(env->getFocus(), nullptr);

	post(EMIE_LMOUSE_PRESSED_DOWN, 20, 20);
	// The release lies outside the box, whose right edge is at 110, so the click is abandoned: the
	// box stays checked from the first click and no second report is sent.
	post(EMIE_LMOUSE_LEFT_UP, 300, 300);
	EXPECT_TRUE(b->isChecked());
	EXPECT_EQ(changes(), 1u);
	EXPECT_EQ(env->getFocus(), nullptr);

	// setChecked reports nothing.
	b->setChecked(false);
	EXPECT_EQ(changes(), 1u);
}

TEST_F(CheckBoxTest, KeyPressesToggleWhenCompleted)
{
	const struct
	{
		const char* name;
		std::vector<std::pair<s32, bool>> keys; // code, pressed down
		bool toggled;
	} cases[] = {
	    {"return down and up", {{KeyReturn, true}, {KeyReturn, false}}, true},
	    {"space down and up", {{KeySpace, true}, {KeySpace, false}}, true},
	    {"escape cancels", {{KeyReturn, true}, {KeyEscape, true}, {KeyReturn, false}}, false},
	    {"release alone", {{KeySpace, false}}, false},
	    {"down alone", {{KeySpace, true}}, false},
	};
	for (const auto& c : cases)
	{
		// The log is shared by the cases, so it is emptied to count the reports of one box.
		log.Events.clear();
		gui::IGUICheckBox* b = box();
		// Keys are handed directly to the box, which therefore needs no focus. Escape between
		// press and release withdraws the press, so the later release finds nothing to complete.
		for (const auto& k : c.keys)
			b->OnEvent(keyEvent(k.first, k.second));
		EXPECT_EQ(b->isChecked(), c.toggled) << c.name;
		EXPECT_EQ(changes(), c.toggled ? 1u : 0u) << c.name;
		// Taken away so that the next box doesn't share the panel with it.
		b->remove();
	}

	// A box without a parent never changes.
	auto* orphan = new gui::CGUICheckBox(false, env, nullptr, -1, rect<s32>(0, 0, 50, 20));
	orphan->OnEvent(keyEvent(KeyReturn, true));
	orphan->OnEvent(keyEvent(KeyReturn, false));
	orphan->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 5, 5));
	orphan->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, 5, 5));
	EXPECT_FALSE(orphan->isChecked());
	// A press would normally give the box the focus, but without a parent it doesn't take it.
	EXPECT_EQ(env->getFocus(), nullptr);
	// With no parent holding it, the test's reference is the only one.
	orphan->drop();
}

TEST_F(CheckBoxTest, SquareMarkAndCaptionFollowTheSkin)
{
	const struct
	{
		const char* name;
		bool checked, pressed, enabled;
		gui::EGUI_DEFAULT_COLOR face;
	} cases[] = {
	    {"idle", false, false, true, gui::EGDC_ACTIVE_CAPTION},
	    {"checked", true, false, true, gui::EGDC_ACTIVE_CAPTION},
	    {"pressed", false, true, true, gui::EGDC_3D_FACE},
	    {"disabled and checked", true, false, false, gui::EGDC_3D_FACE},
	};
	for (const auto& c : cases)
	{
		gui::IGUICheckBox* b = box(c.checked);
		b->setEnabled(c.enabled);
		// The key goes down and is not released, so the box is still pressed when it is drawn.
		if (c.pressed)
			b->OnEvent(keyEvent(KeySpace, true));
		// The recorders collect over several frames, so they are emptied to leave just the frame
		// drawn next.
		skin->clear();
		font->Drawn.clear();
		env->drawAll();

		// A 30-high box puts its 18-pixel square 6 below its top.
		ASSERT_EQ(skin->Panes.size(), 1u) << c.name;
		EXPECT_EQ(skin->Panes[0].Rect, rect<s32>(10, 16, 28, 34)) << c.name;
		// Pressed and disabled boxes share the same face colour; being checked doesn't change it.
		EXPECT_EQ(skin->Panes[0].Color, skin->getColor(c.face).color()) << c.name;
		EXPECT_TRUE(skin->Panes[0].Fill) << c.name;
		if (c.checked)
		{
			ASSERT_EQ(skin->Icons.size(), 1u) << c.name;
			EXPECT_EQ(skin->Icons[0].Icon, gui::EGDI_CHECK_BOX_CHECKED);
			// The mark is placed by the centre of the square: (10 + 28) / 2 = 19 and (16 + 34) / 2
			// = 25.
			EXPECT_EQ(skin->Icons[0].Pos, core::position2d<s32>(19, 25));
		}
		else
			EXPECT_TRUE(skin->Icons.empty()) << c.name;

		// The caption starts 23 right of the left edge, in the button-text colour even when disabled.
		ASSERT_EQ(font->Drawn.size(), 1u) << c.name;
		EXPECT_EQ(font->Drawn[0].Str, L"Sound");
		EXPECT_EQ(font->Drawn[0].Rect.UpperLeftCorner.X, 33) << c.name;
		EXPECT_EQ(font->Drawn[0].Color, skin->getColor(gui::EGDC_BUTTON_TEXT).color()) << c.name;
		b->remove();
	}
}
