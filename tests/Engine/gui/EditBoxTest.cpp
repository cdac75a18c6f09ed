// The edit box: typed characters as the shell posts them, the maximum length,
// Return, the editing and selection keys, the clipboard through the OS
// operator, the password mask, line breaking and caret placement by the mouse.
#include "WidgetFixture.h"

#include <string>

using namespace zov;
using core::rect;
using test::keyEvent;
using test::mouseEvent;

namespace
{
constexpr s32 KeyBack = 8, KeyTab = 9, KeyEnter = 13, KeyEnd = 35, KeyHome = 36, KeyLeft = 37, KeyUp = 38,
              KeyRight = 39, KeyDown = 40, KeyDelete = 46, KeyA = 65, KeyC = 67, KeyV = 86, KeyX = 88;

// An OS operator whose clipboard keeps what is copied.
class ClipboardOperator : public IOSOperator
{
public:
	const core::stringw& getOperationSystemVersion() const override { return Version; }
	void copyToClipboard(const c8* text) const override
	{
		Copies.push_back(text ? text : "");
		Clipboard = text ? text : "";
	}
	const c8* getTextFromClipboard() const override
	{
		return Clipboard.empty() ? nullptr : Clipboard.c_str();
	}
	bool getProcessorSpeedMHz(u32*) const override { return false; }
	bool getSystemMemory(u32*, u32*) const override { return false; }

	core::stringw Version;
	mutable std::string Clipboard;
	mutable std::vector<std::string> Copies;
};

class EditBoxTest : public test::WidgetTest
{
protected:
	gui::CGUIEditBox* box(const wchar_t* text = L"", const rect<s32>& r = rect<s32>(10, 10, 130, 40))
	{
		auto* b = static_cast<gui::CGUIEditBox*>(env->addEditBox(text, r, true, panel, 5));
		env->setFocus(b);
		return b;
	}
	// Characters arrive as the shell posts text input: key 0 pressed down with the character.
	void type(const wchar_t* text)
	{
		for (const wchar_t* c = text; *c; ++c)
			env->postEventFromUser(typed(*c));
	}
	bool press(s32 key, bool shift = false, bool control = false)
	{
		const bool consumed = env->postEventFromUser(keyEvent(key, true, shift, control));
		env->postEventFromUser(keyEvent(key, false, shift, control));
		return consumed;
	}
	static std::wstring text(gui::IGUIElement* e) { return e->getText(); }
	size_t count(s32 kind) const { return log.count(kind); }
};
} // namespace

TEST_F(EditBoxTest, TypedTextStopsAtTheMaximumLength)
{
	gui::CGUIEditBox* b = box();
	b->setMax(3);
	type(L"abcd");
	EXPECT_EQ(text(b), L"abc");
	EXPECT_EQ(b->getCursorPosition(), 3);

	// A full box refuses to replace a selection as well.
	EXPECT_TRUE(press(KeyLeft, true));
	type(L"z");
	EXPECT_EQ(text(b), L"abc");

	// A key-down without a character (as SDL sends before the text) inserts nothing.
	b->setMax(0);
	EXPECT_TRUE(press(KeyA));
	EXPECT_EQ(text(b), L"abc");
	press(KeyEnd);
	type(L"\u00e9");
	EXPECT_EQ(text(b), L"abc\u00e9");

	// setMax cuts a longer text; setText ignores the maximum.
	b->setMax(2);
	EXPECT_EQ(text(b), L"ab");
	b->setText(L"longer");
	EXPECT_EQ(text(b), L"longer");
	EXPECT_EQ(b->getCursorPosition(), 0);
}

