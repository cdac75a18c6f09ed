// GUI files of the list, menu, tab, table and bar widgets: non-default state
// saved, loaded and saved again gives the same bytes; inner widgets that an
// element builds for itself are not written.
#include "GUIFileFixture.h"

#include <functional>
#include <string>

using namespace zov;
using core::rect;

namespace
{
// Takes widgets through a save, a removal, a load and a second save, and compares the two files.
// The large test is a table: a row names the type, sets it up through a function and may name text
// that has to be missing from the file. The second test looks closely at the spin box, whose parts
// are built by the element itself. A new widget type is covered by adding a row whose function
// sets values that differ from the defaults, since a default would come back even if loading
// ignored it.
class WidgetFileTest : public test::GUIFileTest
{
protected:
	gui::IGUIElement* load(const std::string& text) { return loadLast(text, "widget.xml"); }
};
} // namespace

TEST_F(WidgetFileTest, EveryTypeByNameSavesLoadsAndSavesTheSameBytes)
{
	// Menus are measured with their own font slot, so it gets the fixture's font as well.
	env->getSkin()->setFont(font, gui::EGDF_MENU);
	const struct
	{
		// Used to create the element and expected back from `getTypeName`, before saving and after
		// loading.
		const char* type;
		std::function<void(gui::IGUIElement*)> configure;
		// Null leaves the check out.
		const char* mustNotHold; // text of an inner widget that must stay out of the file
	} cases[] = {
	    {"scrollBar",
	     [](gui::IGUIElement* e)
	     {
		     auto* b = static_cast<gui::IGUIScrollBar*>(e);
		     // The maximum goes first so that position 120 lies inside the range when it is set.
		     b->setMax(300);
		     b->setPos(120);
		     b->setSmallStep(3);
		     b->setLargeStep(30);
	     },
	     "type=\"button\""},
	    {"listBox",
	     [](gui::IGUIElement* e)
	     {
		     auto* l = static_cast<gui::IGUIListBox*>(e);
		     l->addItem(L"first");
		     l->addItem(L"second");
		     // Refers to the second item, so both items have to be added before it.
		     l->setItemOverrideColor(1, gui::EGUI_LBC_TEXT_HIGHLIGHT, video::SColor(0xff102030));
		     l->setAutoScrollEnabled(false);
	     },
	     "type=\"scrollBar\""},
	    {"comboBox",
	     [](gui::IGUIElement* e)
	     {
		     auto* c = static_cast<gui::IGUIComboBox*>(e);
		     c->addItem(L"red");
		     c->addItem(L"green");
		     c->setSelected(1);
		     c->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_LOWERRIGHT);
	     },
	     "type=\"button\""},
	    {"contextMenu",
	     [](gui::IGUIElement* e)
	     {
		     auto* m = static_cast<gui::IGUIContextMenu*>(e);
		     m->addItem(L"cut", 4);
		     m->addSeparator();
		     m->addItem(L"more", 5, false, true);
		     // The separator occupies index 1, so "more" is item 2; its last argument gave it the
		     // submenu filled here.
		     m->getSubMenu(2)->addItem(L"deeper", 6);
	     },
	     nullptr},
	    {"menu",
	     [](gui::IGUIElement* e)
	     {
		     auto* m = static_cast<gui::IGUIContextMenu*>(e);
		     m->addItem(L"File", -1, true, true);
		     m->addItem(L"Edit", -1, true, true);
		     m->getSubMenu(0)->addItem(L"Open", 10);
		     m->getSubMenu(1)->addItem(L"Copy", 20, true, false, true);
	     },
	     nullptr},
	    {"tabControl",
	     [](gui::IGUIElement* e)
	     {
		     auto* t = static_cast<gui::IGUITabControl*>(e);
		     t->setTabHeight(24);
		     t->addTab(L"one");
		     // `addTab` returns the new page, which lets one page alone differ in its background.
		     t->addTab(L"two")->setDrawBackground(true);
		     t->addTab(L"three");
		     // Needs the pages to exist, and picks one other than the first, which would be active
		     // anyway.
		     t->setActiveTab(1);
	     },
	     nullptr},
	    {"tab",
	     [](gui::IGUIElement* e)
	     {
		     // A page on its own, created without a tab control around it.
		     auto* t = static_cast<gui::IGUITab*>(e);
		     t->setBackgroundColor(video::SColor(0xff405060));
		     t->setTextColor(video::SColor(0xff0000ff));
	     },
	     nullptr},
	    {"table",
	     [](gui::IGUIElement* e)
	     {
		     auto* t = static_cast<gui::IGUITable*>(e);
		     t->addColumn(L"Name");
		     t->addColumn(L"Size");
		     t->setColumnOrdering(1, gui::COLUMN_ORDER_ASCEND_DESCEND);
		     t->addRow(0);
		     t->addRow(1);
		     // Only (0, 0) and (1, 1) are filled, one with a colour and one without, so unset
		     // cells pass through the file too.
		     t->setCellText(0, 0, L"alpha", video::SColor(0xff00ff00));
		     t->setCellText(1, 1, L"12");
		     t->setDrawFlags(gui::TABLE_DRAW_ROWS);
		     // Comes last, when the column, its ordering mode and the cells are in place.
		     t->setActiveColumn(1, true);
	     },
	     "type=\"scrollBar\""},
	    {"toolBar",
	     [](gui::IGUIElement* e) { static_cast<gui::IGUIToolBar*>(e)->addButton(7, L"Save", L"Saves"); },
	     nullptr},
	    {"editBox",
	     [](gui::IGUIElement* e)
	     {
		     auto* b = static_cast<gui::IGUIEditBox*>(e);
		     b->setText(L"hello there");
		     b->setOverrideColor(video::SColor(0xff112233));
		     b->setMax(40);
		     b->setMultiLine(true);
		     b->setWordWrap(true);
		     b->setAutoScroll(false);
		     b->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_LOWERRIGHT);
	     },
	     nullptr},
	    {"checkBox",
	     [](gui::IGUIElement* e)
	     {
		     static_cast<gui::IGUICheckBox*>(e)->setChecked(true);
		     e->setText(L"Music");
	     },
	     nullptr},
	    {"spinBox",
	     [](gui::IGUIElement* e)
	     {
		     auto* s = static_cast<gui::IGUISpinBox*>(e);
		     s->setRange(-5.f, 12.5f);
		     s->setStepSize(0.25f);
		     s->setDecimalPlaces(2);
		     // 3.75 lies within the range, on a step of 0.25, and needs exactly two decimals, so
		     // rounding can't alter it on the way through the file.
		     s->setValue(3.75f);
	     },
	     "type=\"button\""},
	    {"inOutFader",
	     [](gui::IGUIElement* e)
	     {
		     auto* f = static_cast<gui::IGUIInOutFader*>(e);
		     f->setColor(video::SColor(0xff204080));
		     f->fadeOut(500);
	     },
	     nullptr},
	    {"image",
	     [this](gui::IGUIElement* e)
	     {
		     auto* i = static_cast<gui::IGUIImage*>(e);
		     i->setImage(device->getVideoDriver()->addTexture(core::dimension2d<s32>(64, 32), "picture"));
		     i->setColor(video::SColor(0x80ff8040));
		     i->setScaleImage(true);
		     i->setUseAlphaChannel(false);
	     },
	     nullptr},
	    {"meshViewer", [](gui::IGUIElement* e) { e->setText(L"preview"); }, nullptr},
	    {"editBox",
	     [](gui::IGUIElement* e)
	     {
		     // A second edit box keeps password mode apart from the multi-line and word wrap
		     // settings of the first.
		     auto* b = static_cast<gui::IGUIEditBox*>(e);
		     b->setText(L"hidden");
		     b->setPasswordBox(true, L'#');
		     b->enableOverrideColor(false);
	     },
	     nullptr},
	};
	for (const auto& c : cases)
	{
		gui::IGUIElement* e = env->addGUIElement(c.type);
		ASSERT_NE(e, nullptr) << c.type;
		EXPECT_STREQ(e->getTypeName(), c.type);
		c.configure(e);
		const std::string first = save(e);
		if (c.mustNotHold)
		{
			// The saved text is wide, so it is narrowed before the search.
			EXPECT_EQ(ascii(first).find(c.mustNotHold), std::string::npos) << c.type;
		}
		// Gone before the load, so what is examined next comes from the file alone.
		e->remove();

		gui::IGUIElement* loaded = load(first);
		ASSERT_NE(loaded, nullptr) << c.type;
		EXPECT_STREQ(loaded->getTypeName(), c.type);
		// Compared as a flag: the wide text would flood the log.
		EXPECT_TRUE(save(loaded) == first) << c.type;
		loaded->remove();
	}
}

