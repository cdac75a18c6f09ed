#pragma once
// Plays the sound effects and the music of menus and dialog boxes through the
// sound manager when it exists; tests replace the player to hear what was
// asked (music then counts as playing once started).
#include <functional>

class MenuSound
{
public:
	using Player = std::function<void(const char*)>;

	static void Play(const char* name);
	// The two effects of leaving a page or confirming a choice.
	static void PlayPageChange();
	// Starts background music with an endless count.
	static void PlayMusic(const char* name);
	static bool IsMusicPlaying();
	// Preloads a sound bank; false when it failed.
	static bool LoadBank(const char* bank);
	// An empty player restores the sound manager.
	static void SetPlayer(Player player)
	{
		s_player = std::move(player);
		s_musicPlaying = false;
	}
	static void StopMusicForTest() { s_musicPlaying = false; }

private:
	static inline Player s_player;
	static inline bool s_musicPlaying = false;
};
