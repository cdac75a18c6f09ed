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
// The font file the editor reads, under the data folder.
inline constexpr const char* FontPath = "data/gui/catalog_sans_12.xml";

// Makes the skin's colours opaque and sets the font read from fontPath on
// every part; false when the font cannot be read (the skin keeps its own).
bool Apply(zov::gui::IGUIEnvironment& gui, const char* fontPath);
} // namespace EditorSkin
