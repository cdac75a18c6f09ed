/*
 * Hands the name to the replacement player, else to the sound manager.
 */
#include "Game/UI/MenuSound.h"

#include "Sound/CSoundManager.h"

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
