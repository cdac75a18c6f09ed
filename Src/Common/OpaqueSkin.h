#pragma once
// A skin's colours with full alpha: dialogs, windows and menus drawn with
// it hide the page under them instead of letting its text show through.
namespace zov::gui
{
class IGUISkin;
}

void MakeSkinOpaque(zov::gui::IGUISkin& skin);
