#pragma once
// The running level's in-game music player, as the level and its boss hint
// show and hide it: a state change when a player runs, nothing otherwise.
class LevelMusicPlayer
{
public:
	// One of InGameMediaPlayer's states.
	static void Switch(int state);
	// The state it shows or is about to show; STATE_NONE without a player.
	static int State();
};