TEST_F(EditBoxTest, ReturnReportsEnterOnOneLineAndBreaksTheLineOnSeveral)
{
	gui::CGUIEditBox* b = box(L"value");
	EXPECT_TRUE(press(KeyEnter));
	ASSERT_EQ(count(gui::GUIEV_EDITBOX_ENTER), 1u);
	EXPECT_EQ(log.Events.back().Caller, b);
	EXPECT_EQ(text(b), L"value");

	b->setMultiLine(true);
	press(KeyEnd, false, true);
	EXPECT_TRUE(press(KeyEnter));
	type(L"x");
	EXPECT_EQ(text(b), L"value\nx");
	EXPECT_EQ(count(gui::GUIEV_EDITBOX_ENTER), 1u);

	// A disabled box passes keys on and changes nothing.
	b->setEnabled(false);
	type(L"y");
	press(KeyBack);
	EXPECT_EQ(text(b), L"value\nx");
}

TEST_F(EditBoxTest, EditingAndSelectionKeys)
{
	struct Key
	{
		s32 code;
		bool shift, control;
	};
	const struct
	{
		const char* name;
		const wchar_t* start;
		std::vector<Key> keys;
		const wchar_t* typed; // typed after the keys, may be empty
		const wchar_t* text;
		s32 caret;
	} cases[] = {
	    {"backspace at the start", L"abc", {{KeyHome, false, true}, {KeyBack, false, false}}, L"", L"abc", 0},
	    {"backspace at the end", L"abc", {{KeyEnd, false, true}, {KeyBack, false, false}}, L"", L"ab", 2},
	    {"delete at the start", L"abc", {{KeyDelete, false, false}}, L"", L"bc", 0},
	    {"delete at the end", L"abc", {{KeyEnd, false, false}, {KeyDelete, false, false}}, L"", L"abc", 3},
	    {"shift left selects, typing replaces",
	     L"abcd",
	     {{KeyEnd, false, false}, {KeyLeft, true, false}, {KeyLeft, true, false}},
	     L"X",
	     L"abX",
	     3},
	    {"shift right then backspace deletes the selection",
	     L"abcd",
	     {{KeyRight, true, false}, {KeyRight, true, false}, {KeyBack, false, false}},
	     L"",
	     L"cd",
	     0},
	    {"left without shift drops the selection",
	     L"abcd",
	     {{KeyRight, true, false}, {KeyRight, false, false}, {KeyLeft, false, false}},
	     L"Y",
	     L"aYbcd",
	     2},
	    {"select all then type", L"abcd", {{KeyA, false, true}}, L"z", L"z", 1},
	    {"control shift end selects to the end",
	     L"abcd",
	     {{KeyRight, false, false}, {KeyEnd, true, true}, {KeyDelete, false, false}},
	     L"",
	     L"a",
	     1},
	    {"control shift home selects from the start",
	     L"abcd",
	     {{KeyEnd, false, false}, {KeyLeft, false, false}, {KeyHome, true, true}, {KeyDelete, false, false}},
	     L"",
	     L"d",
	     0},
	    {"shift home then delete",
	     L"abcd",
	     {{KeyEnd, false, false}, {KeyHome, true, false}, {KeyDelete, false, false}},
	     L"",
	     L"",
	     0},
	};
	for (const auto& c : cases)
	{
		gui::CGUIEditBox* b = box(c.start);
		for (const Key& k : c.keys)
			EXPECT_TRUE(press(k.code, k.shift, k.control)) << c.name;
		type(c.typed);
		EXPECT_EQ(text(b), c.text) << c.name;
		EXPECT_EQ(b->getCursorPosition(), c.caret) << c.name;
		b->remove();
	}
}

TEST_F(EditBoxTest, KeysThatBelongToOthersAreNotConsumed)
{
	gui::CGUIEditBox* b = box(L"abc");
	gui::CGUIEditBox* other = box(L"def");
	env->setFocus(b);
	// Up and Down on one line go on; Tab moves the focus to the next tab stop.
	EXPECT_FALSE(b->OnEvent(keyEvent(KeyUp, true)));
	EXPECT_FALSE(b->OnEvent(keyEvent(KeyDown, true)));
	EXPECT_FALSE(b->OnEvent(keyEvent(KeyTab, true)));
	EXPECT_FALSE(b->OnEvent(keyEvent(113, true)));
	EXPECT_FALSE(b->OnEvent(keyEvent(KeyX + 1, true, false, true)));
	EXPECT_TRUE(press(KeyTab));
	EXPECT_EQ(env->getFocus(), other);
	EXPECT_EQ(text(b), L"abc");
}

