// GUI files of windows, message boxes and dialogs: non-default state saved,
// loaded and saved again gives the same bytes; caption buttons, message
// texts, lists and the modal screen itself are not written. Without a skin
// every one of them builds, lays out, draws and takes a click.
#include "GUIFileFixture.h"

#include <functional>
#include <string>

using namespace zov;
using core::rect;
using test::mouseEvent;

namespace
{
class DialogFileTest : public test::GUIFileTest
{
protected:
	// The element the file made: modal ones come inside a screen of their own.
	gui::IGUIElement* load(const std::string& text)
	{
		gui::IGUIElement* last = loadLast(text, "dialog.xml");
		if (!last || last->getType() != gui::EGUIT_MODAL_SCREEN || last->getChildren().empty())
			return last;
		return *last->getChildren().getLast();
	}
	// Removes the element and the modal screen it may sit on.
	static void discard(gui::IGUIElement* e)
	{
		gui::IGUIElement* parent = e->getParent();
		const bool modal = parent && parent->getType() == gui::EGUIT_MODAL_SCREEN;
		if (modal)
			parent->grab();
		e->remove();
		if (modal)
		{
			EXPECT_EQ(parent->getParent(), nullptr);
			parent->drop();
		}
	}
	void setAttributes(gui::IGUIElement* e, const std::function<void(io::IAttributes*)>& change)
	{
		io::IAttributes* a = device->getFileSystem()->createEmptyAttributes();
		e->serializeAttributes(a);
		change(a);
		e->deserializeAttributes(a);
		a->drop();
	}
};
} // namespace

TEST_F(DialogFileTest, EveryTypeByNameSavesLoadsAndSavesTheSameBytes)
{
	const struct
	{
		const char* type;
		std::function<void(gui::IGUIElement*)> configure;
		std::vector<const char*> mustNotHold;
		size_t children; // after loading, sub-elements included
	} cases[] = {
	    {"window",
	     [](gui::IGUIElement* e)
	     {
		     e->setText(L"Tools");
		     e->setID(12);
		     e->setRelativePosition(rect<s32>(20, 30, 220, 130));
	     },
	     {"type=\"button\""},
	     3},
	    {"messageBox",
	     [this](gui::IGUIElement* e)
	     {
		     setAttributes(e,
		                   [](io::IAttributes* a)
		                   {
			                   a->setAttribute("YesButton", true);
			                   a->setAttribute("NoButton", true);
			                   a->setAttribute("MessageText", L"Save the level?");
			                   a->setAttribute("Caption", L"Question");
		                   });
	     },
	     {"type=\"button\"", "type=\"staticText\""},
	     4},
	    {"fileOpenDialog",
	     [](gui::IGUIElement* e) { e->setText(L"Open level"); },
	     {"type=\"button\"", "type=\"listBox\"", "type=\"staticText\""},
	     5},
	    {"colorSelectDialog",
	     [](gui::IGUIElement* e) { e->setText(L"Colour"); },
	     {"type=\"button\"", "type=\"editBox\"", "type=\"scrollBar\"", "type=\"image\"",
	      "type=\"staticText\""},
	     3 + 1 + 7 * 3 + 3},
	};
	for (const auto& c : cases)
	{
		gui::IGUIElement* e = env->addGUIElement(c.type);
		ASSERT_NE(e, nullptr) << c.type;
		EXPECT_STREQ(e->getTypeName(), c.type);
		c.configure(e);
		const std::string first = save(e);
		const std::string text = ascii(first);
		EXPECT_NE(text.find(std::string("type=\"") + c.type + "\""), std::string::npos) << c.type;
		for (const char* inner : c.mustNotHold)
			EXPECT_EQ(text.find(inner), std::string::npos) << c.type << " " << inner;
		EXPECT_EQ(text.find("modalScreen"), std::string::npos) << c.type;
		discard(e);

		gui::IGUIElement* loaded = load(first);
		ASSERT_NE(loaded, nullptr) << c.type;
		EXPECT_STREQ(loaded->getTypeName(), c.type);
		EXPECT_EQ(loaded->getChildren().size(), c.children) << c.type;
		// Compared as a flag: the wide text would flood the log.
		EXPECT_TRUE(save(loaded) == first) << c.type;
		discard(loaded);
	}
}

TEST_F(DialogFileTest, ALoadedWindowMakesItsOwnCaptionButtons)
{
	gui::IGUIWindow* w = env->addWindow(rect<s32>(10, 10, 210, 110), false, L"Tools");
	env->addButton(rect<s32>(10, 30, 60, 50), w, 5, L"Go");
	const std::string text = save(w);
	w->remove();
	auto* loaded = static_cast<gui::IGUIWindow*>(load(text));
	ASSERT_NE(loaded, nullptr);
	ASSERT_NE(loaded->getCloseButton(), nullptr);
	EXPECT_EQ(loaded->getCloseButton()->getRelativePosition(), rect<s32>(181, 3, 196, 18));
	// Three caption buttons and the one written.
	EXPECT_EQ(loaded->getChildren().size(), 4u);
	EXPECT_NE(loaded->getElementFromId(5), nullptr);
}

