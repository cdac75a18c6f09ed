/*
 * Keeps a list of started effects beside the global sound manager: playing adds entries and the
 * update drops the finished ones.
 */
#include "AI/Framework/MySoundManager.h"

#include <algorithm>

CSoundHandel CMySoundManager::MyPlaySound(const char* name, bool once, bool cuttable, bool exclusive, int n)
{
	if (!name)
		return -1;
	if (once)
	{
		// The list decides, not the sound manager: a finished effect still blocks a new start
		// until an update drops it.
		for (const SoundObject& s : m_sounds)
			if (s.name == name)
				return s.handle;
	}
	CSoundManager* manager = CSoundManager::GetSingletonPtr();
	if (exclusive)
	{
		std::erase_if(m_sounds,
		              [manager](const SoundObject& s)
		              {
			              if (s.cuttable)
				              manager->StopSound(s.handle);
			              return s.cuttable;
		              });
	}
	const CSoundHandel handle = manager->PlaySound(name, n, true);
	// The name is copied: callers may pass a buffer that does not outlive the entry.
	m_sounds.push_back({handle, name, cuttable});
	return handle;
}

bool CMySoundManager::MyStopSound(const char* name)
{
	if (!name)
		return true;
	CSoundManager* manager = CSoundManager::GetSingletonPtr();
	// The entries stay listed, so a `once` call for this name still gets the old handle before the
	// next update.
	for (const SoundObject& s : m_sounds)
		if (s.name == name)
			manager->StopSound(s.handle);
	return true;
}

void CMySoundManager::MySoundUpdate()
{
	if (m_sounds.empty())
		return;
	CSoundManager* manager = CSoundManager::GetSingletonPtr();
	std::erase_if(m_sounds, [manager](const SoundObject& s) { return manager->IsFinishedPlay(s.handle); });
}
