#pragma once
// Plays the short sound effects of menus and dialog boxes through the sound
// manager when it exists; tests replace the player to hear what was asked.
#include <functional>

class MenuSound
{
public:
	using Player = std::function<void(const char*)>;

	static void Play(const char* name);
	// An empty player restores the sound manager.
	static void SetPlayer(Player player) { s_player = std::move(player); }

private:
	static inline Player s_player;
};