TEST_F(DialogFileTest, AModalScreenIsWrittenAsNothingAndReadWithoutAttributes)
{
	gui::IGUIWindow* w = env->addWindow(rect<s32>(10, 10, 210, 110), true, L"Modal", nullptr, 8);
	gui::IGUIElement* screen = w->getParent();
	ASSERT_EQ(screen->getType(), gui::EGUIT_MODAL_SCREEN);
	const std::string text = ascii(save(screen));
	EXPECT_EQ(text.find("modalScreen"), std::string::npos);
	EXPECT_NE(text.find("type=\"window\""), std::string::npos);
	screen->remove();

	// A file that names a screen gets one over the root whatever its attributes say.
	const std::string window = text.substr(text.find("<element"));
	const std::string withScreen =
	    text.substr(0, text.find("<element")) +
	    "<element type=\"modalScreen\">\n<attributes>\n<int name=\"Id\" "
	    "value=\"77\" />\n<rect name=\"Rect\" value=\"5, 5, 10, 10\" />\n</attributes>\n" +
	    window + "</element>\n";
	gui::IGUIElement* loaded = load(withScreen);
	ASSERT_NE(loaded, nullptr);
	EXPECT_EQ(loaded->getID(), 8);
	screen = loaded->getParent();
	ASSERT_EQ(screen->getType(), gui::EGUIT_MODAL_SCREEN);
	EXPECT_EQ(screen->getID(), -1);
	EXPECT_EQ(screen->getAbsolutePosition(), env->getRootGUIElement()->getAbsolutePosition());
	EXPECT_TRUE(env->hasFocus(loaded));
}

TEST_F(DialogFileTest, AScreenThatGoesWhileItsContentsAreReadIsNotUsedAfterward)
{
	// The message box takes the focus from the menu, which closes and so
	// empties the screen; the window that follows must not meet a dead screen.
	const std::string text =
	    "<?xml version=\"1.0\"?>\n<element type=\"modalScreen\">\n"
	    "<element type=\"contextMenu\">\n<element type=\"messageBox\">\n</element>\n</element>\n"
	    "<element type=\"window\">\n</element>\n</element>\n";
	auto* in = new test::MemoryReadFile("screen.xml", text);
	EXPECT_TRUE(env->loadGUI(in));
	in->drop();
	for (gui::IGUIElement* e : env->getRootGUIElement()->getChildren())
		EXPECT_NE(e->getType(), gui::EGUIT_MODAL_SCREEN);
	env->drawAll();
}

TEST_F(DialogFileTest, WithoutASkinEveryKindBuildsDrawsAndTakesAClick)
{
	env->setSkin(nullptr);
	EXPECT_EQ(env->addMessageBox(L"Q", L"text"), nullptr);
	std::vector<gui::IGUIElement*> made = {
	    env->addWindow(rect<s32>(10, 10, 210, 110), false, L"Plain"),
	    env->addWindow(rect<s32>(20, 20, 220, 120), true, L"Modal"),
	    env->addFileOpenDialog(L"Open", false),
	    env->addColorSelectDialog(L"Colour", false),
	    env->addModalScreen(nullptr),
	};
	for (const char* type : {"window", "fileOpenDialog", "colorSelectDialog", "modalScreen"})
		made.push_back(env->addGUIElement(type));
	EXPECT_EQ(env->addGUIElement("messageBox"), nullptr);
	for (gui::IGUIElement* e : made)
	{
		ASSERT_NE(e, nullptr);
		e->setRelativePosition(rect<s32>(0, 0, 300, 200));
	}
	auto* w = static_cast<gui::IGUIWindow*>(made[0]);
	EXPECT_STREQ(w->getCloseButton()->getToolTipText().c_str(), L"Close");
	EXPECT_STREQ(w->getMaximizeButton()->getToolTipText().c_str(), L"Restore");
	EXPECT_EQ(w->getCloseButton()->getRelativePosition(), rect<s32>(281, 3, 296, 18));
	env->drawAll();
	for (s32 x : {5, 150, 290})
	{
		device->postEventFromUser(mouseEvent(EMIE_MOUSE_MOVED, x, 10));
		device->postEventFromUser(mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, x, 10));
		device->postEventFromUser(mouseEvent(EMIE_LMOUSE_LEFT_UP, x, 10));
	}
	env->drawAll();
}
