/*
 * Plays one-shot sounds by name, telling the single listener first and then the sound manager if
 * one exists. The listener lives in a function's static, so it is constructed on first use.
 */
#include "AI/Framework/Kit/Sfx.h"
#include "AI/Framework/Kit/SfxListener.h"

#include "Sound/CSoundManager.h"

#include <utility>

namespace
{
std::function<void(const char*)>& Listener()
{
	static std::function<void(const char*)> listener;
	return listener;
}
} // namespace

void Sfx::Play(const char* name, bool overlap)
{
	if (const auto& listener = Listener())
		listener(name);
	if (CSoundManager* sound = CSoundManager::msSingleton)
		sound->PlaySound(name, 0, overlap);
}

void Sfx::SetListener(std::function<void(const char*)> listener)
{
	Listener() = std::move(listener);
}
