/*
 * Dresses a GUI's skin for the editor: opaque colours come first, then one font for every part, so
 * when the font cannot be read the colours stay opaque although Apply returns false.
 */
#include "Game/Editor/EditorSkin.h"

#include "Common/OpaqueSkin.h"

#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"

#include <cstdio>

namespace EditorSkin
{
bool Apply(zov::gui::IGUIEnvironment& gui, const char* fontPath)
{
	using namespace zov::gui;
	IGUISkin* skin = gui.getSkin();
	if (!skin)
		return false;
	MakeSkinOpaque(*skin);
	IGUIFont* font = fontPath ? gui.getFont(fontPath) : nullptr;
	if (!font)
	{
		std::fprintf(stderr, "the editor's font %s cannot be read\n", fontPath ? fontPath : "(none)");
		return false;
	}
	for (int part = 0; part < EGDF_COUNT; ++part)
		skin->setFont(font, EGUI_DEFAULT_FONT(part));
	return true;
}
} // namespace EditorSkin
