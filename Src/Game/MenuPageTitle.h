#pragma once
// Where a page title of the main menu stands, left-aligned, and a dialog's
// over either menu: the info page's and the dialogs' own, which the settings
// pages' Lua title position follows.
inline constexpr int MENU_PAGE_TITLE_X = 105;
inline constexpr int MENU_PAGE_TITLE_Y = 54;