TEST_F(EditBoxTest, ClipboardCommandsGoThroughTheOperatorButNeverForPasswords)
{
	auto* op = new ClipboardOperator();
	auto* own = new gui::CGUIEnvironment(device->getFileSystem(), device->getVideoDriver(), op);
	own->getSkin()->setFont(font);
	auto* b = static_cast<gui::CGUIEditBox*>(own->addEditBox(L"abcd", rect<s32>(0, 0, 100, 30)));
	own->setFocus(b);
	auto key = [&](s32 code, bool shift, bool control)
	{ return own->postEventFromUser(keyEvent(code, true, shift, control)); };

	// Copy the middle, cut it, paste it twice.
	key(KeyRight, false, false);
	key(KeyRight, true, false);
	key(KeyRight, true, false);
	EXPECT_TRUE(key(KeyC, false, true));
	ASSERT_EQ(op->Copies.size(), 1u);
	EXPECT_EQ(op->Copies[0], "bc");
	EXPECT_TRUE(key(KeyX, false, true));
	EXPECT_EQ(text(b), L"ad");
	EXPECT_EQ(b->getCursorPosition(), 1);
	EXPECT_TRUE(key(KeyV, false, true));
	EXPECT_TRUE(key(KeyV, false, true));
	EXPECT_EQ(text(b), L"abcbcd");

	// A paste past the maximum is refused whole but still clears the selection.
	b->setMax(6);
	key(KeyLeft, true, false);
	EXPECT_TRUE(key(KeyV, false, true));
	EXPECT_EQ(text(b), L"abcbcd");
	EXPECT_EQ(b->getMarkBegin(), b->getMarkEnd());

	// A password box copies and cuts nothing.
	b->setPasswordBox(true);
	key(KeyA, false, true);
	key(KeyC, false, true);
	key(KeyX, false, true);
	EXPECT_EQ(op->Copies.size(), 2u);
	EXPECT_EQ(text(b), L"abcbcd");

	own->drop();
	op->drop();
}

TEST_F(EditBoxTest, PasswordBoxDrawsTheMaskAndPlacesTheCaretByIt)
{
	gui::CGUIEditBox* b = box(L"secret");
	b->setWordWrap(true);
	b->setMultiLine(true);
	b->setPasswordBox(true, L'#');
	EXPECT_FALSE(b->isMultiLineEnabled());
	EXPECT_FALSE(b->isWordWrapEnabled());
	press(KeyEnd);
	font->Drawn.clear();
	env->drawAll();
	bool masked = false;
	for (const auto& d : font->Drawn)
	{
		EXPECT_EQ(d.Str.find(L"secret"), std::wstring::npos);
		if (d.Str == L"######")
			masked = true;
		// The caret stands after the six masking characters.
		if (d.Str == L"_")
		{
			EXPECT_EQ(d.Rect.UpperLeftCorner.X, b->getAbsolutePosition().UpperLeftCorner.X + 3 + 36);
		}
	}
	EXPECT_TRUE(masked);
}

TEST_F(EditBoxTest, LineBreaking)
{
	// 6-pixel glyphs; a box 70 wide leaves 64 usable pixels, ten characters.
	const struct
	{
		const wchar_t* text;
		bool wrap, multi;
		std::vector<std::wstring> lines;
		const wchar_t* stored;
	} cases[] = {
	    {L"", true, false, {L""}, L""},
	    {L"one two three", true, false, {L"one two", L"three"}, L"one two three"},
	    {L"abcdefghijklm xy", true, false, {L"", L"abcdefghijklm", L"xy"}, L"abcdefghijklm xy"},
	    {L"ab\r\ncd", false, true, {L"ab ", L"cd"}, L"ab\rcd"},
	    {L"ab\ncd", true, false, {L"ab cd"}, L"ab\ncd"},
	    {L"a\n\nb", false, true, {L"a ", L" ", L"b"}, L"a\n\nb"},
	};
	for (const auto& c : cases)
	{
		auto* b =
		    static_cast<gui::CGUIEditBox*>(env->addEditBox(c.text, rect<s32>(0, 0, 70, 100), true, panel));
		b->setMultiLine(c.multi);
		b->setWordWrap(c.wrap);
		EXPECT_EQ(b->getBrokenText(), c.lines) << std::wstring(c.text).size();
		EXPECT_EQ(text(b), c.stored);
		b->remove();
	}
}

