#pragma once
// A level the command line asks to start at once: the game skips the logo and
// menus and starts it as a new game, through the menus' own new-game path.
#include <string>

class DirectStart
{
public:
	// level: the table name without "@"; difficulty 0 easy .. 3 original.
	static void Request(const std::string& level, int difficulty);
	static bool Requested();
	// Starts the requested level as a new game. False, with the failure noted
	// for the player, when the level table has no such level.
	static bool Begin();
	static void Clear();
};
