#include "AI/Framework/Kit/Sfx.h"

#include "Sound/CSoundManager.h"

void Sfx::Play(const char* name, bool overlap)
{
	if (CSoundManager* sound = CSoundManager::msSingleton)
		sound->PlaySound(name, 0, overlap);
}
