#pragma once
// Dresses the editor's GUI for the game's small screen: every skin colour
// opaque (windows and menus hide what lies under them) and the catalog's
// plain face instead of the engine's 10-pixel built-in font.
namespace zov::gui
{
class IGUIEnvironment;
}

namespace EditorSkin
{
// The font files the editor reads, under the data folder: one for its
// windows, a point smaller for the menus, whose six entries share the bar's
// left half with 3 px either side of each label.
inline constexpr const char* FontPath = "data/gui/catalog_sans_12.xml";
inline constexpr const char* MenuFontPath = "data/gui/catalog_sans_11.xml";
inline constexpr int MenuItemSpace = 6;

// Makes the skin's colours opaque and sets the font read from fontPath on
// every part, the menus' from menuFontPath and their item spacing; false when
// a font cannot be read (the skin keeps its own for those parts).
bool Apply(zov::gui::IGUIEnvironment& gui, const char* fontPath, const char* menuFontPath);
} // namespace EditorSkin
