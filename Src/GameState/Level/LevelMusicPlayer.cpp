/*
 * Passes state changes and queries to the in-game music player, and copes with there being none.
 */
#include "GameState/Level/LevelMusicPlayer.h"

#include "MediaPlayer/InGameMediaPlayer.h"

void LevelMusicPlayer::Switch(int state)
{
	if (InGameMediaPlayer* player = InGameMediaPlayer::msSingleton)
		player->SwitchState(state);
}

int LevelMusicPlayer::State()
{
	const InGameMediaPlayer* player = InGameMediaPlayer::msSingleton;
	return player ? player->GetState() : InGameMediaPlayer::STATE_NONE;
}
