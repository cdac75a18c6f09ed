#include "GameState/Level/LevelMusicPlayer.h"

#include "MediaPlayer/InGameMediaPlayer.h"

void LevelMusicPlayer::Switch(int state)
{
	if (InGameMediaPlayer* player = InGameMediaPlayer::msSingleton)
		player->SwitchState(state);
}