TEST_F(EditBoxTest, MultiLineCaretFollowsLinesKeysAndClicks)
{
	gui::CGUIEditBox* b = box(L"first\nsecond\nab", rect<s32>(0, 0, 120, 100));
	b->setTextAlignment(gui::EGUIA_UPPERLEFT, gui::EGUIA_UPPERLEFT);
	b->setMultiLine(true);
	b->setText(L"first\nsecond\nab");
	ASSERT_EQ(b->getBrokenText().size(), 3u);
	env->drawAll();
	// Frame (3, 1)-(117, 99); lines 12 high from y 1.
	const rect<s32> frame(3, 1, 117, 99);

	// A click on the second line, over its fourth character.
	click(b, frame.UpperLeftCorner.X + 3 * 6, 1 + 12 + 5);
	EXPECT_EQ(b->getCursorPosition(), 6 + 3);
	// Up keeps the column; Down onto a shorter line stops before its end.
	EXPECT_TRUE(press(KeyUp));
	EXPECT_EQ(b->getCursorPosition(), 3);
	EXPECT_TRUE(press(KeyDown));
	EXPECT_TRUE(press(KeyDown));
	EXPECT_EQ(b->getCursorPosition(), 13 + 1);
	// End on a line that ends with a break stands before the break; Home goes to the line's start.
	EXPECT_TRUE(press(KeyUp));
	EXPECT_TRUE(press(KeyEnd));
	EXPECT_EQ(b->getCursorPosition(), 12);
	EXPECT_TRUE(press(KeyHome));
	EXPECT_EQ(b->getCursorPosition(), 6);
	// Shift+Down selects from the caret.
	EXPECT_TRUE(press(KeyDown, true));
	EXPECT_EQ(b->getMarkBegin(), 6);
	EXPECT_EQ(b->getMarkEnd(), 13);

	// A drag from a press to a release marks the range.
	b->OnEvent(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, frame.UpperLeftCorner.X + 6, 5));
	b->OnEvent(mouseEvent(EMIE_MOUSE_MOVED, frame.UpperLeftCorner.X + 6, 20));
	b->OnEvent(mouseEvent(EMIE_LMOUSE_LEFT_UP, frame.UpperLeftCorner.X + 12, 20));
	EXPECT_EQ(b->getMarkBegin(), 1);
	EXPECT_EQ(b->getMarkEnd(), 8);
	// Losing the focus clears the selection.
	env->setFocus(nullptr);
	EXPECT_EQ(b->getMarkBegin(), b->getMarkEnd());
}

TEST_F(EditBoxTest, CaretScrollsALongLineIntoView)
{
	box(L"", rect<s32>(0, 0, 60, 30));
	type(L"0123456789abcdef");
	env->drawAll();
	// The caret's "_ " must fit in the frame (3..57): the text moved left.
	bool caretSeen = false;
	for (const auto& d : font->Drawn)
		if (d.Str == L"_")
		{
			caretSeen = true;
			EXPECT_LE(d.Rect.UpperLeftCorner.X + 12, 57);
			EXPECT_GE(d.Rect.UpperLeftCorner.X, 3);
		}
	EXPECT_TRUE(caretSeen);
	// Home brings the start back.
	press(KeyHome);
	font->Drawn.clear();
	env->drawAll();
	ASSERT_FALSE(font->Drawn.empty());
	EXPECT_EQ(font->Drawn.front().Rect.UpperLeftCorner.X, 3);
}
