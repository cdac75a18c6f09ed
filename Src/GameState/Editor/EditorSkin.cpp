/*
 * Applies the editor's look to the GUI's current skin in a fixed order: opaque colours, the window
 * font, then the menu font and spacing. A failure stops at that step and leaves the earlier ones
 * in place.
 */
#include "GameState/Editor/EditorSkin.h"

#include "Common/OpaqueSkin.h"

#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"

#include <cstdio>

namespace EditorSkin
{
namespace
{
zov::gui::IGUIFont* ReadFont(zov::gui::IGUIEnvironment& gui, const char* path)
{
	zov::gui::IGUIFont* font = path ? gui.getFont(path) : nullptr;
	if (!font)
		std::fprintf(stderr, "the editor's font %s cannot be read\n", path ? path : "(none)");
	return font;
}
} // namespace

bool Apply(zov::gui::IGUIEnvironment& gui, const char* fontPath, const char* menuFontPath)
{
	using namespace zov::gui;
	IGUISkin* skin = gui.getSkin();
	if (!skin)
		return false;
	MakeSkinOpaque(*skin);
	IGUIFont* font = ReadFont(gui, fontPath);
	if (!font)
		return false;
	// This covers the menu part too, so the menu font has to be set after the loop.
	for (int part = 0; part < EGDF_COUNT; ++part)
		skin->setFont(font, EGUI_DEFAULT_FONT(part));
	IGUIFont* menuFont = ReadFont(gui, menuFontPath);
	if (!menuFont)
		return false;
	skin->setFont(menuFont, EGDF_MENU);
	skin->setSize(EGDS_MENU_ITEM_SPACE, MenuItemSpace);
	return true;
}
} // namespace EditorSkin
