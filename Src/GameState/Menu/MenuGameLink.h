#pragma once
// The menus' calls into the game object (level table, saves, progress),
// gathered in one place.
namespace menugame
{
void SetMaxPlayer(int n);
// The new-game item: cleared progress written to "game.sav", difficulty 0,
// then new_game and the played-times counter.
void StartNewGameFromMenu();
// Starts the first level ("newScrapton"; level 0 when the table lacks it).
void new_game();
// A new game (cleared progress written, the given difficulty) that starts at
// the level of that table index: the command line's --level.
void StartNewGameAtLevel(int level, int difficulty);
// The main menu leaves (not to the catalog): the game's shared resources go.
void ReleaseAllResource();
// Reads "option.sav" (volumes, control, language, motion, reorientation).
void ReadOptionData();
// Options are written when the application terminates.
void SetSaveOptionsWhenQuit();
} // namespace menugame
