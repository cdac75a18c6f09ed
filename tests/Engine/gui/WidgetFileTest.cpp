// GUI files of the list, menu, tab, table and bar widgets: non-default state
// saved, loaded and saved again gives the same bytes; inner widgets that an
// element builds for itself are not written.
#include "MemoryFiles.h"
#include "WidgetFixture.h"

#include <functional>
#include <string>

using namespace zov;
using core::rect;

namespace
{
class WidgetFileTest : public test::WidgetTest
{
protected:
	std::string save(gui::IGUIElement* e)
	{
		auto* out = new test::MemoryWriteFile();
		EXPECT_TRUE(env->saveGUI(out, e));
		std::string text = out->text();
		out->drop();
		return text;
	}
	gui::IGUIElement* load(const std::string& text)
	{
		auto* in = new test::MemoryReadFile("widget.xml", text);
		EXPECT_TRUE(env->loadGUI(in));
		in->drop();
		const auto& children = env->getRootGUIElement()->getChildren();
		return children.empty() ? nullptr : *children.getLast();
	}
};
} // namespace

TEST_F(WidgetFileTest, EveryTypeByNameSavesLoadsAndSavesTheSameBytes)
{
	env->getSkin()->setFont(font, gui::EGDF_MENU);
	const struct
	{
		const char* type;
		std::function<void(gui::IGUIElement*)> configure;
		const char* mustNotHold; // text of an inner widget that must stay out of the file
	} cases[] = {
	    {"scrollBar",
	     [](gui::IGUIElement* e)
	     {
		     auto* b = static_cast<gui::IGUIScrollBar*>(e);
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
		     t->addTab(L"two")->setDrawBackground(true);
		     t->addTab(L"three");
		     t->setActiveTab(1);
	     },
	     nullptr},
	    {"tab",
	     [](gui::IGUIElement* e)
	     {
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
		     t->setCellText(0, 0, L"alpha", video::SColor(0xff00ff00));
		     t->setCellText(1, 1, L"12");
		     t->setDrawFlags(gui::TABLE_DRAW_ROWS);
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
	    {"editBox",
	     [](gui::IGUIElement* e)
	     {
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
			EXPECT_EQ(first.find(c.mustNotHold), std::string::npos) << c.type;
		}
		e->remove();

		gui::IGUIElement* loaded = load(first);
		ASSERT_NE(loaded, nullptr) << c.type;
		EXPECT_STREQ(loaded->getTypeName(), c.type);
		// Compared as a flag: the wide text would flood the log.
		EXPECT_TRUE(save(loaded) == first) << c.type;
		loaded->remove();
	}
}
