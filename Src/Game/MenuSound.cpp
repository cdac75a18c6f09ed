/*
 * Routes menu sounds to the replacement player if one is set, otherwise to the sound manager.
 * Without a manager, effects and music are silently skipped.
 */
#include "Game/MenuSound.h"

#include "Sound/CSoundManager.h"
#include "generated/SoundIds.h"

void MenuSound::Play(const char* name)
{
	if (s_player)
	{
		s_player(name);
		return;
	}
	if (CSoundManager::msSingleton)
		CSoundManager::msSingleton->PlaySound(name, 0, true);
}

void MenuSound::PlayPageChange()
{
	Play(SoundId::BROWSE);
	Play(SoundId::WORMHOP2);
}

void MenuSound::PlayMusic(const char* name)
{
	if (s_player)
	{
		s_player(name);
		// The replacement player reports no state, so this flag answers IsMusicPlaying until
		// SetPlayer or StopMusicForTest clears it.
		s_musicPlaying = true;
		return;
	}
	if (CSoundManager::msSingleton)
		CSoundManager::msSingleton->PlaySoundAsBG(name, -1);
}

bool MenuSound::IsMusicPlaying()
{
	if (s_player)
		return s_musicPlaying;
	return CSoundManager::msSingleton && CSoundManager::msSingleton->IsBGMPlaying();
}

bool MenuSound::LoadBank(const char* bank)
{
	if (s_player)
		return true;
	return CSoundManager::GetSingletonPtr()->LoadSound(bank);
}