TEST_F(WidgetFileTest, SpinBoxWritesNeitherItsFieldNorItsButtons)
{
	auto* s = static_cast<gui::IGUISpinBox*>(env->addGUIElement("spinBox"));
	ASSERT_NE(s, nullptr);
	EXPECT_STREQ(s->getText(), L"0.0");
	s->setDecimalPlaces(1);
	s->setValue(4.5f);
	const std::string file = save(s);
	const std::string text = ascii(file);
	EXPECT_NE(text.find("<element type=\"spinBox\">"), std::string::npos);
	size_t elements = 0;
	// Closing tags begin with "</" and don't match, so each element counts once. Stepping on by
	// one character keeps the search from finding the same tag again.
	for (size_t at = text.find("<element"); at != std::string::npos; at = text.find("<element", at + 1))
		++elements;
	EXPECT_EQ(elements, 1u);
	EXPECT_NE(text.find("value=\"4.5\""), std::string::npos);
	s->remove();

	auto* loaded = static_cast<gui::IGUISpinBox*>(load(file));
	ASSERT_NE(loaded, nullptr);
	// The edit field and two buttons that the spin box makes for itself; more would mean the file
	// had added its own copies.
	EXPECT_EQ(loaded->getChildren().size(), 3u);
	EXPECT_STREQ(loaded->getText(), L"4.5");
}
